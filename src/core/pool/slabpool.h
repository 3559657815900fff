// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace Trigonix {

// Memory in slabs of 2 MB. On Linux they are aligned and marked for huge
// pages: filling a million table rows then takes a hundred page faults
// instead of fifty thousand, which is much of the fill's time.
namespace Slabs {
constexpr std::size_t bytes = std::size_t(2) << 20;
// Slabs come from one range of address space reserved at the first one, so
// that whether an address lies in a slab is two comparisons, safe from any
// thread at any time (an allocator's delete asks it); beyond that range, or
// where none could be reserved, each slab is mapped on its own.
void *allocate(); // throws std::bad_alloc
bool inReservedRange(const void *address);
// Has the kernel fault a slab in now, without writing to it: a thread can
// do it ahead of the one that fills the slab.
void populate(void *slab);
void release(void *slab);
} // namespace Slabs

// Fixed-size blocks of size bytes, aligned to alignment. A search can fill
// four million table cells; from slabs they cost no allocator header and no
// search for free memory, and releasing them hands whole slabs back. Used
// by one thread only; reserve() faults memory in on a helper thread of its
// own.
template<std::size_t size, std::size_t alignment>
class SlabPool
{
    struct Slot
    {
        alignas(alignment) unsigned char bytes[size];
    };

public:
    static constexpr std::size_t blocksPerSlab = Slabs::bytes / sizeof(Slot);

    SlabPool() = default;
    SlabPool(const SlabPool &) = delete;
    SlabPool &operator=(const SlabPool &) = delete;
    ~SlabPool()
    {
        finishReserve();
        for (const Slab &slab : slabs)
            Slabs::release(slab.memory);
        for (Slot *slab : spare)
            Slabs::release(slab);
    }

    // Maps the slabs for count more blocks at once, and has a helper thread
    // fault them in ahead of the blocks: at a million rows the page faults
    // are a third of the fill, which leaves the other core idle.
    // finishReserve() must come before any block is released.
    void reserve(std::size_t count)
    {
        finishReserve();
        const std::size_t free = filling ? blocksPerSlab - filling->used : 0;
        if (count <= free)
            return;
        const std::size_t wanted = (count - free + blocksPerSlab - 1) / blocksPerSlab;
        while (spare.size() < wanted)
            spare.push_back(static_cast<Slot *>(Slabs::allocate()));
        if (wanted < 2)
            return; // one slab faults in quickly enough where it is filled
        std::vector<Slot *> ahead(spare.rbegin(), spare.rend()); // in the order of use
        populating = std::thread([ahead = std::move(ahead)] {
            for (Slot *slab : ahead)
                Slabs::populate(slab);
        });
    }

    void finishReserve()
    {
        if (populating.joinable())
            populating.join();
    }

    void *allocate()
    {
        if (!filling || filling->used == blocksPerSlab)
            startSlab();
        ++filling->live;
        return filling->memory + filling->used++;
    }

    void release(void *block)
    {
        Slab &slab = slabOf(static_cast<const Slot *>(block));
        if (--slab.live > 0)
            return;
        if (&slab == filling) {
            slab.used = 0; // nothing of it is in use: fill it afresh
            return;
        }
        const Slot *fillingStart = filling->memory;
        Slabs::release(slab.memory);
        slabs.erase(slabs.begin() + (&slab - slabs.data()));
        filling = &slabOf(fillingStart);
    }

    // Slabs holding blocks in use or being filled, and slabs mapped ahead.
    std::size_t slabsInUse() const { return slabs.size(); }
    std::size_t slabsReserved() const { return spare.size(); }

private:
    struct Slab
    {
        Slot *memory;
        std::size_t used; // blocks handed out, from the start
        std::size_t live; // of those, not yet released
    };

    static bool before(const Slot *address, const Slab &slab) { return address < slab.memory; }

    void startSlab()
    {
        Slot *start = nullptr;
        if (spare.empty()) {
            start = static_cast<Slot *>(Slabs::allocate());
        } else {
            start = spare.back();
            spare.pop_back();
        }
        slabs.insert(std::upper_bound(slabs.begin(), slabs.end(), start, before), { start, 0, 0 });
        filling = &slabOf(start);
    }

    // The slab a block lies in: the last one starting at or before it.
    Slab &slabOf(const Slot *block)
    {
        return *(std::upper_bound(slabs.begin(), slabs.end(), block, before) - 1);
    }

    std::vector<Slab> slabs; // ordered by address
    Slab *filling = nullptr; // the slab new blocks come from
    std::vector<Slot *> spare; // mapped for reserve(), the next one last
    std::thread populating;
};

} // namespace Trigonix
