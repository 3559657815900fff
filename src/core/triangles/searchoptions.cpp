// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/triangles/searchoptions.h"

#include "core/geometry/units.h"
#include "core/input/numberreader.h"

#include <QString>

namespace Trigonix {

// Turns field texts into options, and options into the grid that the search, TriangleGrid and the
// size checks share. Nothing is refused here: a maximum that cannot be read becomes 0, which ends
// in an empty grid. The default maxima are read back from the same grid.
SearchOptions searchOptionsFromFields(const QString &lengthText, const QString &heightText,
    const QString &toleranceText, bool halfOffsets, bool multiples, bool studless, bool tolerance)
{
    SearchOptions options;
    if (!lengthText.isEmpty())
        options.maxLength = wholeNumber(lengthText).value_or(0);
    if (!heightText.isEmpty())
        options.maxHeight = wholeNumber(heightText).value_or(0);
    options.halfOffsets = halfOffsets;
    options.multiples = multiples;
    options.studless = studless;
    options.tolerance = tolerance;
    options.tolerancePercent = decimalNumber(toleranceText, DecimalSeparators::Point).value_or(0);
    return options;
}

double toleranceLdu(const SearchOptions &options)
{
    // A negative percentage or a NaN passes through, so callers compare with !(x > 0).
    return options.tolerancePercent / 100 * Units::holeDiameter;
}

SearchGrid searchGrid(const SearchOptions &options)
{
    SearchGrid grid;
    grid.lengthStep = options.halfOffsets ? 1 : 2;
    grid.firstHeight = options.studless ? 2 : 3;
    grid.heightStep = options.studless ? grid.lengthStep : 1;

    // Both bounds exclusive; the last length is the maximum, and so is the
    // last height.
    const long long lengthBound =
        options.maxLength ? 2LL * *options.maxLength + 1 : defaultLengthBound;
    const long long heightBound = options.maxHeight
        ? static_cast<long long>(grid.firstHeight) * *options.maxHeight + 1
        : defaultHeightBound;
    const long long e = grid.lengthStep;
    // Rounds up, as the bound is exclusive: a maximum of 5 holes gives bound 11 and (11 - 2 + 1) /
    // 2 = 5 lengths, 2 to 10 half holes. The guard keeps a negative maximum from giving a negative
    // count.
    if (lengthBound > 2)
        grid.lengths = (lengthBound - 2 + e - 1) / e;
    if (heightBound > grid.firstHeight)
        grid.heights = (heightBound - grid.firstHeight + grid.heightStep - 1) / grid.heightStep;
    return grid;
}

double defaultMaxLength(bool halfOffsets)
{
    SearchOptions options;
    options.halfOffsets = halfOffsets;
    const SearchGrid grid = searchGrid(options);
    // With whole holes, 14 lengths end at 2 + 13 * 2 = 28 half holes, so 14 holes.
    return (2 + (grid.lengths - 1) * grid.lengthStep) / 2.0;
}

double defaultMaxHeight(bool studless)
{
    SearchOptions options;
    options.studless = studless;
    const SearchGrid grid = searchGrid(options);
    // Half offsets need no parameter: studless heights end at step 30 with either step size.
    return double(grid.firstHeight + (grid.heights - 1) * grid.heightStep) / grid.firstHeight;
}

} // namespace Trigonix
