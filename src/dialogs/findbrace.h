// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Find Brace...": which liftarms, holes and pins hold beam B at an angle
// to beam A. Typing the angle lists the bent liftarms that give it, then
// the braces worth choosing between, one per size; choosing one draws it in
// the main window.

#include "core/brace/bracefront.h"

#include <QDialog>

#include <vector>

class QLabel;

namespace Ui {
class findBrace;
}

class findBrace : public QDialog
{
    Q_OBJECT

public:
    explicit findBrace(QWidget *parent);
    ~findBrace() override;

    // An angle typed into the field, as the user would type it.
    void setTarget(const QString &angle);

signals:
    void braceChosen(const Trigonix::Brace::BraceCandidate &candidate);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    int closestRow() const; // -1 for an empty list
    void selectClosest();
    void showCandidates();
    void setRow(int row, const QString *texts); // one text per column
    void chooseCurrent();
    // The chosen brace in a sentence under the list.
    void showDetails();

    Ui::findBrace *ui;
    std::vector<Trigonix::Brace::BraceCandidate> candidates;
    std::vector<QString> briefs; // each one's holes, side, liftarms and pins
    QLabel *details;
    int pressedSelectedRow = -1; // the highlighted row a press fell on
};
