#pragma once

// The selected triangle as an LDraw model: the drawing's figures become real
// technic parts at the same places, in LDU with LDraw's own axes (x to the
// right and y downward as in the drawing, z across the bricks), pinned where
// the legs meet.

#include "core/search/shownrow.h"

#include <QString>

namespace Trigonix {

// Standard LDraw colour codes: one per leg, and the pins in their usual
// colours (the 2-long friction pin black, the 3-long one blue).
namespace LDrawColour {
constexpr int base = 71; // light bluish grey
constexpr int height = 4; // red
constexpr int hypotenuse = 14; // yellow
constexpr int pin = 0; // black
constexpr int longPin = 1; // blue
} // namespace LDrawColour

// The text of an .ldr file named fileName for the row as the table shows it:
// header, then the base, the vertical leg, the hypotenuse and the pins, one
// building step each.
QString ldrawModel(const ShownRow &row, const QString &fileName);

} // namespace Trigonix
