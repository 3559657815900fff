// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/triangles/trianglesearch.h"

#include "core/geometry/units.h"
#include "core/triangles/anglesort.h"
#include "core/triangles/candidatefilter.h"
#include "core/triangles/parallel.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <thread>

// How the search stays fast and still gives the same floats as the plain
// loop over every length and height:
//
// - The height terms (q, heightLDU, heightLDU squared) do not depend on the
//   length, so they are worked out once per search, by the same operations.
// - Per length, a branch-free pass over all heights sets a bit for each
//   hypotenuse that can possibly pass (candidatefilter.h, in the widest
//   vectors the processor has). Only those few are put through the exact
//   test, and only the triangles kept get an arctan.
// - Lengths are split into chunks that run on all cores; the sort reads the
//   chunks in length order, which is the order the triangles are found.
// - One stable sort by angle, also on all cores (anglesort.cpp), orders the
//   rows and, without multiples, brings repeats of an angle together behind
//   the first one found.

namespace Trigonix {

namespace {

// Adding and subtracting 1.5 * 2^52 rounds a double below 2^51 to the
// nearest integer without a library call.
constexpr double roundingMagic = 0x1.8p52;

// The filter for near-whole hypotenuses (nearWholeCandidates()) needs a nearest
// multiple that is unambiguous and roundable in single precision; longer
// hypotenuses, far beyond the largest maxima (Limits::largestMaximum), go to
// the exact test unfiltered.
constexpr double exactFilterLimit = 0x1p21;

struct Plan
{
    long long e = 0; // length step in half holes
    int modulus = 0; // hypotenuse pitch in LDU
    long long firstLength = 2; // in half holes
    long long lengthCount = 0;
    bool tolerance = false;
    bool everyHypotenusePasses = false; // tolerance of a whole pitch or more
    double tolLDU = 0;
    bool exactFilter = false; // hypotenuses short enough for the exact filter

