// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/lightstart.h"
#include "app/trigonix.h"
#include "core/l10n/translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const std::optional<trigonix::ScaleBound> scaleBound = trigonix::boundScaleFactor();
    trigonix::prepareHighDpi();
    startLight();
    QApplication application(argc, argv);
    Trigonix::installTranslations(application);
    if (scaleBound)
        qWarning("%s", qPrintable(trigonix::scaleBoundWarning(*scaleBound)));
    // Lets the desktop match the window to its entry and icon; the window
    // itself still takes its icon only from the working directory.
    QGuiApplication::setDesktopFileName(QStringLiteral(TRIGONIX_APP_ID));
    trigonix window;
    window.show();
    return application.exec();
}
