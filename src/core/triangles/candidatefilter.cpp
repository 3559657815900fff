// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/triangles/candidatefilter.h"

#include <array>

#include <cmath>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#define TRIGONIX_X86_VARIANTS 1
#include <immintrin.h>
#endif

namespace Trigonix {

namespace {

// Adding and subtracting 1.5 * 2^52 (1.5 * 2^23) rounds a double below 2^51
// (a float below 2^22) to the nearest integer without a library call.
constexpr double roundingMagic = 0x1.8p52;
constexpr float roundingMagicF = 0x1.8p23f;

// How close to a whole number of pitches a hypotenuse must come to have a
// chance in the exact test. The float hypotenuse equals a multiple c only
// when the double one lies within half a float step of c, that is within
// c * 2^-24 (u). Worked in single precision, the scaled squares, their sum
// and the root add 2u of rounding, 3u in all: 4u is safe. That needs a
// nearest multiple that is unambiguous (3u of 2^21 pitches stays below half
// a pitch): the search sends longer hypotenuses to the exact test unfiltered.
constexpr float nearWindow = 0x1p-22f;

// The approximate remainder in the tolerance filter is off by far less.
constexpr double remainderSlack = 1e-9;

// Each condition is the sign of a difference, in every variant: a vector's
// sign bits are its mask, and the plain loop reads the same bit.
inline std::uint64_t isNegative(double x)
{
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits >> 63;
}

inline std::uint64_t isNegative(float x)
{
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits >> 31;
}

inline std::uint64_t nearWholeBit(float heightSquared, float lengthSquared)
{
    const float pitches = std::sqrt(heightSquared + lengthSquared);
    const float nearest = (pitches + roundingMagicF) - roundingMagicF;
    return isNegative(std::fabs(pitches - nearest) - pitches * nearWindow);
}

// The remainder from the nearest multiple lies within half a pitch; a
// negative one is the fmod remainder less a pitch.
struct ToleranceBounds
{
    ToleranceBounds(double pitch, double tolLDU)
        : modulus(pitch)
        , inverseModulus(1.0 / pitch)
        , above(tolLDU + remainderSlack)
        , below(tolLDU - pitch + remainderSlack)
    {
    }
    double modulus;
    double inverseModulus;
    double above;
    double below;
};

inline std::uint64_t withinToleranceBit(
    double heightSquared, double lengthSquared, const ToleranceBounds &bounds)
{
    const double hyp = std::sqrt(heightSquared + lengthSquared);
    const double pitches = hyp * bounds.inverseModulus;
    const double nearest = (pitches + roundingMagic) - roundingMagic;
    const double remainder = hyp - nearest * bounds.modulus;
    const std::uint64_t justAbove =
        (1 - isNegative(remainder + remainderSlack)) & isNegative(remainder - bounds.above);
    return justAbove | isNegative(remainder - bounds.below);
}

// Indices are written in order, so those of the padding are last.
std::size_t dropPadding(std::size_t found, std::size_t count, const std::uint32_t *candidates)
{
    while (found > 0 && candidates[found - 1] >= count)
        --found;
    return found;
}

// Branch-free: every step is written, the next overwrites it unless it
// passed.
std::size_t nearWholePlain(
    const float *heightSquared, std::size_t count, float lengthSquared, std::uint32_t *candidates)
{
    std::size_t found = 0;
    for (std::size_t k = 0; k < count; ++k) {
        candidates[found] = std::uint32_t(k);
        found += nearWholeBit(heightSquared[k], lengthSquared);
    }
    return found;
}

std::size_t withinTolerancePlain(const double *heightSquared, std::size_t count,
    double lengthSquared, const ToleranceBounds &bounds, std::uint32_t *candidates)
{
    std::size_t found = 0;
    for (std::size_t k = 0; k < count; ++k) {
        candidates[found] = std::uint32_t(k);
        found += withinToleranceBit(heightSquared[k], lengthSquared, bounds);
    }
    return found;
}

#ifdef TRIGONIX_X86_VARIANTS

// For each 8-bit mask, the lanes it has set, lowest first: AVX2 has no
// compress, so a permute by this table packs the lanes found.
struct LaneTable
{
    alignas(32) std::uint32_t lanes[256][8] {};
    constexpr LaneTable()
    {
        for (unsigned mask = 0; mask < 256; ++mask) {
            unsigned next = 0;
            for (unsigned lane = 0; lane < 8; ++lane) {
                if (mask & (1u << lane))
                    lanes[mask][next++] = lane;
            }
        }
    }
};
constexpr LaneTable laneTable;

__attribute__((target("avx2,popcnt"))) inline std::size_t packLanes(
    unsigned mask, __m256i steps, std::uint32_t *out)
{
    const __m256i order =
        _mm256_load_si256(reinterpret_cast<const __m256i *>(laneTable.lanes[mask]));
    _mm256_storeu_si256(
        reinterpret_cast<__m256i *>(out), _mm256_permutevar8x32_epi32(steps, order));
    return std::size_t(__builtin_popcount(mask));
}

__attribute__((target("avx2,popcnt"))) std::size_t nearWholeAvx2(
    const float *heightSquared, std::size_t count, float lengthSquared, std::uint32_t *candidates)
{
    const __m256 length = _mm256_set1_ps(lengthSquared);
    const __m256 magic = _mm256_set1_ps(roundingMagicF);
    const __m256 window = _mm256_set1_ps(nearWindow);
    const __m256 magnitude = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
    const __m256i eight = _mm256_set1_epi32(8);
    __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    std::size_t found = 0;
    for (std::size_t k = 0; k < paddedHeightCount(count); k += 8) {
        const __m256 squares = _mm256_loadu_ps(heightSquared + k);
        const __m256 pitches = _mm256_sqrt_ps(_mm256_add_ps(squares, length));
        const __m256 nearest = _mm256_sub_ps(_mm256_add_ps(pitches, magic), magic);
        const __m256 off = _mm256_and_ps(_mm256_sub_ps(pitches, nearest), magnitude);
        const __m256 margin = _mm256_sub_ps(off, _mm256_mul_ps(pitches, window));
        found += packLanes(unsigned(_mm256_movemask_ps(margin)), steps, candidates + found);
        steps = _mm256_add_epi32(steps, eight);
    }
    return dropPadding(found, count, candidates);
}

__attribute__((target("avx2,popcnt"))) std::size_t withinToleranceAvx2(const double *heightSquared,
    std::size_t count, double lengthSquared, const ToleranceBounds &bounds,
    std::uint32_t *candidates)
{
    const __m256d length = _mm256_set1_pd(lengthSquared);
    const __m256d magic = _mm256_set1_pd(roundingMagic);
    const __m256d modulus = _mm256_set1_pd(bounds.modulus);
    const __m256d inverse = _mm256_set1_pd(bounds.inverseModulus);
    const __m256d slack = _mm256_set1_pd(remainderSlack);
    const __m256d above = _mm256_set1_pd(bounds.above);
    const __m256d below = _mm256_set1_pd(bounds.below);
    auto passing = [&](const double *squaresAt) __attribute__((target("avx2")))
    {
        const __m256d hyp = _mm256_sqrt_pd(_mm256_add_pd(_mm256_loadu_pd(squaresAt), length));
        const __m256d pitches = _mm256_mul_pd(hyp, inverse);
        const __m256d nearest = _mm256_sub_pd(_mm256_add_pd(pitches, magic), magic);
        const __m256d remainder = _mm256_sub_pd(hyp, _mm256_mul_pd(nearest, modulus));
        const unsigned notBelowZero =
            ~unsigned(_mm256_movemask_pd(_mm256_add_pd(remainder, slack)));
        const unsigned underAbove = unsigned(_mm256_movemask_pd(_mm256_sub_pd(remainder, above)));
        const unsigned underBelow = unsigned(_mm256_movemask_pd(_mm256_sub_pd(remainder, below)));
        return ((notBelowZero & underAbove) | underBelow) & 0xfu;
    };
    const __m256i eight = _mm256_set1_epi32(8);
    __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    std::size_t found = 0;
    for (std::size_t k = 0; k < paddedHeightCount(count); k += 8) {
        const unsigned mask = passing(heightSquared + k) | passing(heightSquared + k + 4) << 4;
        found += packLanes(mask, steps, candidates + found);
        steps = _mm256_add_epi32(steps, eight);
    }
    return dropPadding(found, count, candidates);
}

// AVX-512 compresses the lanes found itself. The masked roots: the plain
// ones leave GCC 12 warning about its own undefined fill.
__attribute__((target("avx512f,popcnt"))) std::size_t nearWholeAvx512(
    const float *heightSquared, std::size_t count, float lengthSquared, std::uint32_t *candidates)
{
    const __m512 length = _mm512_set1_ps(lengthSquared);
    const __m512 magic = _mm512_set1_ps(roundingMagicF);
    const __m512 window = _mm512_set1_ps(nearWindow);
    const __m512i magnitude = _mm512_set1_epi32(0x7fffffff);
    const __m512i sign = _mm512_set1_epi32(int(0x80000000u));
    const __mmask16 everyLane = 0xffff;
    const __m512i sixteen = _mm512_set1_epi32(16);
    __m512i steps = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    std::size_t found = 0;
    for (std::size_t k = 0; k < paddedHeightCount(count); k += 16) {
        const __m512 squares = _mm512_loadu_ps(heightSquared + k);
        const __m512 pitches = _mm512_maskz_sqrt_ps(everyLane, _mm512_add_ps(squares, length));
        const __m512 nearest = _mm512_sub_ps(_mm512_add_ps(pitches, magic), magic);
        const __m512 off = _mm512_castsi512_ps(
            _mm512_and_si512(_mm512_castps_si512(_mm512_sub_ps(pitches, nearest)), magnitude));
        const __m512 margin = _mm512_sub_ps(off, _mm512_mul_ps(pitches, window));
        const __mmask16 mask = _mm512_test_epi32_mask(_mm512_castps_si512(margin), sign);
        _mm512_storeu_si512(candidates + found, _mm512_maskz_compress_epi32(mask, steps));
        found += std::size_t(__builtin_popcount(mask));
        steps = _mm512_add_epi32(steps, sixteen);
    }
    return dropPadding(found, count, candidates);
}

__attribute__((target("avx512f,popcnt"))) std::size_t withinToleranceAvx512(
    const double *heightSquared, std::size_t count, double lengthSquared,
    const ToleranceBounds &bounds, std::uint32_t *candidates)
{
    const __m512d length = _mm512_set1_pd(lengthSquared);
    const __m512d magic = _mm512_set1_pd(roundingMagic);
    const __m512d modulus = _mm512_set1_pd(bounds.modulus);
    const __m512d inverse = _mm512_set1_pd(bounds.inverseModulus);
    const __m512d slack = _mm512_set1_pd(remainderSlack);
    const __m512d above = _mm512_set1_pd(bounds.above);
    const __m512d below = _mm512_set1_pd(bounds.below);
    const __m512i sign = _mm512_set1_epi64(std::int64_t(0x8000000000000000u));
    const __mmask8 everyLane = 0xff;
    auto negative = [sign](__m512d x) __attribute__((target("avx512f")))
    {
        return unsigned(_mm512_test_epi64_mask(_mm512_castpd_si512(x), sign));
    };
    const __m512i eight = _mm512_set1_epi32(8);
    __m512i steps = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 0, 0, 0, 0, 0);
    std::size_t found = 0;
    for (std::size_t k = 0; k < paddedHeightCount(count); k += 8) {
        const __m512d squares = _mm512_loadu_pd(heightSquared + k);
        const __m512d hyp = _mm512_maskz_sqrt_pd(everyLane, _mm512_add_pd(squares, length));
        const __m512d pitches = _mm512_mul_pd(hyp, inverse);
        const __m512d nearest = _mm512_sub_pd(_mm512_add_pd(pitches, magic), magic);
        const __m512d remainder = _mm512_sub_pd(hyp, _mm512_mul_pd(nearest, modulus));
        const unsigned notBelowZero = ~negative(_mm512_add_pd(remainder, slack));
        const unsigned underAbove = negative(_mm512_sub_pd(remainder, above));
        const unsigned underBelow = negative(_mm512_sub_pd(remainder, below));
        const __mmask16 mask = __mmask16(((notBelowZero & underAbove) | underBelow) & 0xffu);
        _mm512_storeu_si512(candidates + found, _mm512_maskz_compress_epi32(mask, steps));
        found += std::size_t(__builtin_popcount(mask));
        steps = _mm512_add_epi32(steps, eight);
    }
    return dropPadding(found, count, candidates);
}

#endif

} // namespace

