// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/trigonix.h"

#include "core/finder/anglefinder.h"
#include "core/search/deviation.h"
#include "core/search/shownrow.h"
#include "search/resulttable.h"
#include "ui_trigonix.h"

#include "dialogs/findangle.h"
#include "dialogs/findbrace.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

using namespace ResultTable;

void trigonix::showDeviation(float hypotenuse)
{
    const double deviation = Trigonix::deviationMicrometres(hypotenuse);
    ui->toleranceError->setText(Trigonix::localNumber(deviation) + QLatin1String("um"));
}

Trigonix::ShownRow trigonix::selectedRow() const
{
    const QTableWidget *table = ui->itemList;
    const int row = table->currentRow();
    auto number = [table, row](int column) {
        return static_cast<const NumberItem *>(table->item(row, column))->number();
    };
    const Trigonix::ShownRow shown =
        Trigonix::shownRow({ number(0), number(1), number(2), number(angleColumn) },
            ui->studlessSelector->isChecked());
    return isTurnedRow(shown.degrees) ? Trigonix::turnedRow(shown, *turnedDegrees) : shown;
}

bool trigonix::isTurnedRow(double rowDegrees) const
{
    return turnedDegrees && rowDegrees == turnedRowDegrees;
}

void trigonix::on_itemList_itemSelectionChanged()
{
    const QTableWidget *table = ui->itemList;
    if (table->rowCount() == 0 || table->currentRow() < 0)
        return;

    // The row read back from its cells: the texts as floats, the degrees as
    // radians. Another row than a turned candidate's stands upright again.
    const Trigonix::ShownRow row = selectedRow();
    if (!row.turned)
        turnedDegrees.reset();
    const Trigonix::TriangleValues values = row.triangle();
    selectedValues = { values.length, values.height, values.hypotenuse, values.angle };

    showDeviation(selectedValues[2]);
    drawTriangle();
    forgetDrawingMessage();
}

void trigonix::forgetDrawingMessage()
{
    // "Saved brace_3_4_5.pdf" is no news about another drawing.
    if (!drawingMessage.isEmpty() && ui->statusBar->currentMessage() == drawingMessage)
        ui->statusBar->showMessage(listMessage);
    drawingMessage.clear();
}

void trigonix::showCandidate(
    const Trigonix::AngleCandidate &candidate, const QString &toleranceText)
{
    const Trigonix::SearchOptions &options = candidate.options;
    ui->studlessSelector->setChecked(options.studless);
    ui->halfSelector->setChecked(options.halfOffsets);
    ui->multipleSelector->setChecked(options.multiples);
    ui->toleranceSelector->setChecked(options.tolerance);
    if (options.tolerance) {
        const QString tolerance = Trigonix::shownNumber(options.tolerancePercent);
        ui->toleranceField->setText(
            tolerance.size() <= ui->toleranceField->maxLength() ? tolerance : toleranceText);
    }
    ui->lengthField->setText(QString::number(options.maxLength.value_or(0)));
    ui->heightField->setText(QString::number(options.maxHeight.value_or(0)));
    calculate();

    // Without multiples each angle is listed once: the angle finds the row.
    QTableWidget *table = ui->itemList;
    const double degrees = Trigonix::shownDegrees(candidate.row.angle);
    if (candidate.turned) {
        turnedDegrees = candidate.angleDegrees;
        turnedRowDegrees = degrees;
    }
    // A row already current is not selected anew: draw it turned or upright.
    if (table->currentRow() >= 0
        && table->item(table->currentRow(), angleColumn)->data(Qt::DisplayRole).toDouble()
            == degrees)
        on_itemList_itemSelectionChanged();
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem *angle = table->item(row, angleColumn);
        if (angle->data(Qt::DisplayRole).toDouble() == degrees) {
            table->setCurrentItem(angle); // selects the row, which draws it
            table->scrollToItem(angle, QAbstractItemView::PositionAtCenter);
            return;
        }
    }
}

void trigonix::copyRow()
{
    const QTableWidget *table = ui->itemList;
    if (table->selectionModel()->selectedRows().isEmpty() || table->currentRow() < 0) {
        ui->statusBar->showMessage(tr("Select a row to copy it"));
        return;
    }

    // With the column titles, tab-separated, as a spreadsheet pastes it.
    const Trigonix::ShownRow row = selectedRow();
    const QStringList cells { row.length, row.height, row.hypotenuse, row.angle };
    QStringList titles;
    for (int column = 0; column < table->columnCount(); ++column)
        titles << table->horizontalHeaderItem(column)->text();
    QGuiApplication::clipboard()->setText(titles.join(QLatin1Char('\t')) + QLatin1Char('\n')
        + cells.join(QLatin1Char('\t')) + QLatin1Char('\n'));
    ui->statusBar->showMessage(tr("Copied the row %1").arg(cells.join(QLatin1String(", "))));
}

void trigonix::clearDrawing()
{
    selectedValues.clear();
    drawnBrace.reset();
    scene.clear();
    setDrawingTitle(QString());
    ui->toleranceError->clear();
    ui->saveButton->setDisabled(true);
    ui->actionSave_Image->setEnabled(false);
    enableDrawingExports();
}

void trigonix::setUpTableMenu()
{
    tableMenu = new QMenu(this);
    tableMenu->setObjectName(QStringLiteral("tableMenu"));
    tableMenu->addAction(ui->actionCopy);
    QAction *angle = tableMenu->addAction(tr("Find &Angle at This Angle..."), this,
        [this] { openAngleFinder()->setTarget(Trigonix::localText(selectedRow().angle)); });
    angle->setObjectName(QStringLiteral("actionFind_Angle_At_Row"));
    QAction *brace = tableMenu->addAction(tr("Find &Brace at This Angle..."), this,
        [this] { openBraceFinder()->setTarget(Trigonix::localText(selectedRow().angle)); });
    brace->setObjectName(QStringLiteral("actionFind_Brace_At_Row"));
    QAction *parts = tableMenu->addAction(tr("&Parts List..."), this, &trigonix::showPartsList);
    parts->setObjectName(QStringLiteral("actionRow_Parts_List"));

    // The view reports the position in its viewport's coordinates.
    ui->itemList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->itemList, &QWidget::customContextMenuRequested, this, &trigonix::showTableMenu);
}

void trigonix::showTableMenu(const QPoint &position)
{
    QTableWidget *table = ui->itemList;
    // The row under the pointer is the one the menu acts on.
    const int row = table->rowAt(position.y());
    if (row >= 0 && row != table->currentRow())
        table->selectRow(row);
    const bool chosen = row >= 0 && hasSelectedRow();
    for (QAction *action : tableMenu->actions()) {
        if (action != ui->actionCopy)
            action->setEnabled(chosen);
    }
    tableMenu->popup(table->viewport()->mapToGlobal(position));
}
