#pragma once

// The search behind Calculate, free of widgets: options in, rows out. The
// window reads its fields with searchOptionsFromFields(), runs
// findTriangles() and shows the rows in the order they come.

#include <optional>
#include <vector>

class QString;

namespace Trigonix {

struct SearchOptions
{
    std::optional<int> maxLength; // holes; absent means the default range
    std::optional<int> maxHeight; // bricks, or holes when studless
    bool halfOffsets = false;
    bool multiples = false;
    bool studless = false;
    bool tolerance = false;
    double tolerancePercent = 0; // of a hole diameter
};

// One triangle as the table lists it: length in holes, height in bricks
// (holes when studless), hypotenuse in holes, angle in radians.
struct TriangleRow
{
    float length;
    float height;
    float hypotenuse;
    float angle;
};

// Reads the fields the way the window does: an empty text leaves a maximum
// absent, any other text (blanks too) is read with QString::toInt, and
// what does not read as a number counts as 0. The tolerance is read with
// QString::toDouble, always with a decimal point.
SearchOptions searchOptionsFromFields(const QString &lengthText, const QString &heightText,
    const QString &toleranceText, bool halfOffsets, bool multiples, bool studless, bool tolerance);

// How many lengths and heights a search tries: it tests one triangle for
// each pair.
struct SearchGrid
{
    long long lengths = 0;
    long long heights = 0;
};
SearchGrid searchGrid(const SearchOptions &options);

// The triangles in the table's order: ascending angle, and among equal
// angles the one found last first. The maxima are meant to fit the window's
// four-character fields; larger ones cost time and memory in proportion.
std::vector<TriangleRow> findTriangles(const SearchOptions &options);

} // namespace Trigonix
