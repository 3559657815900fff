// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Trigonix {

// The triangle the drawing is made from, as selecting a result row reads it
// back: length in holes, height in bricks (holes when studless), hypotenuse
// in holes, angle in radians.
struct TriangleValues
{
    float length;
    float height;
    float hypotenuse;
    float angle;
    bool studless;
    // Shown and built turned a quarter clockwise about the first hole: the
    // height leg lies along the horizontal, the base stands up from the
    // right angle, and the row's other acute angle lies against the
    // horizontal.
    bool turned = false;
};

} // namespace Trigonix