std::vector<FilterVariant> filterVariants()
{
    std::vector<FilterVariant> variants { FilterVariant::Plain };
#ifdef TRIGONIX_X86_VARIANTS
    if (__builtin_cpu_supports("popcnt") && __builtin_cpu_supports("avx2"))
        variants.push_back(FilterVariant::Avx2);
    if (__builtin_cpu_supports("popcnt") && __builtin_cpu_supports("avx512f"))
        variants.push_back(FilterVariant::Avx512);
#endif
    return variants;
}

FilterVariant widestFilterVariant()
{
    static const FilterVariant widest = filterVariants().back();
    return widest;
}

std::size_t nearWholeCandidates(FilterVariant variant, const float *heightSquared,
    std::size_t count, float lengthSquared, std::uint32_t *candidates)
{
    switch (variant) {
#ifdef TRIGONIX_X86_VARIANTS
    case FilterVariant::Avx512:
        return nearWholeAvx512(heightSquared, count, lengthSquared, candidates);
    case FilterVariant::Avx2:
        return nearWholeAvx2(heightSquared, count, lengthSquared, candidates);
#endif
    default:
        return nearWholePlain(heightSquared, count, lengthSquared, candidates);
    }
}

std::size_t withinToleranceCandidates(FilterVariant variant, const double *heightSquared,
    std::size_t count, double lengthSquared, double modulus, double tolLDU,
    std::uint32_t *candidates)
{
    const ToleranceBounds bounds(modulus, tolLDU);
    switch (variant) {
#ifdef TRIGONIX_X86_VARIANTS
    case FilterVariant::Avx512:
        return withinToleranceAvx512(heightSquared, count, lengthSquared, bounds, candidates);
    case FilterVariant::Avx2:
        return withinToleranceAvx2(heightSquared, count, lengthSquared, bounds, candidates);
#endif
    default:
        return withinTolerancePlain(heightSquared, count, lengthSquared, bounds, candidates);
    }
}

} // namespace Trigonix
