/*
 * Estimates a search's yield as its grid size times the share of hypotenuses the tolerance lets
 * through, capped at one.
 */
#include "core/search/searchsize.h"

#include "core/geometry/units.h"

#include <algorithm>

namespace Trigonix {

double estimatedPassingTriangles(const SearchOptions &options)
{
    if (!options.tolerance)
        return 0;
    const double tolLdu = options.tolerancePercent / 100 * Units::holeDiameter;
    if (!(tolLdu > 0)) // NaN included
        return 0;

    const double e = options.halfOffsets ? 1 : 2;
    const SearchGrid grid = searchGrid(options);
    // Multiplying in double keeps large grids from overflowing an integer.
    return double(grid.lengths) * double(grid.heights)
        * std::min(1.0, tolLdu / (Units::halfPitch * e));
}

} // namespace Trigonix
