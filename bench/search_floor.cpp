// SPDX-License-Identifier: GPL-3.0-or-later
// The search behind Calculate against the least any search of the same
// candidates must do: one vectorised pass, on one core, that tells for each
// length and height whether the hypotenuse comes near a whole number of
// pitches, and only counts. The search does that and more (the exact test,
// the arctangent of each triangle kept, the rows, the sort by angle); its
// processor time (all threads) against the floor's says how much more.
//
//   search_floor [max length] [max height] [flags] [runs]
//
// flags: any of h (half offsets), m (multiples), s (studless). Defaults:
// 9999 9999 hm 5. Best of the runs, on a quiet machine.

#include "core/geometry/units.h"
#include "core/search/searchoptions.h"
#include "core/search/trianglesearch.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

#if defined(__x86_64__) && defined(__ELF__) && defined(__GNUC__)
#define WIDE_VARIANTS __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define WIDE_VARIANTS
#endif

constexpr float roundingMagic = 0x1.8p23f;
constexpr float window = 0x1p-22f;

inline std::uint32_t isNegative(float x)
{
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits >> 31;
}

// How many heights, for one length, come near a whole number of pitches.
WIDE_VARIANTS
std::uint32_t nearWhole(const float *heightSquared, std::size_t count, float lengthSquared)
{
    std::uint32_t near = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const float pitches = std::sqrt(heightSquared[k] + lengthSquared);
        const float nearest = (pitches + roundingMagic) - roundingMagic;
        near += isNegative(std::fabs(pitches - nearest) - pitches * window);
    }
    return near;
}

// Every length against every height, in pitches squared as the search
// works them.
std::uint64_t floorPass(const Trigonix::SearchOptions &options)
{
    const Trigonix::SearchGrid grid = Trigonix::searchGrid(options);
    const int unit = options.studless ? Trigonix::Units::pitch : Trigonix::Units::brickHeight;
    const double modulus = Trigonix::Units::halfPitch * double(grid.lengthStep);
    const double pitchSquared = modulus * modulus;
    std::vector<float> heightSquared(std::size_t(grid.heights));
    for (std::size_t k = 0; k < heightSquared.size(); ++k) {
        const double height =
            double(grid.firstHeight + (long long)k * grid.heightStep) / grid.firstHeight * unit;
        heightSquared[k] = float(height * height / pitchSquared);
    }
    std::uint64_t near = 0;
    for (long long i = 0; i < grid.lengths; ++i) {
        const double length = (2 + i * grid.lengthStep) * double(Trigonix::Units::halfPitch);
        near += nearWhole(
            heightSquared.data(), heightSquared.size(), float(length * length / pitchSquared));
    }
    return near;
}

double processSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

struct Timing
{
    double wall = 1e99;
    double processor = 1e99;
};

template<typename Work>
Timing best(int runs, Work work)
{
    Timing timing;
    for (int run = 0; run < runs; ++run) {
        const auto wallStart = std::chrono::steady_clock::now();
        const double processorStart = processSeconds();
        work();
        timing.processor = std::min(timing.processor, processSeconds() - processorStart);
        timing.wall = std::min(timing.wall,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count());
    }
    return timing;
}

} // namespace

int main(int argc, char *argv[])
{
    Trigonix::SearchOptions options;
    options.maxLength = argc > 1 ? std::atoi(argv[1]) : 9999;
    options.maxHeight = argc > 2 ? std::atoi(argv[2]) : 9999;
    const std::string flags = argc > 3 ? argv[3] : "hm";
    options.halfOffsets = flags.find('h') != std::string::npos;
    options.multiples = flags.find('m') != std::string::npos;
    options.studless = flags.find('s') != std::string::npos;
    const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 5;

    std::size_t rows = 0;
    const Timing search = best(runs, [&] { rows = Trigonix::findTriangles(options).size(); });
    std::uint64_t near = 0;
    const Timing floor = best(runs, [&] { near = floorPass(options); });

    std::printf("%d x %d, flags '%s': %zu rows, %llu near a whole pitch\n", *options.maxLength,
        *options.maxHeight, flags.c_str(), rows, static_cast<unsigned long long>(near));
    std::printf("search: %.0f ms wall, %.0f ms processor (all threads)\n", search.wall * 1e3,
        search.processor * 1e3);
    std::printf("floor:  %.0f ms on one core\n", floor.processor * 1e3);
    std::printf("search / floor, processor time: %.2f\n", search.processor / floor.processor);
    return 0;
}
