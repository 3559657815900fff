// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/triangles/searchsize.h"

#include "core/geometry/units.h"

#include "core/input/searchtext.h"

#include <algorithm>
#include <cmath>

namespace Trigonix {

// Judges a search from its options and grid counts alone, before any triangle is tested: how many
// would pass, whether it is refused, and which field leaves it empty.
double estimatedPassingTriangles(const SearchOptions &options)
{
    if (!options.tolerance)
        return 0;
    const double tolLdu = toleranceLdu(options);
    if (!(tolLdu > 0)) // NaN included
        return 0;

    const SearchGrid grid = searchGrid(options);
    const double pitch = Units::halfPitch * grid.lengthStep;
    // Capped at 1, as a tolerance of a whole pitch passes everything. For 14 lengths, 28 heights
    // and a tenth of the pitch: 392 * 0.1, about 39.
    return double(grid.lengths) * double(grid.heights) * std::min(1.0, tolLdu / pitch);
}

Check searchAllowed(const SearchOptions &options)
{
    // Comes before the size check, where a zero, negative or NaN tolerance would count as 0
    // triangles and pass.
    if (options.tolerance && !(toleranceLdu(options) > smallestToleranceStep)) {
        // The least percentage that passes more, rounded up to two digits.
        const double percent = smallestToleranceStep / Units::holeDiameter * 100;
        // The place value of the second digit: 0.0123 gives 0.001, and rounding up gives 0.013.
        // Rounding down would suggest a percentage that is itself refused.
        const double digit = std::pow(10.0, std::floor(std::log10(percent)) - 1);
        return Check::refused(
            Search::tr("Tolerance too small to matter: use at least %1% or turn it off")
                .arg(std::ceil(percent / digit) * digit, 0, 'g', 2));
    }
    const double passing = estimatedPassingTriangles(options);
    if (passing > maxPassingTriangles) {
        return Check::refused(
            Search::tr("Too many triangles (about %1 million): lower the maxima or the tolerance")
                .arg(std::round(passing / 1e6)));
    }
    return Check::passed();
}

EmptyingInput inputLeavingNothing(const SearchOptions &options)
{
    const SearchGrid grid = searchGrid(options);
    if (grid.lengths == 0)
        return EmptyingInput::MaxLength;
    if (grid.heights == 0)
        return EmptyingInput::MaxHeight;
    if (options.tolerance && !(options.tolerancePercent > 0)) // NaN included
        return EmptyingInput::Tolerance;
    return EmptyingInput::None;
}

} // namespace Trigonix
