// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/resulttable.h"

#include "core/pool/slabpool.h"

#include <QTableWidget>

namespace ResultTable {

namespace {

Trigonix::SlabPool<sizeof(NumberItem), alignof(NumberItem)> &pool()
{
    // GUI thread only, like the table itself.
    static Trigonix::SlabPool<sizeof(NumberItem), alignof(NumberItem)> cells;
    return cells;
}

} // namespace

void *NumberItem::operator new(std::size_t size)
{
    Q_ASSERT(size == sizeof(NumberItem));
    Q_UNUSED(size);
    return pool().allocate();
}

void NumberItem::operator delete(void *cell)
{
    pool().release(cell);
}

void NumberItem::reserve(std::size_t count)
{
    pool().reserve(count);
}

void NumberItem::finishReserve()
{
    pool().finishReserve();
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

} // namespace ResultTable