    // Per height step, in order of height; the squares go on to the
    // filters' padded count, repeating the last.
    std::size_t heightCount = 0;
    std::vector<double> heightSquared; // heightLDU * heightLDU
    std::vector<float> heightSquaredInPitches; // heightLDU² / modulus², rounded to float
    std::vector<double> heightF; // heightLDU rounded to float, as the angle takes it
    std::vector<float> heightValue; // the row's height in bricks or holes
};

Plan makePlan(const SearchOptions &options)
{
    const SearchGrid grid = searchGrid(options);
    Plan plan;
    plan.e = grid.lengthStep;
    plan.modulus = int(Units::halfPitch * plan.e);
    const int h0 = grid.firstHeight;
    const int unit = options.studless ? Units::pitch : Units::brickHeight;
    const long long hstep = grid.heightStep;

    plan.tolerance = options.tolerance;
    if (options.tolerance) {
        plan.tolLDU = toleranceLdu(options);
        // A remainder is never negative, so nothing passes below a positive
        // tolerance (or a NaN), and everything passes from one pitch up.
        if (!(plan.tolLDU > 0))
            return plan;
        plan.everyHypotenusePasses = plan.tolLDU >= plan.modulus;
    }

    plan.lengthCount = grid.lengths;
    if (grid.lengths == 0 || grid.heights == 0)
        return plan;

    const std::size_t heightCount = std::size_t(grid.heights);
    plan.heightCount = heightCount;
    plan.heightSquared.resize(paddedHeightCount(heightCount));
    plan.heightF.resize(heightCount);
    plan.heightValue.resize(heightCount);
    for (std::size_t k = 0; k < heightCount; ++k) {
        const long long h = h0 + static_cast<long long>(k) * hstep;
        const double q = double(h) / h0;
        const double heightLDU = q * unit;
        plan.heightSquared[k] = heightLDU * heightLDU;
        plan.heightF[k] = float(heightLDU);
        plan.heightValue[k] = float(q);
    }
    std::fill(plan.heightSquared.begin() + heightCount, plan.heightSquared.end(),
        plan.heightSquared[heightCount - 1]);

    if (!plan.tolerance) {
        const double longest =
            (plan.firstLength + (plan.lengthCount - 1) * plan.e) * double(Units::halfPitch);
        const double longestHyp =
            std::sqrt(plan.heightSquared[heightCount - 1] + longest * longest);
        plan.exactFilter = longestHyp / plan.modulus < exactFilterLimit;
    }
    if (plan.exactFilter) {
        const double pitchSquared = double(plan.modulus) * plan.modulus;
        plan.heightSquaredInPitches.resize(plan.heightSquared.size());
        for (std::size_t k = 0; k < plan.heightSquared.size(); ++k)
            plan.heightSquaredInPitches[k] = float(plan.heightSquared[k] / pitchSquared);
    }
    return plan;
}

// Per-thread buffers of searchLengths, one entry per height step.
struct Scratch
{
    std::vector<std::uint32_t> candidates; // height steps the filter let through
    std::vector<unsigned char> passed;
    std::vector<float> hypotenuse; // in holes
    // Triangles per length in this thread's last chunk: the next chunk's
    // lengths are close by, so its rows get their room at once rather than
    // by doubling and copying.
    double rowsPerLength = 0;
};

// The triangles of lengths [begin, end) (counted in length steps), in the
// order they are found, before repeated angles are left out.
void searchLengths(const Plan &plan, long long begin, long long end, Scratch &scratch,
    std::vector<TriangleRow> &rows, const std::atomic<bool> *cancel)
{
    const std::size_t heightCount = plan.heightCount;
    scratch.candidates.resize(candidateRoom(heightCount));
    scratch.passed.resize(heightCount);
    scratch.hypotenuse.resize(heightCount);
    std::uint32_t *candidates = scratch.candidates.data();
    const FilterVariant variant = widestFilterVariant();
    const double modulus = plan.modulus;
    const double inverseModulus = 1.0 / plan.modulus;
    const double pitchSquared = modulus * modulus;

    for (long long i = begin; i < end; ++i) {
        if (cancel && cancel->load(std::memory_order_relaxed))
            return;
        const long long l = plan.firstLength + i * plan.e;
        const float t = float(l * 0.5 * Units::pitch);
        const double lengthSquared = double(t) * double(t);

        std::size_t candidateCount = 0;
        if (plan.exactFilter) {
            candidateCount = nearWholeCandidates(variant, plan.heightSquaredInPitches.data(),
                heightCount, float(lengthSquared / pitchSquared), candidates);
        } else if (plan.tolerance && !plan.everyHypotenusePasses) {
            candidateCount = withinToleranceCandidates(variant, plan.heightSquared.data(),
                heightCount, lengthSquared, modulus, plan.tolLDU, candidates);
        } else {
            for (; candidateCount < heightCount; ++candidateCount)
                candidates[candidateCount] = std::uint32_t(candidateCount);
        }

        // The exact test, its own loop so that the candidates do not wait
        // for each other.
        for (std::size_t c = 0; c < candidateCount; ++c) {
            const std::size_t k = candidates[c];
            const double hyp = std::sqrt(plan.heightSquared[k] + lengthSquared);
            if (!plan.tolerance) {
                // fmodf(hypF, modulus) == 0: the nearest multiple of the
                // pitch, worked out in double, is hypF itself.
                const float hypF = float(hyp);
                const double pitches = double(hypF) * inverseModulus;
                const double nearest = (pitches + roundingMagic) - roundingMagic;
                scratch.passed[c] = double(hypF) == nearest * modulus;
                scratch.hypotenuse[c] = hypF / Units::pitch;
            } else {
                scratch.passed[c] =
                    plan.everyHypotenusePasses || std::fmod(hyp, modulus) < plan.tolLDU;
                scratch.hypotenuse[c] = float(hyp / Units::pitch);
            }
        }

        const float length = float(l * 0.5);
        for (std::size_t c = 0; c < candidateCount; ++c) {
            if (!scratch.passed[c])
                continue;
            const std::size_t k = candidates[c];
            const float angle = float(std::atan(plan.heightF[k] / double(t)));
            rows.push_back({ length, plan.heightValue[k], scratch.hypotenuse[c], angle });
        }
    }
}

// How many threads a search of this many length-height pairs is worth.
unsigned threadsFor(double work)
{
    // Below this much work per thread a thread costs more than it saves.
    constexpr double workPerThread = 1 << 18;
    if (work < 2 * workPerThread)
        return 1;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return unsigned(std::min<double>(cores, work / workPerThread));
}

// All triangles in the order they are found, as consecutive chunks of
// lengths.
Chunks searchAll(const Plan &plan, unsigned threads, const std::atomic<bool> *cancel)
{
    const long long lengthCount = plan.lengthCount;
    // Many small chunks: a slow one does not hold up the rest, and their
    // memory comes from the heap rather than fresh pages.
    const long long chunkCount =
        threads == 1 ? 1 : std::min<long long>(lengthCount, 64LL * threads);
    Chunks chunks(static_cast<std::size_t>(chunkCount));
    std::atomic<long long> next { 0 };
    runParallel(threads, [&](unsigned) {
        Scratch scratch;
        for (long long c = next++; c < chunkCount; c = next++) {
            const long long begin = lengthCount * c / chunkCount;
            const long long end = lengthCount * (c + 1) / chunkCount;
            std::vector<TriangleRow> &rows = chunks[std::size_t(c)];
            rows.reserve(std::size_t(scratch.rowsPerLength * double(end - begin) * 1.25));
            searchLengths(plan, begin, end, scratch, rows, cancel);
            scratch.rowsPerLength = double(rows.size()) / double(std::max(1LL, end - begin));
        }
    });
    return chunks;
}

} // namespace

std::vector<TriangleRow> findTriangles(
    const SearchOptions &options, const std::atomic<bool> *cancel)
{
    const Plan plan = makePlan(options);
    if (plan.heightCount == 0)
        return {};
    const unsigned threads = threadsFor(double(plan.lengthCount) * double(plan.heightCount));
    const Chunks found = searchAll(plan, threads, cancel);
    if (cancel && cancel->load())
        return {};

    // The table puts a new row ahead of rows with an equal angle, so among
    // equal angles the one found last comes first: sort the rows fed in
    // reverse. Without multiples only the first found of each angle is
    // kept: sort them as found and keep the head of each run.
    std::vector<TriangleRow> rows = sortByAngle(found, options.multiples, threads);
    if (!options.multiples) {
        auto repeat = [](const TriangleRow &a, const TriangleRow &b) {
            return angleBits(a) == angleBits(b);
        };
        rows.erase(std::unique(rows.begin(), rows.end(), repeat), rows.end());
    }
    return rows;
}

} // namespace Trigonix
