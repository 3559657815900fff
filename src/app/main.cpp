// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/lightstart.h"
#include "app/trigonix.h"
#include "core/l10n/translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const std::optional<trigonix::ScaleBound> scaleBound = trigonix::boundScaleFactor();
    const std::optional<trigonix::ScaleBound> screenScaleBound =
        trigonix::boundScaleFactor("QT_SCREEN_SCALE_FACTORS");
    trigonix::prepareHighDpi();
    startLight();
    QApplication application(argc, argv);
    Trigonix::installTranslations(application);
    for (const std::optional<trigonix::ScaleBound> &bound : { scaleBound, screenScaleBound }) {
        if (bound)
            qWarning("%s", qPrintable(trigonix::scaleBoundWarning(*bound)));
    }
    // Lets the desktop match the window to its entry and icon; the window
    // itself still takes its icon only from the working directory.
    QGuiApplication::setDesktopFileName(QStringLiteral(TRIGONIX_APP_ID));
    trigonix window;
    window.show();
    return application.exec();
}
