// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/resulttable.h"

#include "core/pool/slabpool.h"

#include <QTableWidget>

#include <cstdlib>
#include <new>

// A million rows make four million cells, and Qt's item allocates a small
// private part for each from the heap: a quarter of the fill's time and a
// hundred megabytes of heap chunks. Each cell's slot has room for that part,
// and while a cell is built the program's allocator hands out that room for
// the one allocation of the private part's size its constructor makes. The
// size is Qt's own business: it is learnt from a plain item at the first
// fill, and the room is used only where exactly one allocation of a size
// that fits is seen there. The heap takes every other allocation, and the
// sanitizers' builds keep their own allocator.
#if defined(__linux__) && !defined(TRIGONIX_SANITIZE)
#define TRIGONIX_CELL_PRIVATE_IN_SLOT 1
#endif

namespace ResultTable {

namespace {

constexpr std::size_t slotAlignment = 16;
constexpr std::size_t privatePlaceOffset =
    (sizeof(NumberItem) + slotAlignment - 1) / slotAlignment * slotAlignment;
constexpr std::size_t privatePlaceBytes = 16; // two pointers' worth: Qt 5's and Qt 6's part
constexpr std::size_t slotBytes = privatePlaceOffset + privatePlaceBytes;

using CellPool = Trigonix::SlabPool<slotBytes, slotAlignment>;

CellPool &pool()
{
    // GUI thread only, like the table itself.
    static CellPool cells;
    return cells;
}

} // namespace

#ifdef TRIGONIX_CELL_PRIVATE_IN_SLOT
namespace {

// Per thread, constant-initialised: the allocator reads it on every call.
struct PrivatePlace
{
    void *open = nullptr; // the room of the cell being built
    bool probing = false; // counting a plain item's allocations
    int probed = 0;
    std::size_t probedBytes = 0;
};
thread_local PrivatePlace place;

// The size of the private part, 0 while unknown or where it does not fit.
std::size_t privateBytes = 0;

void learnPrivateSize()
{
    static const bool learnt = [] {
        place.probing = true;
        {
            const QTableWidgetItem plain;
        }
        place.probing = false;
        if (place.probed == 1 && place.probedBytes > 0 && place.probedBytes <= privatePlaceBytes)
            privateBytes = place.probedBytes;
        return true;
    }();
    Q_UNUSED(learnt);
}

} // namespace
#endif

void *NumberItem::operator new(std::size_t size)
{
    Q_ASSERT(size == sizeof(NumberItem));
    Q_UNUSED(size);
    void *slot = pool().allocate();
#ifdef TRIGONIX_CELL_PRIVATE_IN_SLOT
    if (privateBytes && Trigonix::Slabs::inReservedRange(slot))
        place.open = static_cast<char *>(slot) + privatePlaceOffset;
#endif
    return slot;
}

void NumberItem::operator delete(void *cell)
{
    pool().release(cell);
}

void NumberItem::closePrivatePlace()
{
#ifdef TRIGONIX_CELL_PRIVATE_IN_SLOT
    place.open = nullptr;
#endif
}

const QVariant &NumberItem::rightAligned()
{
    static const QVariant alignment = [] {
        QTableWidgetItem plain;
        plain.setTextAlignment(Qt::AlignRight);
        return plain.data(Qt::TextAlignmentRole);
    }();
    return alignment;
}

void NumberItem::reserve(std::size_t count)
{
#ifdef TRIGONIX_CELL_PRIVATE_IN_SLOT
    learnPrivateSize();
#endif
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

#ifdef TRIGONIX_CELL_PRIVATE_IN_SLOT
// The program's allocator: the heap's, but for a cell's private part, which
// goes into its cell's slot and leaves with the cell.
void *operator new(std::size_t size)
{
    using ResultTable::place;
    if (Q_UNLIKELY(place.open || place.probing)) {
        if (place.probing) {
            ++place.probed;
            place.probedBytes = size;
        } else if (size == ResultTable::privateBytes) {
            void *room = place.open;
            place.open = nullptr;
            return room;
        }
    }
    for (;;) {
        if (void *memory = std::malloc(size ? size : 1))
            return memory;
        const std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}

void operator delete(void *memory) noexcept
{
    // Only cells' private parts come from the slabs: each goes with its cell.
    if (!Trigonix::Slabs::inReservedRange(memory))
        std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    ::operator delete(memory);
}
#endif
