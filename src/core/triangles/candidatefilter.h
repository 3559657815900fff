// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The search's filters: for one length, the heights whose hypotenuse may
// pass. They never miss one; the exact test sorts out the rest. They are
// the bulk of a search's work, so on x86-64 they come in AVX-512 and AVX2
// besides the plain loop, and the widest the processor runs is taken. Every
// variant does the same IEEE operations and finds the same heights.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Trigonix {

enum class FilterVariant { Plain, Avx2, Avx512 };

// The variants this processor runs, the widest last.
std::vector<FilterVariant> filterVariants();
FilterVariant widestFilterVariant();

// The filters read the heights' squares in whole vectors: up to this many,
// the ones past the last height repeating it.
constexpr std::size_t paddedHeightCount(std::size_t heights)
{
    return (heights + 63) / 64 * 64;
}

// Room the filters need for the heights they find: a whole vector may be
// stored past the last.
constexpr std::size_t candidateRoom(std::size_t heights)
{
    return paddedHeightCount(heights) + 16;
}

// Hypotenuses near a whole number of pitches, in single precision; squares
// in pitches², so the root comes out in pitches. Writes the steps of the
// heights found, lowest first, and returns how many.
std::size_t nearWholeCandidates(FilterVariant variant, const float *heightSquared,
    std::size_t count, float lengthSquared, std::uint32_t *candidates);

// Hypotenuses whose remainder from a multiple of the pitch is below a
// tolerance smaller than one pitch; squares in LDU².
std::size_t withinToleranceCandidates(FilterVariant variant, const double *heightSquared,
    std::size_t count, double lengthSquared, double modulus, double tolLDU,
    std::uint32_t *candidates);

} // namespace Trigonix
