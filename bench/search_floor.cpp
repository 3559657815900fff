// SPDX-License-Identifier: GPL-3.0-or-later
// The search behind Calculate against two floors, each on one core:
//
// - the pass: one vectorised loop that tells for each length and height
//   whether the hypotenuse comes near a whole number of pitches, and only
//   counts; the least any search of the same candidates must do;
// - the filter: that loop marking a byte per height, the marks read eight
//   at a time and put through the exact test and the triangles that pass listed as
//   pairs of length and height (no angle, no order).
//
// The search does the filter's work and more (the arctangent of each
// triangle kept, the rows, the sort by angle); its processor time (all
// threads) against each floor's says how much more.
//
//   search_floor [max length] [max height] [flags] [runs]
//
// flags: any of h (half offsets), m (multiples), s (studless). Defaults:
// 9999 9999 hm 5. Best of the runs, on a quiet machine.

#include "core/geometry/units.h"
#include "core/triangles/searchoptions.h"
#include "core/triangles/trianglesearch.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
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

WIDE_VARIANTS
void markNearWhole(const float *__restrict heightSquared, std::size_t count, float lengthSquared,
    unsigned char *__restrict marks)
{
    for (std::size_t k = 0; k < count; ++k) {
        const float pitches = std::sqrt(heightSquared[k] + lengthSquared);
        const float nearest = (pitches + roundingMagic) - roundingMagic;
        marks[k] = isNegative(std::fabs(pitches - nearest) - pitches * window);
    }
}

struct Grid
{
    Trigonix::SearchGrid grid;
    double modulus = 0; // LDU
    std::vector<double> heightSquared; // LDU²
    std::vector<float> heightSquaredInPitches;

    explicit Grid(const Trigonix::SearchOptions &options)
        : grid(Trigonix::searchGrid(options))
        , modulus(Trigonix::Units::halfPitch * double(grid.lengthStep))
    {
        const int unit = options.studless ? Trigonix::Units::pitch : Trigonix::Units::brickHeight;
        for (long long k = 0; k < grid.heights; ++k) {
            const double height =
                double(grid.firstHeight + k * grid.heightStep) / grid.firstHeight * unit;
            heightSquared.push_back(height * height);
            heightSquaredInPitches.push_back(float(height * height / (modulus * modulus)));
        }
    }
    double lengthLdu(long long i) const
    {
        return float((2 + i * grid.lengthStep) * 0.5 * Trigonix::Units::pitch);
    }
};

// The plain filter: marks, the exact test (the float hypotenuse a whole
// number of pitches), the pairs that pass.
std::vector<std::pair<std::uint32_t, std::uint32_t>> filterPass(const Grid &grid)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> passed;
    const std::size_t heights = grid.heightSquared.size();
    // A whole word past the last height, never marked.
    std::vector<unsigned char> marks(heights + 8);
    const double pitchSquared = grid.modulus * grid.modulus;
    for (long long i = 0; i < grid.grid.lengths; ++i) {
        const double length = grid.lengthLdu(i);
        const double lengthSquared = length * length;
        markNearWhole(grid.heightSquaredInPitches.data(), heights,
            float(lengthSquared / pitchSquared), marks.data());
        // Marks are few: read them eight at a time.
        for (std::size_t w = 0; w < heights; w += 8) {
            std::uint64_t eight;
            std::memcpy(&eight, marks.data() + w, sizeof eight);
            for (; eight != 0; eight &= eight - 1) {
                const std::size_t k = w + std::size_t(__builtin_ctzll(eight)) / 8;
                const float hyp = float(std::sqrt(grid.heightSquared[k] + lengthSquared));
                const double pitches = double(hyp) / grid.modulus;
                if (double(hyp) == std::nearbyint(pitches) * grid.modulus)
                    passed.emplace_back(std::uint32_t(i), std::uint32_t(k));
            }
        }
    }
    return passed;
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
        const double height = double(grid.firstHeight + static_cast<long long>(k) * grid.heightStep)
            / grid.firstHeight * unit;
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
    const Grid grid(options);
    std::size_t filtered = 0;
    const Timing filter = best(runs, [&] { filtered = filterPass(grid).size(); });

    std::printf("%d x %d, flags '%s': %zu rows, %llu near a whole pitch\n", *options.maxLength,
        *options.maxHeight, flags.c_str(), rows, static_cast<unsigned long long>(near));
    std::printf("search: %.0f ms wall, %.0f ms processor (all threads)\n", search.wall * 1e3,
        search.processor * 1e3);
    std::printf("pass:   %.0f ms on one core\n", floor.processor * 1e3);
    std::printf("filter: %.0f ms on one core, %zu pairs pass\n", filter.processor * 1e3, filtered);
    std::printf("search / pass, processor time: %.2f\n", search.processor / floor.processor);
    std::printf("search / filter, processor time: %.2f\n", search.processor / filter.processor);
    return 0;
}
