// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/triangles/gridtriangle.h"

#include "core/geometry/units.h"

#include <cmath>

namespace Trigonix {

// Works out single points of the search's grid from their indexes, with the same roundings to
// float that the search makes. The constructor takes steps, counts, unit and modulus from the
// options once; after that nothing changes, and the indexes are not checked against the counts.
TriangleGrid::TriangleGrid(const SearchOptions &options)
    : unit(options.studless ? Units::pitch : Units::brickHeight)
    , tolerance(options.tolerance)
    , tolLDU(options.tolerance ? toleranceLdu(options) : 0)
{
    const SearchGrid grid = searchGrid(options);
    e = grid.lengthStep;
    h0 = grid.firstHeight;
    heightStep = grid.heightStep;
    modulus = int(Units::halfPitch * e);
    lengths = grid.lengths;
    heights = grid.heights;
}

double TriangleGrid::heightLdu(long long k) const
{
    // Divide first, then multiply, as makePlan() does; another order could round differently.
    const double q = double(heightSteps(k)) / h0;
    return q * unit;
}

std::optional<TriangleRow> TriangleGrid::triangle(long long i, long long k) const
{
    // The length is rounded to float before it is squared, while the height stays double until the
    // angle needs it.
    const float t = float(lengthLdu(i));
    const double q = double(heightSteps(k)) / h0;
    const double heightLDU = q * unit;
    const double hyp = std::sqrt(heightLDU * heightLDU + double(t) * double(t));

    float hypotenuse;
    if (!tolerance) {
        const float hypF = float(hyp);
        if (std::fmod(hypF, float(modulus)) != 0)
            return std::nullopt;
        hypotenuse = hypF / Units::pitch;
    } else {
        // One-sided: a hypotenuse just short of a multiple leaves nearly the whole modulus and
        // fails. The negated comparison also turns away a NaN.
        if (!(std::fmod(hyp, double(modulus)) < tolLDU))
            return std::nullopt;
        hypotenuse = float(hyp / Units::pitch);
    }
    const float heightF = float(heightLDU);
    const float angle = float(std::atan(double(heightF) / double(t)));
    return TriangleRow { float(lengthHalfHoles(i) * 0.5), float(q), hypotenuse, angle };
}

float TriangleGrid::turnedAngle(long long i, long long k) const
{
    // Both legs are rounded as in triangle(); subtracting its angle from a right angle could
    // differ in the last bit.
    const float t = float(lengthLdu(i));
    const float heightF = float(heightLdu(k));
    return float(std::atan(double(t) / double(heightF)));
}

double TriangleGrid::hypotenuseExcessLdu(long long i, long long k) const
{
    const float t = float(lengthLdu(i));
    const double heightLDU = heightLdu(k);
    const double hyp = std::sqrt(heightLDU * heightLDU + double(t) * double(t));
    return std::fmod(hyp, double(modulus));
}

} // namespace Trigonix
