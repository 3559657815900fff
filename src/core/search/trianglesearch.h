#pragma once

// The search behind Calculate, free of widgets: options in, rows out. The
// window reads its fields with searchOptionsFromFields(), runs
// findTriangles() and shows the rows in the order they come.

#include "core/search/searchoptions.h"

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
// angles the one found last first. The maxima are meant to fit the window's
// four-character fields; larger ones cost time and memory in proportion.
std::vector<TriangleRow> findTriangles(const SearchOptions &options);

} // namespace Trigonix
