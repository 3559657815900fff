// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/trigonix.h"

#include "app/longwork.h"

#include "core/input/fieldlimits.h"
#include "core/pool/pages.h"
#include "core/triangles/searchsize.h"
#include "core/triangles/trianglesearch.h"
#include "search/resulttable.h"
#include "ui_trigonix.h"

#include <QDebug>
#include <QGuiApplication>
#include <QHeaderView>

#include <algorithm>
#include <optional>

using namespace ResultTable;

namespace {

class BusyCursor
{
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// Rows filled between two looks at the window: a few milliseconds' worth.
constexpr int fillBlock = 32768;

} // namespace

void trigonix::calculate()
{
    // Calculate again from the events let through below: a click made while
    // the last search ran was not a request for one more.
    if (searching)
        return;
    searching = true;
    turnedDegrees.reset();
    const BusyCursor busy;
    if (ui->statusBar->isVisible()) {
        ui->statusBar->showMessage(tr("Searching..."));
        ui->statusBar->repaint();
    }
    QTableWidget *table = ui->itemList;
    table->setRowCount(0);
    clearDrawing();

    const Trigonix::SearchOptions options = Trigonix::searchOptionsFromFields(
        ui->lengthField->text(), ui->heightField->text(), ui->toleranceField->text(),
        ui->halfSelector->isChecked(), ui->multipleSelector->isChecked(),
        ui->studlessSelector->isChecked(), ui->toleranceSelector->isChecked());
    if (options.tolerance)
        qDebug() << "tolerance:" << options.tolerancePercent;

    const Trigonix::Check allowed = Trigonix::searchAllowed(options);
    std::vector<Trigonix::TriangleRow> rows;
    // The search on a worker thread, the cells on this one, which alone may
    // touch the table; a cancelled search leaves the table empty.
    std::optional<LongWork> work(std::in_place, *longWork, tr("Searching..."));
    bool cancelled = false;
    if (allowed.ok()) {
        cancelled = !work->run([&options, &rows](const std::atomic<bool> &cancel) {
            rows = Trigonix::findTriangles(options, &cancel);
        });
    }

    // The rows arrive in their final order. Inserting them into a sorted
    // table would move every row behind each new one, and sorting a million
    // rows afterwards costs seconds in the model's index bookkeeping. So turn
    // sorting on while the table is empty, fill it with no sort column and no
    // signal per cell, and only then show the order it already has.
    QHeaderView *header = table->horizontalHeader();
    table->setSortingEnabled(true);
    // Header clicks sort through sortRows() (connected once, in
    // setUpResultTable()), not through the model.
    QObject::disconnect(header, &QHeaderView::sortIndicatorChanged, table, nullptr);
    {
        const QSignalBlocker quietHeader(header);
        header->setSortIndicator(-1, Qt::AscendingOrder);
    }
    if (!cancelled) {
        const int count = int(rows.size());
        table->setRowCount(count);
        NumberItem::reserve(rows.size() * columnCount);
        // The rows in the table go back to the system block by block, so
        // that they and the cells made from them are not all held at once.
        const void *rowsHandedBack = rows.data();
        for (int first = 0; first < count && !cancelled; first += fillBlock) {
            {
                const QSignalBlocker quietModel(table->model());
                const int end = std::min(count, first + fillBlock);
                for (int row = first; row < end; ++row) {
                    const Trigonix::TriangleRow &triangle = rows[row];
                    setRowItems(table, row, triangle.length, triangle.height, triangle.hypotenuse,
                        triangle.angle);
                }
                rowsHandedBack = Trigonix::handBackPages(rowsHandedBack, rows.data() + end);
            }
            // The rows not yet filled show empty meanwhile.
            if (count > fillBlock)
                cancelled = !work->step(std::min(count, first + fillBlock), count);
        }
        NumberItem::finishReserve();
        if (cancelled)
            table->setRowCount(0);
    }
    if (!cancelled) {
        const QSignalBlocker quietHeader(header);
        header->setSortIndicator(angleColumn, Qt::AscendingOrder);
    }
    table->viewport()->update();

    const Trigonix::EmptyingInput emptying = Trigonix::inputLeavingNothing(options);
    if (cancelled) {
        ui->statusBar->showMessage(tr("Search cancelled: the list is empty"));
    } else if (emptying == Trigonix::EmptyingInput::Tolerance) {
        ui->statusBar->showMessage(
            Trigonix::numberRefusal(ui->toleranceField->text(), Trigonix::Limits::tolerance));
    } else if (!allowed.ok()) {
        ui->statusBar->showMessage(allowed.reason());
    } else if (emptying == Trigonix::EmptyingInput::MaxLength) {
        ui->statusBar->showMessage(tr("Max. length \"%1\" leaves nothing to list: enter a whole "
                                      "number of holes, 1 or more, or leave it empty")
                                       .arg(ui->lengthField->text()));
    } else if (emptying == Trigonix::EmptyingInput::MaxHeight) {
        ui->statusBar->showMessage((options.studless
                ? tr("Max. height \"%1\" leaves nothing to list: enter a whole number of "
                     "holes, 1 or more, or leave it empty")
                : tr("Max. height \"%1\" leaves nothing to list: enter a whole number of "
                     "bricks, 1 or more, or leave it empty"))
                                       .arg(ui->heightField->text()));
    } else {
        ui->statusBar->showMessage(tr("%n triangle(s)", nullptr, int(rows.size())));
    }
    listMessage = ui->statusBar->currentMessage();
    work.reset();

    // Clicks and keys made while a short search held the window reach it
    // now (a long one refused them), and a Calculate among them is dropped. Anything else they ask
    // for (a row, a switch) happens as usual.
    QCoreApplication::processEvents();
    searching = false;
}

void trigonix::setUpResultTable()
{
    QTableWidget *table = ui->itemList;
    installTypeAhead(table);
    connect(table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
        [table](int column, Qt::SortOrder order) {
            if (table->isSortingEnabled())
                sortRows(table, column, order);
        });
}

void trigonix::addRow(float length, float height, float hypotenuse, float angle)
{
    const int row = ui->itemList->rowCount();
    ui->itemList->insertRow(row);
    setRowItems(ui->itemList, row, length, height, hypotenuse, angle);
}

void trigonix::noteChangedOptions()
{
    // A list made with other options is still shown; say so until the next
    // Calculate.
    if (ui->itemList->rowCount() > 0) {
        ui->statusBar->showMessage(
            tr("The list still shows the former options: press Calculate for the new ones"));
    }
}

void trigonix::on_studlessSelector_stateChanged()
{
    ui->itemList->setRowCount(0);
    // No row is left, so neither is its drawing.
    clearDrawing();
    const bool studless = ui->studlessSelector->isChecked();
    const QString heightUnit = studless ? tr("Holes") : tr("Bricks");
    ui->itemList->setHorizontalHeaderLabels({ tr("Holes"), heightUnit, tr("Holes"), tr("Angle") });
    // The height field counts in the same unit as its column.
    ui->heightLabel->setText(studless ? tr("Max. height (holes)") : tr("Max. height (bricks)"));
    // The count of the emptied list no longer holds.
    ui->statusBar->clearMessage();
    listMessage.clear();
}
