// SPDX-License-Identifier: GPL-3.0-or-later
// The search behind Calculate: the plain loop against the fast one on the
// same inputs, and the fast one at the window's largest fields. Wall-clock
// time, since the fast search runs on all cores.

#include "core/triangles/trianglesearch.h"
#include "referencesearch.h"

#include <benchmark/benchmark.h>

namespace {

using Trigonix::SearchOptions;
using Trigonix::TriangleRow;

// One maximum limits both directions, so 3000 asks for lengths and heights up to 3000, while
// nullopt leaves both limits unset.
SearchOptions fields(std::optional<int> maximum, bool halfOffsets, bool multiples)
{
    SearchOptions options;
    options.maxLength = maximum;
    options.maxHeight = maximum;
    options.halfOffsets = halfOffsets;
    options.multiples = multiples;
    return options;
}

template<typename Search>
void run(benchmark::State &state, Search search, const SearchOptions &options)
{
    // Declared outside the loop so that the last round's count is still there for the counter.
    std::size_t rows = 0;
    for (auto _ : state) {
        const std::vector<TriangleRow> found = search(options);
        rows = found.size();
        // Keeps the compiler from dropping a result nobody reads. The vector dies at the end of
        // each round, so freeing the rows is timed too.
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["rows"] = double(rows);
}

void plainLoop(benchmark::State &state, SearchOptions options)
{
    run(state, TrigonixTest::referenceSearch, options);
}

void fastSearch(benchmark::State &state, SearchOptions options)
{
    // The lambda takes the options alone, the one-argument form that run() calls.
    run(
        state, [](const SearchOptions &asked) { return Trigonix::findTriangles(asked); }, options);
}

} // namespace

BENCHMARK_CAPTURE(plainLoop, empty_fields, fields(std::nullopt, false, false))
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
// Real time matters here: by default the library goes by the main thread's CPU time, which misses
// work done on other threads.
BENCHMARK_CAPTURE(fastSearch, empty_fields, fields(std::nullopt, false, false))
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(plainLoop, half_3000, fields(3000, true, false))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(fastSearch, half_3000, fields(3000, true, false))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(fastSearch, half_multiples_9999, fields(9999, true, true))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Differs from the run above only in leaving multiples out.
BENCHMARK_CAPTURE(fastSearch, half_9999, fields(9999, true, false))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
