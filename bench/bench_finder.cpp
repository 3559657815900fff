// SPDX-License-Identifier: GPL-3.0-or-later
// The angle finder: the front for a target at the largest fields with every
// kind and multiples allowed, with and without a tolerance, and in the
// default range. Wall-clock time.

#include "core/finder/anglefinder.h"

#include <benchmark/benchmark.h>

namespace {

using Trigonix::AngleQuery;

AngleQuery everyKind(std::optional<int> maximum, double tolerancePercent)
{
    AngleQuery query;
    query.maxLength = maximum;
    query.maxHeight = maximum;
    query.halfOffsets = true;
    query.studless = true;
    query.multiples = true;
    query.tolerance = tolerancePercent > 0;
    query.tolerancePercent = tolerancePercent;
    return query;
}

// The target in hundredths of a degree, from the benchmark's argument.
void front(benchmark::State &state, AngleQuery query)
{
    query.targetDegrees = double(state.range(0)) / 100;
    std::size_t candidates = 0;
    for (auto _ : state) {
        const auto found = Trigonix::findAngle(query);
        candidates = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["candidates"] = double(candidates);
}

void targets(benchmark::internal::Benchmark *b)
{
    for (const int hundredths : { 50, 1725, 3000, 4500, 6000, 7110, 8950 })
        b->Arg(hundredths);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

BENCHMARK_CAPTURE(front, largest_every_kind, everyKind(9999, 0))->Apply(targets);
BENCHMARK_CAPTURE(front, largest_every_kind_tolerance_10, everyKind(9999, 10))->Apply(targets);
BENCHMARK_CAPTURE(front, default_range_every_kind, everyKind(std::nullopt, 0))->Apply(targets);
BENCHMARK_CAPTURE(front, default_range_every_kind_tolerance_10, everyKind(std::nullopt, 10))
    ->Apply(targets);

BENCHMARK_MAIN();
