// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The limits of every number a person types, in one place: the window's
// fields and the dialogs' (their lengths in characters too), the finder and
// the command line read them here.

#include "core/input/numberreader.h"

#include <limits>

namespace Trigonix::Limits {

// The largest length and height a search takes, in holes or bricks.
constexpr int largestMaximum = 9999;
constexpr WholeField maximum { 1, largestMaximum };

// Characters the fields hold: four digits for a maximum, five for a
// tolerance such as 12.25, twelve for an angle such as 33.6900675259.
constexpr int maximumFieldChars = 4;
constexpr int toleranceFieldChars = 5;
constexpr int angleFieldChars = 12;
static_assert(largestMaximum == 9999 && maximumFieldChars == 4,
    "a maximum field holds every maximum a search takes, and no more");

constexpr double noBound = std::numeric_limits<double>::infinity();

// A percentage of a hole diameter above 0.
constexpr DecimalField tolerance { DecimalField::Kind::Tolerance, 0, noBound };
// A number above 0 on the command line, which names its option itself.
constexpr DecimalField positive { DecimalField::Kind::Number, 0, noBound };

// The angle a triangle's finder looks for, and a brace's between its beams.
constexpr DecimalField triangleAngle { DecimalField::Kind::Angle, 0, 90 };
constexpr DecimalField braceAngle { DecimalField::Kind::Angle, 0, 180 };

} // namespace Trigonix::Limits
