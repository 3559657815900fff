#include "app/trigonix.h"

#include "core/finder/anglefinder.h"
#include "core/format/numbertext.h"
#include "core/search/deviation.h"
#include "core/search/searchsize.h"
#include "core/search/shownrow.h"
#include "core/search/trianglesearch.h"
#include "ui_trigonix.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QTableWidgetItem>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <thread>
#include <vector>

namespace {

constexpr int angleColumn = 3;
constexpr int columnCount = 4;

// Memory for the cell pool in slabs of 2 MB. On Linux they are aligned and
// marked for huge pages: filling a million rows then takes a hundred page
// faults instead of fifty thousand, which is much of the fill's time.
constexpr std::size_t slabBytes = std::size_t(2) << 20;

void *allocateSlab()
{
#if defined(Q_OS_LINUX)
    void *mapped =
        mmap(nullptr, 2 * slabBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    auto *raw = static_cast<char *>(mapped);
    char *start = raw + (slabBytes - reinterpret_cast<std::uintptr_t>(raw) % slabBytes) % slabBytes;
    if (start > raw)
        munmap(raw, std::size_t(start - raw));
    munmap(start + slabBytes, std::size_t(raw + 2 * slabBytes - (start + slabBytes)));
    madvise(start, slabBytes, MADV_HUGEPAGE);
    return start;
#else
    return ::operator new(slabBytes);
#endif
}

// Has the kernel fault a slab in now, without writing to it: a thread can
// do it ahead of the one that fills the slab.
void populateSlab(void *slab)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    madvise(slab, slabBytes, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(slab);
#endif
}

void releaseSlab(void *slab)
{
#if defined(Q_OS_LINUX)
    munmap(slab, slabBytes);
#else
    ::operator delete(slab);
#endif
}

// Fixed-size blocks for the table's cells. A search can fill four million
// of them; from slabs they cost no allocator header and no search for free
// memory, and clearing the table hands whole slabs back. GUI thread only,
// like the table itself.
template<std::size_t size, std::size_t alignment>
class CellPool
{
public:
    CellPool() = default;
    CellPool(const CellPool &) = delete;
    CellPool &operator=(const CellPool &) = delete;
    ~CellPool()
    {
        finishReserve();
        for (const Slab &slab : slabs)
            releaseSlab(slab.memory);
        for (Slot *slab : spare)
            releaseSlab(slab);
    }

    // Maps the slabs for count more cells at once, and has a helper thread
    // fault them in ahead of the cells: at a million rows the page faults
    // are a third of the fill, which leaves the other core idle.
    // finishReserve() must come before any cell is released.
    void reserve(std::size_t count)
    {
        finishReserve();
        const std::size_t free = filling ? slotsPerSlab - filling->used : 0;
        if (count <= free)
            return;
        const std::size_t wanted = (count - free + slotsPerSlab - 1) / slotsPerSlab;
        while (spare.size() < wanted)
            spare.push_back(static_cast<Slot *>(allocateSlab()));
        if (wanted < 2)
            return; // one slab faults in quickly enough where it is filled
        std::vector<Slot *> ahead(spare.rbegin(), spare.rend()); // in the order of use
        populating = std::thread([ahead = std::move(ahead)] {
            for (Slot *slab : ahead)
                populateSlab(slab);
        });
    }

    void finishReserve()
    {
        if (populating.joinable())
            populating.join();
    }

    void *allocate()
    {
        if (!filling || filling->used == slotsPerSlab)
            startSlab();
        ++filling->live;
        return filling->memory + filling->used++;
    }

    void release(void *cell)
    {
        Slab &slab = slabOf(static_cast<const Slot *>(cell));
        if (--slab.live > 0)
            return;
        if (&slab == filling) {
            slab.used = 0; // nothing of it is in use: fill it afresh
            return;
        }
        const Slot *fillingStart = filling->memory;
        releaseSlab(slab.memory);
        slabs.erase(slabs.begin() + (&slab - slabs.data()));
        filling = &slabOf(fillingStart);
    }

private:
    struct Slot
    {
        alignas(alignment) unsigned char bytes[size];
    };
    static constexpr std::size_t slotsPerSlab = slabBytes / sizeof(Slot);
    struct Slab
    {
        Slot *memory;
        std::size_t used; // slots handed out, from the start
        std::size_t live; // of those, not yet released
    };

    static bool before(const Slot *address, const Slab &slab) { return address < slab.memory; }

    void startSlab()
    {
        Slot *start = nullptr;
        if (spare.empty()) {
            start = static_cast<Slot *>(allocateSlab());
        } else {
            start = spare.back();
            spare.pop_back();
        }
        slabs.insert(std::upper_bound(slabs.begin(), slabs.end(), start, before), { start, 0, 0 });
        filling = &slabOf(start);
    }

    // The slab a cell lies in: the last one starting at or before it.
    Slab &slabOf(const Slot *cell)
    {
        return *(std::upper_bound(slabs.begin(), slabs.end(), cell, before) - 1);
    }

    std::vector<Slab> slabs; // ordered by address
    Slab *filling = nullptr; // the slab new cells come from
    std::vector<Slot *> spare; // mapped for reserve(), the next one last
    std::thread populating;
};

// A table cell that keeps its number and formats it only when asked: a
// search can fill a million rows, and a QString or QVariant per cell would
// dominate both time and memory. It answers data() exactly as a plain item
// holding the same text (lengths) or the same double (the angle in degrees)
// would. Its kind is its item type, so that it is no larger than a plain
// item.
class NumberItem : public QTableWidgetItem
{
public:
    enum Kind { Text = QTableWidgetItem::UserType, Angle };

    NumberItem(Kind kind, float value)
        : QTableWidgetItem(kind)
        , value(value)
    {
    }

    static void *operator new(std::size_t size);
    static void operator delete(void *cell);

    QVariant data(int role) const override
    {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            if (type() == Angle)
                return degrees();
            return Trigonix::shownNumber(double(value));
        case Qt::TextAlignmentRole:
            return int(Qt::AlignRight);
        default:
            return QTableWidgetItem::data(role);
        }
    }

    // By the value shown: the three lengths by their six-digit numbers, so
    // that rows showing the same text tie, the angle by its degrees.
    bool operator<(const QTableWidgetItem &other) const override
    {
        if (other.type() == type())
            return sortKey() < static_cast<const NumberItem &>(other).sortKey();
        return QTableWidgetItem::operator<(other);
    }

    // The value the search found: a length in holes or an angle in radians.
    float number() const { return value; }

    double sortKey() const
    {
        // Degrees grow with the radians they come from, so the stored angle
        // orders rows exactly as the shown doubles do.
        return type() == Angle ? double(value) : Trigonix::shownValue(double(value));
    }

    double degrees() const { return Trigonix::shownDegrees(value); }

    float value;
};

CellPool<sizeof(NumberItem), alignof(NumberItem)> &numberItemPool()
{
    static CellPool<sizeof(NumberItem), alignof(NumberItem)> cells;
    return cells;
}

void *NumberItem::operator new(std::size_t size)
{
    Q_ASSERT(size == sizeof(NumberItem));
    Q_UNUSED(size);
    return numberItemPool().allocate();
}

void NumberItem::operator delete(void *cell)
{
    numberItemPool().release(cell);
}

NumberItem *numberItem(const QTableWidget *table, int row, int column)
{
    QTableWidgetItem *item = table->item(row, column);
    return item && item->type() >= NumberItem::Text && item->type() <= NumberItem::Angle
        ? static_cast<NumberItem *>(item)
        : nullptr;
}

void setRowItems(
    QTableWidget *table, int row, float length, float height, float hypotenuse, float angle)
{
    table->setItem(row, 0, new NumberItem(NumberItem::Text, length));
    table->setItem(row, 1, new NumberItem(NumberItem::Text, height));
    table->setItem(row, 2, new NumberItem(NumberItem::Text, hypotenuse));
    table->setItem(row, angleColumn, new NumberItem(NumberItem::Angle, angle));
}

// Sorts the rows by one column, as a click on its header asks, stable and
// by value. The model's own sort moves the four million cells and records
// two model indexes for each, which at a million rows takes seconds and
// hundreds of megabytes; here the cells stay where they are and take their
// new row's numbers, which is what every reader of a cell sees.
void sortRows(QTableWidget *table, int column, Qt::SortOrder order)
{
    const int rows = table->rowCount();
    if (column < 0 || column >= columnCount || rows < 2 || table->columnCount() != columnCount)
        return;
    const std::size_t rowCount = std::size_t(rows);
    std::vector<std::array<float, columnCount>> values(rowCount);
    for (int row = 0; row < rows; ++row) {
        for (int c = 0; c < columnCount; ++c) {
            const NumberItem *item = numberItem(table, row, c);
            if (!item) {
                table->sortItems(column, order); // cells of other kinds: the general way
                return;
            }
            values[std::size_t(row)][std::size_t(c)] = item->value;
        }
    }

    // Ties keep their order: the row number breaks them.
    std::vector<std::pair<double, int>> keys(rowCount);
    for (int row = 0; row < rows; ++row) {
        double key = numberItem(table, row, column)->sortKey();
        if (std::isnan(key))
            key = HUGE_VAL;
        keys[std::size_t(row)] = { key, row };
    }
    if (order == Qt::AscendingOrder) {
        std::sort(keys.begin(), keys.end());
    } else {
        std::sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) {
            return a.first > b.first || (a.first == b.first && a.second < b.second);
        });
    }

    const QModelIndex current = table->currentIndex();
    int currentRow = -1;
    for (int row = 0; row < rows; ++row) {
        const int from = keys[std::size_t(row)].second;
        if (from == current.row())
            currentRow = row;
        for (int c = 0; c < columnCount; ++c)
            numberItem(table, row, c)->value = values[std::size_t(from)][std::size_t(c)];
    }
    table->viewport()->update();

    // The selected triangle stays selected where it went, without a new
    // selection: nothing about it changed.
    if (current.isValid() && currentRow != current.row()) {
        QItemSelectionModel *selection = table->selectionModel();
        const QSignalBlocker quiet(selection);
        selection->setCurrentIndex(table->model()->index(currentRow, current.column()),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

// Type-ahead in the table: what the user types finds a row. Qt's own search
// compares the text of every cell from the current row on, which at a
// million rows holds the window for minutes. In the angle column the typed
// number goes to the row of the nearest angle, by a binary search when the
// table is sorted by angle; in the others the typed text is the start of a
// cell's text, as in Qt's search, compared without making a QString.
class TypeAhead : public QObject
{
public:
    explicit TypeAhead(QTableWidget *table)
        : QObject(table)
        , table(table)
    {
        table->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != table || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        const QString text = key->text();
        const Qt::KeyboardModifiers commands =
            Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if (text.isEmpty() || !text.at(0).isPrint() || text.at(0).isSpace()
            || (key->modifiers() & commands) || table->rowCount() == 0)
            return false;
        // The pause counts from the end of the last search: the keys of a
        // number typed quickly wait while the first one's row is drawn.
        if (!sinceLastKey.isValid()
            || sinceLastKey.elapsed() > QApplication::keyboardInputInterval())
            typed.clear();
        typed += text;
        search();
        sinceLastKey.start();
        return true;
    }

private:
    void search()
    {
        const QModelIndex current = table->currentIndex();
        const int column = current.isValid() ? current.column() : 0;
        const int row = column == angleColumn ? nearestAngleRow() : rowStartingWithTyped(column);
        if (row < 0)
            return;
        table->setCurrentCell(row, column);
        table->scrollToItem(table->item(row, column));
    }

    double degreesAt(int row) const
    {
        const NumberItem *item = numberItem(table, row, angleColumn);
        return item ? item->degrees() : qQNaN();
    }

    int nearestAngleRow() const
    {
        bool isNumber = false;
        double target = QLocale().toDouble(typed, &isNumber);
        if (!isNumber)
            target = QLocale::c().toDouble(typed, &isNumber);
        if (!isNumber)
            return -1;

        const int rows = table->rowCount();
        const QHeaderView *header = table->horizontalHeader();
        if (!table->isSortingEnabled() || header->sortIndicatorSection() != angleColumn) {
            int nearest = -1;
            double distance = HUGE_VAL;
            for (int row = 0; row < rows; ++row) {
                const double d = std::fabs(degreesAt(row) - target);
                if (d < distance) {
                    distance = d;
                    nearest = row;
                }
            }
            return nearest;
        }

        // The first row whose angle is not before the target in the
        // table's order, and the row before it: the nearer of the two, at
        // the first row of its equal angles.
        const bool ascending = header->sortIndicatorOrder() == Qt::AscendingOrder;
        auto firstRowNotBefore = [&](double degrees) {
            int low = 0;
            int high = rows;
            while (low < high) {
                const int middle = low + (high - low) / 2;
                const double shown = degreesAt(middle);
                if (ascending ? shown < degrees : shown > degrees)
                    low = middle + 1;
                else
                    high = middle;
            }
            return low;
        };
        const int after = firstRowNotBefore(target);
        int nearest = after;
        if (after == rows
            || (after > 0
                && std::fabs(degreesAt(after - 1) - target)
                    <= std::fabs(degreesAt(after) - target)))
            nearest = after - 1;
        return firstRowNotBefore(degreesAt(nearest));
    }

    int rowStartingWithTyped(int column) const
    {
        // Qt's rule: one key pressed again and again steps through the rows
        // that start with it; otherwise the search starts at the current row.
        const QByteArray wanted = typed.toLower().toLatin1();
        if (!std::all_of(wanted.begin(), wanted.end(),
                [](char c) { return std::strchr("0123456789.e+-", c) != nullptr; }))
            return -1; // no number text holds such a character
        const bool sameKey = std::all_of(
            wanted.begin(), wanted.end(), [&wanted](char c) { return c == wanted.front(); });
        const QByteArray prefix = sameKey ? wanted.left(1) : wanted;
        const int rows = table->rowCount();
        const int current = std::max(table->currentRow(), 0);
        const int start = sameKey && wanted.size() > 1 ? current + 1 : current;
        char text[Trigonix::maxNumberTextLength];
        for (int i = 0; i < rows; ++i) {
            const int row = (start + i) % rows;
            const NumberItem *item = numberItem(table, row, column);
            if (!item)
                continue;
            const char *end = Trigonix::writeNumber(text, double(item->value));
            if (end - text >= prefix.size()
                && std::equal(prefix.begin(), prefix.end(), text,
                    [](char a, char b) { return a == char(std::tolower(b)); }))
                return row;
        }
        return -1;
    }

    QTableWidget *table;
    QString typed;
    QElapsedTimer sinceLastKey;
};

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
    // Header clicks sort through sortRows() (connected once, in
    // setUpResultTable()), not through the model.
    QObject::disconnect(header, &QHeaderView::sortIndicatorChanged, table, nullptr);
    {
        const QSignalBlocker quietHeader(header);
        header->setSortIndicator(-1, Qt::AscendingOrder);
    }
    table->setRowCount(int(rows.size()));
    numberItemPool().reserve(rows.size() * columnCount);
    {
        const QSignalBlocker quietModel(table->model());
        for (int row = 0; row < int(rows.size()); ++row) {
            const Trigonix::TriangleRow &triangle = rows[row];
            setRowItems(
                table, row, triangle.length, triangle.height, triangle.hypotenuse, triangle.angle);
        }
    }
    numberItemPool().finishReserve();
    {
        const QSignalBlocker quietHeader(header);
        header->setSortIndicator(angleColumn, Qt::AscendingOrder);
    }
    table->viewport()->update();

    const Trigonix::EmptyingInput emptying = Trigonix::inputLeavingNothing(options);
    if (emptying == Trigonix::EmptyingInput::Tolerance) {
        ui->statusBar->showMessage(tr("Tolerance \"%1\" is not a percentage: enter a number "
                                      "above 0 with a decimal point, such as 2.5, or turn it off")
                                       .arg(ui->toleranceField->text()));
    } else if (!refusal.isEmpty()) {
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

    // Clicks and keys queued while the search held the window reach it now,
    // and a Calculate among them is dropped. Anything else they ask for
    // (a row, a switch) happens as usual.
    QCoreApplication::processEvents();
    searching = false;
}

void trigonix::setUpResultTable()
{
    QTableWidget *table = ui->itemList;
    new TypeAhead(table);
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
    const Trigonix::ShownRow shown = Trigonix::shownRow(
        { number(0), number(1), number(2), number(angleColumn) }, ui->studlessSelector->isChecked());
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

void trigonix::clearDrawing()
{
    selectedValues.clear();
    drawnBrace.reset();
    scene.clear();
    ui->toleranceError->clear();
    ui->saveButton->setDisabled(true);
    ui->actionSave_Image->setEnabled(false);
    enableDrawingExports();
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
