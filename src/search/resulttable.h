// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The result table's cells and how they are sorted and searched, behind
// the window's search members. A search can fill a million rows: the cells
// keep their numbers, come from a slab pool, sort in place and answer
// type-ahead by a binary search, where Qt's own ways take seconds.

#include "core/triangles/shownrow.h"

#include <QTableWidgetItem>

class QTableWidget;

namespace ResultTable {

constexpr int angleColumn = 3;
constexpr int columnCount = 4;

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

    NumberItem(Kind kind, float number)
        : QTableWidgetItem(kind)
        , value(number)
    {
        closePrivatePlace();
    }

    // From the slab pool, which reserve() readies for many cells at once.
    // Each cell's slot has room for the private part Qt's item makes in its
    // constructor, which takes it there instead of from the heap.
    static void *operator new(std::size_t size);
    static void operator delete(void *cell);
    static void reserve(std::size_t count);
    static void finishReserve();

    QVariant data(int role) const override
    {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            if (type() == Angle)
                return degrees();
            return Trigonix::shownNumber(double(value));
        case Qt::TextAlignmentRole:
            return rightAligned();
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

private:
    static void closePrivatePlace();
    // Right alignment as a plain item holds it: an int in Qt 5, the flags
    // in Qt 6.
    static const QVariant &rightAligned();
};

// The table's cell at (row, column) if it is a NumberItem, else null.
NumberItem *numberItem(const QTableWidget *table, int row, int column);

void setRowItems(
    QTableWidget *table, int row, float length, float height, float hypotenuse, float angle);

// Sorts the rows by one column, as a click on its header asks.
void sortRows(QTableWidget *table, int column, Qt::SortOrder order);

// Type-ahead for the table, for as long as the table lives.
void installTypeAhead(QTableWidget *table);

} // namespace ResultTable
