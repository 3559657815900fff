// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/models/bracemodel.h"
#include "core/models/trianglemodel.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace Trigonix {
struct ShownRow;
}

// The parts of the selected row's LDraw model, pins included: number, name
// as the parts library gives it, colour and count. The main window keeps it
// in step with the selection while it is open. Ctrl+C copies the selected
// lines with the column titles, tab-separated; Save as CSV writes the list
// as the command line's --parts --format csv does.
class partsList : public QDialog
{
    Q_OBJECT

public:
    explicit partsList(QWidget *parent);

    void showRow(const Trigonix::ShownRow &row);
    void showNoRow();
    void showBrace(const Trigonix::Brace::BraceBuild &build);

    void copySelection();
    void saveCsv();

    // Asks where to save (caption, proposed name, filter); empty cancels.
    // The main window's file dialog, which gives the name its suffix.
    std::function<QString(const QString &, const QString &, const QString &)> chooseSaveFileName;
    // Asks whether to replace a read-only file; the main window's question.
    std::function<bool(const QString &fileName)> confirmReplacingReadOnly;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The table from lines; the parts counted.
    int fillTable();
    QLabel *heading;
    QTableWidget *table;
    QLabel *saveStatus;
    QPushButton *saveButton;
    std::vector<Trigonix::PartsListLine> lines; // a triangle's or a brace's
    QString fileStem; // the row's file name without a suffix
};
