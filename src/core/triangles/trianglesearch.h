// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The triangle search: options in (searchOptionsFromFields() reads them
// from typed texts), rows out in the order a list shows them.

#include "core/triangles/searchoptions.h"

#include <atomic>
#include <vector>

namespace Trigonix {

// One triangle as the table lists it: length in holes, height in bricks
// (holes when studless), hypotenuse in holes, angle in radians.
struct TriangleRow
{
    float length;
    float height;
    float hypotenuse;
    float angle;
};

// The triangles in the table's order: ascending angle, and among equal
// angles the one found last first. The maxima are meant to be at most
// Limits::largestMaximum; larger ones cost time and memory in proportion.
// Setting cancel, from any thread, ends the search early with no rows; it is
// looked at once per length, so a search ends within a few milliseconds.
std::vector<TriangleRow> findTriangles(
    const SearchOptions &options, const std::atomic<bool> *cancel = nullptr);

} // namespace Trigonix
