// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pool/pages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace Trigonix {

const void *handBackPages(const void *begin, const void *end)
{
#if defined(__linux__) && !defined(TRIGONIX_SANITIZE)
    // Only pages wholly inside: the allocator's own bookkeeping sits right
    // before and after the block.
    static const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) / page * page;
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(end) / page * page;
    if (last <= first)
        return begin;
    if (madvise(reinterpret_cast<void *>(first), last - first, MADV_DONTNEED) != 0)
        return begin;
    return reinterpret_cast<const void *>(last);
#else
    // The sanitizers watch every byte of the heap: leave it to them.
    (void)end;
    return begin;
#endif
}

} // namespace Trigonix
