// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/trigonix.h"

#include "core/finder/anglefinder.h"
#include "core/input/fieldlimits.h"
#include "core/input/numberreader.h"
#include "core/triangles/deviation.h"
#include "core/triangles/searchsize.h"
#include "core/triangles/shownrow.h"
#include "search/resulttable.h"
#include "ui_trigonix.h"

#include "dialogs/findangle.h"
#include "dialogs/findbrace.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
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

namespace {

// The tolerance as the finder's field holds it, for the main window's field,
// which takes the point only: "0,5" typed in German arrives as 0.5. Empty
// where it is no tolerance or too long for the field.
QString typedTolerance(const QString &typed, int maxLength)
{
    const Trigonix::Result<double> value = Trigonix::readDecimal(
        typed, Trigonix::Limits::tolerance, Trigonix::DecimalSeparators::PointOrLocale);
    if (!value.ok())
        return QString();
    QString text = typed.trimmed();
    text.replace(QLocale().decimalPoint(), QStringLiteral("."));
    const Trigonix::Result<double> asPoint = Trigonix::readDecimal(
        text, Trigonix::Limits::tolerance, Trigonix::DecimalSeparators::Point);
    if (!asPoint.ok() || asPoint.value() != value.value() || text.size() > maxLength)
        return QString();
    return text;
}

} // namespace

int trigonix::listedRow(const Trigonix::ShownRow &wanted, bool sameAngle) const
{
    const QTableWidget *table = ui->itemList;
    if (ui->studlessSelector->isChecked() != wanted.studless)
        return -1;
    int angleRow = -1;
    for (int row = 0; row < table->rowCount(); ++row) {
        const auto *angle = numberItem(table, row, angleColumn);
        if (!angle || angle->degrees() != wanted.degrees)
            continue;
        if (table->item(row, 0)->text() == wanted.length
            && table->item(row, 1)->text() == wanted.height
            && table->item(row, 2)->text() == wanted.hypotenuse)
            return row;
        // Without multiples each angle is listed once: the angle finds it.
        if (sameAngle && angleRow < 0 && !ui->multipleSelector->isChecked())
            angleRow = row;
    }
    return angleRow;
}

void trigonix::setSearchFields(const Trigonix::SearchOptions &options, const QString &length,
    const QString &height, const QString &tolerance)
{
    ui->studlessSelector->setChecked(options.studless);
    ui->halfSelector->setChecked(options.halfOffsets);
    ui->multipleSelector->setChecked(options.multiples);
    ui->toleranceSelector->setChecked(options.tolerance);
    ui->toleranceField->setText(tolerance);
    ui->lengthField->setText(length);
    ui->heightField->setText(height);
}

