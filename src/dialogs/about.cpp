// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/about.h"

#include "app/workingicon.h"
#include "core/version.h"
#include "ui_about.h"

#include <QIcon>
#include <QPixmap>
#include <QStringList>

about::about(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::about)
{
    ui->setupUi(this);

    // The icon file in the working directory, as the main window takes it;
    // without a usable one the dialog still gets the program icon.
    const QIcon icon = workingFolderIcon();
    setWindowIcon(icon.isNull() ? QIcon(QStringLiteral(":/trigonix_64.png")) : icon);

    // The form's picture is drawn for 100 %. On a denser screen take the one
    // drawn at twice the size (its name gives it that pixel ratio), as QIcon
    // would: scaled up, the small one blurs.
    if (devicePixelRatioF() > 1)
        ui->appIcon->setPixmap(QPixmap(QStringLiteral(":/trigonix_128@2x.png")));

    const QStringList lines {
        tr("LEGO Trigonix"),
        tr("Version %1 (c) 2026 the Trigonix authors").arg(QLatin1String(Trigonix::version)),
        QString(),
        tr("build r%1").arg(Trigonix::buildNumber),
    };
    ui->aboutText->setText(lines.join(QLatin1Char('\n')));
}

about::~about()
{
    delete ui;
}
