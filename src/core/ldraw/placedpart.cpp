// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ldraw/placedpart.h"

#include "core/ldraw/ldrawtext.h"

namespace Trigonix {

// Puts a part into its model, as a line of text and by carrying points of its own frame through
// its matrix and origin.
QString PlacedPart::line() const
{
    return ldrawPartLine(colour, x, y, z, matrix, fileName());
}

Vec3 PlacedPart::point(const Vec3 &own) const
{
    // Row by row: m[0] to m[2] make x; the origin is added after turning.
    const Matrix3 &m = matrix;
    return { x + m[0] * own.x + m[1] * own.y + m[2] * own.z,
        y + m[3] * own.x + m[4] * own.y + m[5] * own.z,
        z + m[6] * own.x + m[7] * own.y + m[8] * own.z };
}

} // namespace Trigonix
