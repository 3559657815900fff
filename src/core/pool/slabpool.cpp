// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pool/slabpool.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Trigonix::Slabs {

void *allocate()
{
#if defined(__linux__)
    // Twice the size, to cut an aligned slab out of it.
    void *mapped =
        mmap(nullptr, 2 * bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    auto *raw = static_cast<char *>(mapped);
    char *start = raw + (bytes - reinterpret_cast<std::uintptr_t>(raw) % bytes) % bytes;
    if (start > raw)
        munmap(raw, std::size_t(start - raw));
    munmap(start + bytes, std::size_t(raw + 2 * bytes - (start + bytes)));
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
    munmap(slab, bytes);
#else
    ::operator delete(slab);
#endif
}

} // namespace Trigonix::Slabs
