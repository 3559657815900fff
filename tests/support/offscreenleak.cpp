// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every test of a sanitizer build. Qt 5.15's offscreen platform,
// which the tests run on, never deletes the screen it creates with the
// application object, so LeakSanitizer would report it at exit. A
// suppression cannot name it: Qt has no frame pointers, and the quick
// unwinder sees one frame of each allocation. Marking the screens as live
// right after the application object is built covers exactly them and what
// hangs off them.

#include <QGuiApplication>
#include <QScreen>

#include <sanitizer/lsan_interface.h>

namespace {

void keepScreens()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        for (QScreen *screen : QGuiApplication::screens())
            __lsan_ignore_object(screen);
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(keepScreens)
