// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one way of using all cores, for the search and the listings: a fixed
// number of parts at once.

#include <thread>
#include <vector>

namespace Trigonix {

// Runs task(0) ... task(parts - 1) at once, task(0) on the calling thread.
template<typename Task>
void runParallel(unsigned parts, Task task)
{
    std::vector<std::thread> pool;
    for (unsigned part = 1; part < parts; ++part)
        pool.emplace_back(task, part);
    task(0u);
    for (std::thread &thread : pool)
        thread.join();
}

} // namespace Trigonix
