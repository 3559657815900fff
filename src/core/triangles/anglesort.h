// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The parallel stable sort that puts the triangles found into the table's
// order.

#include "core/triangles/trianglesearch.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace Trigonix {

// Triangles in the order they are found, as consecutive chunks of lengths.
using Chunks = std::vector<std::vector<TriangleRow>>;

// Angles are positive, so their bit patterns order like their values; the
// table's key angle / pi * 180 orders them the same way, since it is
// strictly increasing over the floats.
inline std::uint32_t angleBits(const TriangleRow &row)
{
    std::uint32_t bits;
    std::memcpy(&bits, &row.angle, sizeof bits);
    return bits;
}

// All rows of the chunks sorted by angle, in parts at once. Stable: rows of
// equal angle keep the order they are read in, which is the order found or,
// backwards, last found first.
std::vector<TriangleRow> sortByAngle(const Chunks &chunks, bool backwards, unsigned parts);

} // namespace Trigonix
