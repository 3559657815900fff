// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The search's test for one length and height at a time, for code that
// looks at a few points of the grid rather than all of them (the angle
// finder). It rounds exactly where the search rounds: a triangle it passes
// is the row the search lists for that length and height.

#include "core/geometry/units.h"
#include "core/triangles/trianglesearch.h"

#include <optional>

namespace Trigonix {

class TriangleGrid
{
public:
    explicit TriangleGrid(const SearchOptions &options);

    // The grid's points are numbered from 0: length i is 2 + i * e half
    // holes, height k is h0 + k * step height steps (plates, or half holes
    // when studless).
    long long lengthCount() const { return lengths; }
    long long heightCount() const { return heights; }

    // The legs in LDU, as the search works them out.
    double lengthLdu(long long i) const
    {
        return double(Units::halfPitch) * double(lengthHalfHoles(i));
    }
    double heightLdu(long long k) const;
    // LDU from one height (length) index to the next.
    double heightPitchLdu() const { return double(heightStep) * unit / h0; }
    double lengthPitchLdu() const { return double(Units::halfPitch) * double(e); }

    // The row the search lists for this point, if its hypotenuse passes.
    std::optional<TriangleRow> triangle(long long i, long long k) const;

    // How far the hypotenuse lies above a whole number of pitches, in LDU,
    // as the tolerance test measures it.
    double hypotenuseExcessLdu(long long i, long long k) const;

    // The row's other acute angle, between the height leg and the
    // hypotenuse, in radians: what the search would list for the triangle
    // turned a quarter, its legs swapped, rounded the same way.
    float turnedAngle(long long i, long long k) const;

    // Height steps of index k: plates, or half holes when studless.
    long long heightSteps(long long k) const { return h0 + k * heightStep; }
    long long lengthHalfHoles(long long i) const { return 2 + i * e; }

private:
    long long e = 2;
    long long h0 = 3;
    long long heightStep = 1;
    int unit = Units::brickHeight;
    int modulus = Units::pitch;
    bool tolerance = false;
    double tolLDU = 0;
    long long lengths = 0;
    long long heights = 0;
};

} // namespace Trigonix
