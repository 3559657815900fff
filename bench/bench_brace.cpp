// SPDX-License-Identifier: GPL-3.0-or-later
// The brace front for every whole angle from 1 to 179 degrees with
// liftarms up to 15 holes, and the first query that builds the tables.

#include "core/brace/bracefront.h"

#include <benchmark/benchmark.h>

#include <cstddef>

namespace {

using Trigonix::Brace::BraceQuery;
using Trigonix::Brace::findBraces;

void everyWholeAngle(benchmark::State &state)
{
    std::size_t candidates = 0;
    for (auto _ : state) {
        candidates = 0;
        for (int degrees = 1; degrees <= 179; ++degrees) {
            const auto front = findBraces(BraceQuery { double(degrees), 15 }).value();
            candidates += front.size();
            benchmark::DoNotOptimize(front.data());
        }
    }
    state.counters["candidates"] = double(candidates);
    state.counters["per_angle_ns"] = benchmark::Counter(double(state.iterations()) * 179,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(everyWholeAngle)->Unit(benchmark::kMicrosecond);

// Every triangle, the way the front's test scans them: what the tables save.
void plainScan(benchmark::State &state)
{
    for (auto _ : state) {
        double sum = 0;
        for (int degrees = 1; degrees <= 179; ++degrees)
            for (int p = 1; p <= 14; ++p)
                for (int q = 1; q <= 14; ++q)
                    for (int c = 1; c <= 14; ++c)
                        if (p + q > c && q + c > p && c + p > q)
                            sum += Trigonix::Brace::braceAngleDegrees(p, q, c) - degrees;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(plainScan)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
