// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The units and the fixed measures of technic bricks, in LDU (LDraw units),
// for everything that measures: the search, the readout, the drawing and the
// model files. Plain constants, no Qt.

#include <iterator>

namespace Trigonix::Units {

constexpr double pi = 3.141592653589793;

// Hole to hole along a brick: one stud cell.
constexpr int pitch = 20;
constexpr int halfPitch = pitch / 2;
constexpr int brickHeight = 24;
constexpr int plateHeight = 8; // a third of a brick
constexpr int holeDiameter = 12;
constexpr int micrometresPerLdu = 400;

// The technic bricks with holes between their studs, by length in studs,
// shortest first: every length a row may use, in the drawing and the model.
constexpr int technicBrickLengths[] = { 2, 4, 6, 8, 10, 12, 14, 16 };

// The longest technic brick no longer than studs, or 0 when none fits.
constexpr int longestTechnicBrickUpTo(int studs)
{
    int longest = 0;
    for (int length : technicBrickLengths) {
        if (length <= studs)
            longest = length;
    }
    return longest;
}
constexpr int longestTechnicBrick = technicBrickLengths[std::size(technicBrickLengths) - 1];

// Finer measures of the side views.
constexpr int holeCentreHeight = 14; // above the body's bottom edge
constexpr int holeRimDiameter = 16;
constexpr int studWidth = 12;
constexpr int studHeight = 4;
constexpr int studInset = 4; // from the left edge of its cell

// Where a figure's holes lie, along its unturned body from its reference
// point (the bottom-left corner): a brick has its holes between its studs,
// i = 1 ... n - 1; an offset brick under its studs, k = 0 ... n - 1.
constexpr int brickHoleX(int i)
{
    return pitch * i;
}
constexpr int offsetBrickHoleX(int k)
{
    return halfPitch + pitch * k;
}

// The rotated figures turn about the first hole of a brick placed at (0, 0);
// the hypotenuse starts there.
constexpr int pivotX = brickHoleX(1);
constexpr int pivotY = -holeCentreHeight;

} // namespace Trigonix::Units
