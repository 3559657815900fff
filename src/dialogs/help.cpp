// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/help.h"

#include "ui_help.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

    // A find field under the text: typing selects the first place the words
    // stand, Return the next one.
    auto *findBar = new QWidget(this);
    findBar->setObjectName(QStringLiteral("findBar"));
    findField = new QLineEdit(findBar);
    findField->setObjectName(QStringLiteral("findField"));
    findField->setPlaceholderText(tr("Find in the help"));
    findField->setToolTip(
        tr("Type words to find them in the help; Return finds the next place they stand"));
    findField->setClearButtonEnabled(true);
    findNote = new QLabel(findBar);
    findNote->setObjectName(QStringLiteral("findNote"));
    auto *row = new QHBoxLayout(findBar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(findField, 1);
    row->addWidget(findNote);
    ui->verticalLayout->insertWidget(1, findBar);
    // Return belongs to the find field: it never closes the help.
    for (QAbstractButton *button : ui->buttonBox->buttons()) {
        if (auto *push = qobject_cast<QPushButton *>(button)) {
            push->setAutoDefault(false);
            push->setDefault(false);
        }
    }
    connect(findField, &QLineEdit::textChanged, this, [this] { find(true); });
    connect(findField, &QLineEdit::returnPressed, this, &help::findNext);
}

bool help::findNext()
{
    return find(false);
}

bool help::find(bool fromCurrent)
{
    const QString words = findField->text();
    QTextCursor cursor = ui->helpText->textCursor();
    if (words.isEmpty()) {
        cursor.clearSelection();
        ui->helpText->setTextCursor(cursor);
        findNote->clear();
        return false;
    }
    // Typing more keeps the place found so far; Return moves past it.
    if (fromCurrent)
        cursor.setPosition(cursor.selectionStart());
    QTextCursor found = ui->helpText->document()->find(words, cursor);
    if (found.isNull())
        found = ui->helpText->document()->find(words, 0);
    if (found.isNull()) {
        findNote->setText(tr("Not found"));
        return false;
    }
    findNote->clear();
    ui->helpText->setTextCursor(found);
    ui->helpText->ensureCursorVisible();
    return true;
}

help::~help()
{
    delete ui;
}
