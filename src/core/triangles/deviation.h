// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Trigonix {

// How far a hypotenuse (in holes) lies above the whole or half hole below
// it, in micrometres; 0 for a whole or half number of holes. This is the
// value the readout shows, before it is formatted.
double deviationMicrometres(float hypotenuseHoles);

} // namespace Trigonix
