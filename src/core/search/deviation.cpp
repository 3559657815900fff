#include "core/search/deviation.h"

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
    double v = double(fraction) * 20 * 400; // 20 LDU per hole, 400 um per LDU
    if (v > 4000) // above half a hole: measure from the half hole
        v -= 4000;
    return v;
}

} // namespace Trigonix