void trigonix::showCandidate(
    const Trigonix::AngleCandidate &candidate, const QString &toleranceText)
{
    const Trigonix::SearchOptions &needed = candidate.options;
    const Trigonix::ShownRow wanted = Trigonix::shownRow(candidate.row, needed.studless);
    int row = listedRow(wanted);
    if (row < 0) {
        // The builder's own search is kept where it can be: widened to list
        // the candidate, else the candidate's own. Either way Edit > Undo
        // brings the former fields and list back.
        FormerSearch former { ui->lengthField->text(), ui->heightField->text(),
            ui->toleranceField->text(), ui->halfSelector->isChecked(),
            ui->multipleSelector->isChecked(), ui->studlessSelector->isChecked(),
            ui->toleranceSelector->isChecked(), ui->itemList->rowCount() > 0, {} };
        if (hasSelectedRow()) {
            const Trigonix::ShownRow current = selectedRow();
            former.row = QStringList { current.length, current.height, current.hypotenuse };
            former.rowDegrees = current.degrees;
        }

        const int toleranceChars = ui->toleranceField->maxLength();
        QString tolerance = typedTolerance(toleranceText, toleranceChars);
        if (tolerance.isEmpty())
            tolerance = Trigonix::shownNumber(needed.tolerancePercent);
        if (tolerance.size() > toleranceChars)
            tolerance = toleranceText;
        const QString neededLength = QString::number(needed.maxLength.value_or(0));
        const QString neededHeight = QString::number(needed.maxHeight.value_or(0));

        const Trigonix::SearchOptions own =
            Trigonix::searchOptionsFromFields(former.length, former.height, former.tolerance,
                former.half, former.multiples, former.studless, former.toleranceOn);
        if (own.studless == needed.studless && Trigonix::searchAllowed(own).ok()) {
            Trigonix::SearchOptions widened = own;
            widened.halfOffsets = own.halfOffsets || needed.halfOffsets;
            QString length = former.length;
            QString height = former.height;
            // An empty field stands for the default range: a number where
            // that is too short.
            const double ownLength =
                own.maxLength ? *own.maxLength : Trigonix::defaultMaxLength(widened.halfOffsets);
            const double ownHeight =
                own.maxHeight ? *own.maxHeight : Trigonix::defaultMaxHeight(own.studless);
            if (needed.maxLength && *needed.maxLength > ownLength) {
                widened.maxLength = needed.maxLength;
                length = neededLength;
            }
            if (needed.maxHeight && *needed.maxHeight > ownHeight) {
                widened.maxHeight = needed.maxHeight;
                height = neededHeight;
            }
            QString ownTolerance = former.tolerance;
            if (needed.tolerance
                && (!own.tolerance || own.tolerancePercent < needed.tolerancePercent)) {
                widened.tolerance = true;
                widened.tolerancePercent = needed.tolerancePercent;
                ownTolerance = tolerance;
            }
            if (Trigonix::searchAllowed(widened).ok()) {
                setSearchFields(widened, length, height, ownTolerance);
                calculate();
                row = listedRow(wanted);
            }
        }
        if (row < 0) {
            setSearchFields(needed, neededLength, neededHeight,
                needed.tolerance ? tolerance : former.tolerance);
            calculate();
            row = listedRow(wanted, true);
        }
        formerSearch = former;
        undoAction->setEnabled(true);
        ui->statusBar->showMessage(tr("%1; the options changed to list the chosen triangle: "
                                      "Edit > Undo (Ctrl+Z) brings back the former ones")
                                       .arg(listMessage));
    }

    QTableWidget *table = ui->itemList;
    turnedDegrees.reset();
    if (candidate.turned) {
        turnedDegrees = candidate.angleDegrees;
        turnedRowDegrees = Trigonix::shownDegrees(candidate.row.angle);
    }
    if (row < 0)
        return;
    // A row already current is not selected anew: draw it turned or upright.
    if (table->currentRow() == row)
        on_itemList_itemSelectionChanged();
    QTableWidgetItem *angle = table->item(row, angleColumn);
    table->setCurrentItem(angle); // selects the row, which draws it
    table->scrollToItem(angle, QAbstractItemView::PositionAtCenter);
}

void trigonix::undoShowCandidate()
{
    if (!formerSearch)
        return;
    const FormerSearch former = *formerSearch;
    formerSearch.reset();
    undoAction->setEnabled(false);
    Trigonix::SearchOptions options;
    options.halfOffsets = former.half;
    options.multiples = former.multiples;
    options.studless = former.studless;
    options.tolerance = former.toleranceOn;
    setSearchFields(options, former.length, former.height, former.tolerance);
    if (!former.listed) {
        ui->itemList->setRowCount(0);
        clearDrawing();
        ui->statusBar->showMessage(tr("The former options are back"));
        return;
    }
    calculate();
    ui->statusBar->showMessage(tr("%1; the former options are back").arg(listMessage));
    if (former.row.isEmpty())
        return;
    QTableWidget *table = ui->itemList;
    for (int row = 0; row < table->rowCount(); ++row) {
        const auto *angle = numberItem(table, row, angleColumn);
        if (angle && angle->degrees() == former.rowDegrees
            && table->item(row, 0)->text() == former.row.value(0)
            && table->item(row, 1)->text() == former.row.value(1)
            && table->item(row, 2)->text() == former.row.value(2)) {
            table->setCurrentItem(table->item(row, angleColumn));
            table->scrollToItem(table->item(row, angleColumn), QAbstractItemView::PositionAtCenter);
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
