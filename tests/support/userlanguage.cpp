// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every window test: the window speaks as the program's own
// start-up makes it speak in the test's locale (C: the texts as written,
// with English's counts, "1 triangle" and "5 triangles").

#include "core/l10n/translations.h"

#include <QCoreApplication>

namespace {

void installUserLanguage()
{
    Trigonix::installTranslations(*QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installUserLanguage)
