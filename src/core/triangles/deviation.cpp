// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/triangles/deviation.h"

#include "core/geometry/units.h"

#include <cmath>

namespace Trigonix {

double deviationMicrometres(float x)
{
    // Single precision up to the fraction, as the readout has always shown
    // it: the sixth digit depends on it.
    const float a = std::trunc(x);
    const float remainder = std::fmod(x, a);
    if (remainder == 0.0f || remainder == 0.5f)
        return 0;
    const float fraction = std::fabs(a - x);
    double v = double(fraction) * Units::pitch * Units::micrometresPerLdu;
    constexpr int halfHole = Units::halfPitch * Units::micrometresPerLdu;
    if (v > halfHole) // above half a hole: measure from the half hole
        v -= halfHole;
    return v;
}

} // namespace Trigonix
