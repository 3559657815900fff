// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/help.h"

#include "ui_help.h"

#include <QFile>
#include <QTextStream>

help::help(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::help)
{
    ui->setupUi(this);

    // Text mode turns any CR LF into LF; the resource is compiled in, so the
    // open cannot fail.
    QFile file(QStringLiteral(":/helpText.txt"));
    file.open(QIODevice::ReadOnly | QIODevice::Text);
    QTextStream stream(&file);
    // The translated help is UTF-8, whatever the locale's encoding.
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    stream.setCodec("UTF-8");
#endif
    ui->helpText->setPlainText(stream.readAll());
    file.close();
}

help::~help()
{
    delete ui;
}
