#include "app/trigonix.h"

#include "core/finder/anglefinder.h"

#include "core/search/deviation.h"
#include "core/search/searchsize.h"
#include "core/search/shownrow.h"
#include "core/search/trianglesearch.h"
#include "ui_trigonix.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTableWidgetItem>

namespace {

constexpr int angleColumn = 3;

// A table cell that keeps its number and formats it only when asked: a
// search can fill a million rows, and a QString or QVariant per cell would
// dominate both time and memory. It answers data() exactly as a plain item
// holding the same text (lengths) or the same double (the angle in degrees)
// would. Every cell of the table is one of these.
class NumberItem : public QTableWidgetItem
{
public:
    enum Kind : bool { Text, Angle };

    NumberItem(Kind kind, float value)
        : value(value)
        , kind(kind)
    {
    }

    // The value the search found: a length in holes or an angle in radians.
    float number() const { return value; }

    QVariant data(int role) const override
    {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            if (kind == Angle)
                return Trigonix::shownDegrees(value);
            return Trigonix::shownNumber(double(value));
        case Qt::TextAlignmentRole:
            return int(Qt::AlignRight);
        default:
            return QTableWidgetItem::data(role);
        }
    }

    bool operator<(const QTableWidgetItem &other) const override
    {
        auto *number = dynamic_cast<const NumberItem *>(&other);
        if (number && number->kind == kind) {
            // Degrees grow with the radians they come from, so comparing the
            // stored angles orders rows exactly as comparing the shown doubles.
            if (kind == Angle)
                return value < number->value;
            const quint64 key = textKey();
            const quint64 otherKey = number->textKey();
            if (key != noTextKey && otherKey != noTextKey)
                return key < otherKey;
        }
        return QTableWidgetItem::operator<(other);
    }

private:
    static constexpr quint64 noTextKey = ~quint64(0);

    // Sorting a text column compares the texts as strings, which formatting
    // both numbers for each of the millions of comparisons makes slow. A text
    // of up to eight digits and points, packed into an integer first
    // character highest, compares the same way: the collation puts the point
    // before the digits, as their codes do, and a shorter text before the
    // longer ones it starts. Other texts take the general comparison.
    quint64 textKey() const
    {
        if (cachedTextKey == 0) {
            const QString text = Trigonix::shownNumber(double(value));
            quint64 key = noTextKey;
            if (text.size() <= 8) {
                key = 0;
                for (int i = 0; i < 8; ++i) {
                    const char16_t c = i < text.size() ? text[i].unicode() : 0;
                    if (c != 0 && c != '.' && (c < '0' || c > '9')) {
                        key = noTextKey;
                        break;
                    }
                    key = key << 8 | c;
                }
            }
            cachedTextKey = key;
        }
        return cachedTextKey;
    }

    float value;
    Kind kind;
    mutable quint64 cachedTextKey = 0; // 0 until a sort asks for it
};

void setRowItems(
    QTableWidget *table, int row, float length, float height, float hypotenuse, float angle)
{
    table->setItem(row, 0, new NumberItem(NumberItem::Text, length));
    table->setItem(row, 1, new NumberItem(NumberItem::Text, height));
    table->setItem(row, 2, new NumberItem(NumberItem::Text, hypotenuse));
    table->setItem(row, angleColumn, new NumberItem(NumberItem::Angle, angle));
}

