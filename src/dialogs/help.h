// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace Ui {
class help;
}

class help : public QDialog
{
    Q_OBJECT

public:
    explicit help(QWidget *parent);
    ~help() override;

    // Selects the next place the find field's words stand, after the
    // current one (from the top again past the end); false where they
    // stand nowhere.
    bool findNext();

private:
    bool find(bool fromCurrent);

    Ui::help *ui;
    QLineEdit *findField;
    QLabel *findNote;
};
