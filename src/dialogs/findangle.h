// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Find Angle...": the builder's question the other way round. Typing an
// angle, a space and the kinds of build allowed lists the triangles worth
// choosing between; choosing one has the main window list and draw it.

#include "core/finder/anglefinder.h"

#include <QDialog>
#include <QStringList>

#include <vector>

class QLabel;
class QPushButton;

namespace Ui {
class findAngle;
}

class findAngle : public QDialog
{
    Q_OBJECT

public:
    explicit findAngle(QWidget *parent);
    ~findAngle() override;

    // The tolerance as typed, for the main window's field: the candidates'
    // options hold its value.
    QString toleranceText() const;

    // An angle typed into the field, as the user would type it.
    void setTarget(const QString &angle);

signals:
    void candidateChosen(const Trigonix::AngleCandidate &candidate);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void chooseCurrent();
    void showCandidates();
    // The chosen candidate in a sentence under the list.
    void showDetails();
    QString kindText(const Trigonix::AngleCandidate &candidate) const;
    // "studless or half offsets", as one sentence in every language.
    QString alternatives(const QStringList &ways) const;

    Ui::findAngle *ui;
    QPushButton *showButton;
    QLabel *details;
    // One per triangle as it stands; kinds holds what builds each.
    std::vector<Trigonix::AngleCandidate> candidates;
    std::vector<QStringList> kinds;
};
