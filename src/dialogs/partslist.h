#pragma once

#include <QDialog>

class QLabel;
class QTableWidget;

namespace Trigonix {
struct ShownRow;
}

// The parts of the selected row's LDraw model, pins included: number, name
// as the parts library gives it, colour and count. The main window keeps it
// in step with the selection while it is open.
class partsList : public QDialog
{
    Q_OBJECT

public:
    explicit partsList(QWidget *parent);

    void showRow(const Trigonix::ShownRow &row);
    void showNoRow();

private:
    QLabel *heading;
    QTableWidget *table;
};