class BusyCursor
{
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace

void trigonix::calculate()
{
    const BusyCursor busy;
    QTableWidget *table = ui->itemList;
    table->setRowCount(0);
    selectedValues.clear();
    scene.clear();
    ui->saveButton->setDisabled(true);
    ui->actionSave_Image->setEnabled(false);

    const Trigonix::SearchOptions options = Trigonix::searchOptionsFromFields(
        ui->lengthField->text(), ui->heightField->text(), ui->toleranceField->text(),
        ui->halfSelector->isChecked(), ui->multipleSelector->isChecked(),
        ui->studlessSelector->isChecked(), ui->toleranceSelector->isChecked());
    if (options.tolerance)
        qDebug() << "tolerance:" << options.tolerancePercent;

    const QString refusal = Trigonix::searchRefusal(options);
    std::vector<Trigonix::TriangleRow> rows;
    if (refusal.isEmpty())
        rows = Trigonix::findTriangles(options);

    // The rows arrive in their final order. Inserting them into a sorted
    // table would move every row behind each new one, and sorting a million
    // rows afterwards costs seconds in the model's index bookkeeping. So turn
    // sorting on while the table is empty, fill it with no sort column and no
    // signal per cell, and only then show the order it already has.
    QHeaderView *header = table->horizontalHeader();
    table->setSortingEnabled(true);
    {
        const QSignalBlocker quietHeader(header);
        header->setSortIndicator(-1, Qt::AscendingOrder);
    }
    table->setRowCount(int(rows.size()));
    {
        const QSignalBlocker quietModel(table->model());
        for (int row = 0; row < int(rows.size()); ++row) {
            const Trigonix::TriangleRow &triangle = rows[row];
            setRowItems(
                table, row, triangle.length, triangle.height, triangle.hypotenuse, triangle.angle);
        }
    }
    {
        const QSignalBlocker quietHeader(header);
        header->setSortIndicator(angleColumn, Qt::AscendingOrder);
    }
    table->viewport()->update();

    const Trigonix::EmptyingInput emptying = Trigonix::inputLeavingNothing(options);
    if (!refusal.isEmpty()) {
        ui->statusBar->showMessage(refusal);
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
        ui->statusBar->showMessage(
            rows.size() == 1 ? tr("1 triangle") : tr("%1 triangles").arg(rows.size()));
    }
}

void trigonix::addRow(float length, float height, float hypotenuse, float angle)
{
    const int row = ui->itemList->rowCount();
    ui->itemList->insertRow(row);
    setRowItems(ui->itemList, row, length, height, hypotenuse, angle);
}

void trigonix::showDeviation(float hypotenuse)
{
    const double deviation = Trigonix::deviationMicrometres(hypotenuse);
    ui->toleranceError->setText(Trigonix::shownNumber(deviation) + QLatin1String("um"));
}

Trigonix::ShownRow trigonix::selectedRow() const
{
    const QTableWidget *table = ui->itemList;
    const int row = table->currentRow();
    auto number = [table, row](int column) {
        return static_cast<const NumberItem *>(table->item(row, column))->number();
    };
    return Trigonix::shownRow({ number(0), number(1), number(2), number(angleColumn) },
        ui->studlessSelector->isChecked());
}

void trigonix::on_itemList_itemSelectionChanged()
{
    const QTableWidget *table = ui->itemList;
    if (table->rowCount() == 0 || table->currentRow() < 0)
        return;

    // The row read back from its cells: the texts as floats, the degrees as
    // radians.
    const Trigonix::TriangleValues values = selectedRow().triangle();
    selectedValues = { values.length, values.height, values.hypotenuse, values.angle };

    showDeviation(selectedValues[2]);
    drawTriangle();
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
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem *angle = table->item(row, angleColumn);
        if (angle->data(Qt::DisplayRole).toDouble() == degrees) {
            table->setCurrentItem(angle); // selects the row, which draws it
            table->scrollToItem(angle, QAbstractItemView::PositionAtCenter);
            return;
        }
    }
}

void trigonix::on_studlessSelector_stateChanged()
{
    ui->itemList->setRowCount(0);
    const bool studless = ui->studlessSelector->isChecked();
    const QString heightUnit = studless ? tr("Holes") : tr("Bricks");
    ui->itemList->setHorizontalHeaderLabels({ tr("Holes"), heightUnit, tr("Holes"), tr("Angle") });
    // The height field counts in the same unit as its column.
    ui->heightLabel->setText(studless ? tr("Max. height (holes)") : tr("Max. height (bricks)"));
    // The count of the emptied list no longer holds.
    ui->statusBar->clearMessage();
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
