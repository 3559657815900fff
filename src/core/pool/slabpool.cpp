// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pool/slabpool.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Trigonix::Slabs {

namespace {

#if defined(__linux__)
// Room for 8192 slabs, 16 GB of address space and none of memory until a
// slab is taken: more than the table's largest search needs.
constexpr std::size_t reservedBytes = std::size_t(8192) * bytes;

// Set once; read by inReservedRange() from any thread.
std::atomic<char *> rangeBegin { nullptr };
std::atomic<char *> rangeEnd { nullptr };

struct Range
{
    std::mutex lock;
    bool tried = false;
    char *next = nullptr; // slabs below it have been handed out
    std::vector<char *> freed; // handed back, memory returned
};

Range &range()
{
    // Never destroyed: pools that are statics themselves hand their slabs
    // back at exit, in whatever order the statics go.
    static Range *instance = new Range;
    return *instance;
}

void reserveRange(Range &r)
{
    r.tried = true;
    void *mapped = mmap(nullptr, reservedBytes + bytes, PROT_NONE,
        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapped == MAP_FAILED)
        return;
    auto *raw = static_cast<char *>(mapped);
    char *start = raw + (bytes - reinterpret_cast<std::uintptr_t>(raw) % bytes) % bytes;
    r.next = start;
    rangeEnd.store(start + reservedBytes);
    rangeBegin.store(start);
}

// A slab on its own, aligned: twice the size mapped, the rest cut away.
void *mapSlab()
{
    void *mapped =
        mmap(nullptr, 2 * bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    auto *raw = static_cast<char *>(mapped);
    char *start = raw + (bytes - reinterpret_cast<std::uintptr_t>(raw) % bytes) % bytes;
    if (start > raw)
        munmap(raw, std::size_t(start - raw));
    munmap(start + bytes, std::size_t(raw + 2 * bytes - (start + bytes)));
    return start;
}
#endif

} // namespace

bool inReservedRange(const void *address)
{
#if defined(__linux__)
    const auto *at = static_cast<const char *>(address);
    const char *begin = rangeBegin.load(std::memory_order_relaxed);
    return begin && at >= begin && at < rangeEnd.load(std::memory_order_relaxed);
#else
    (void)address;
    return false;
#endif
}

void *allocate()
{
#if defined(__linux__)
    char *start = nullptr;
    {
        Range &r = range();
        const std::lock_guard<std::mutex> locked(r.lock);
        if (!r.tried)
            reserveRange(r);
        if (!r.freed.empty()) {
            start = r.freed.back();
            r.freed.pop_back();
        } else if (r.next && r.next < rangeEnd.load()) {
            if (mprotect(r.next, bytes, PROT_READ | PROT_WRITE) == 0) {
                start = r.next;
                r.next += bytes;
            }
        }
    }
    if (!start)
        start = static_cast<char *>(mapSlab());
    madvise(start, bytes, MADV_HUGEPAGE);
    return start;
#else
    return ::operator new(bytes);
#endif
}

void populate(void *slab)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    madvise(slab, bytes, MADV_POPULATE_WRITE);
#else
    (void)slab;
#endif
}

void release(void *slab)
{
#if defined(__linux__)
    if (inReservedRange(slab)) {
        // Its memory goes back to the system; the address stays ours.
        madvise(slab, bytes, MADV_DONTNEED);
        Range &r = range();
        const std::lock_guard<std::mutex> locked(r.lock);
        r.freed.push_back(static_cast<char *>(slab));
        return;
    }
    munmap(slab, bytes);
#else
    ::operator delete(slab);
#endif
}

} // namespace Trigonix::Slabs
