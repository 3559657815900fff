// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The straight thick liftarms (studless beams) a brace is built from, and
// the pins that join them, with the measures a model needs: where each
// part's holes lie in its own LDraw frame, how wide its body is, how thick
// a pin is. The measures are the parts library's (a test reads them back
// from the part files).
//
// A liftarm's frame: its holes along z, their axes along y, its body 18 LDU
// wide across x and one layer (20 LDU) thick, y from -10 to 10. A pin's
// frame: its axis along x, its origin the middle of its length.

#include "core/geometry/units.h"
#include "core/input/result.h"
#include "core/ldraw/ldrawparts.h"

#include <QString>

#include <array>

namespace Trigonix::Brace {

constexpr int pitch = Units::pitch; // hole to hole, LDU, as on a brick
constexpr int layerThickness = Units::pitch; // a thick liftarm, along its holes
constexpr double bodyWidth = 18; // a thick liftarm's body, LDU across
constexpr double pinDiameter = Units::holeDiameter; // a pin's shaft
// The room a pin needs from a body it passes: their half widths.
constexpr double pinClearance = bodyWidth / 2 + pinDiameter / 2;

struct Liftarm
{
    int holes;
    // The first hole's centre along z in the part's frame: odd lengths are
    // centred on their middle hole, the two-hole beam on the point between
    // its holes.
    double firstHoleZ;
    LDrawPart ldraw; // its number and name as the library gives them

    QString number() const { return ldraw.number; }
    QString name() const { return ldraw.name; }
    QString fileName() const { return ldraw.fileName(); }
    // The centre of hole index (0 ... holes - 1) along z.
    double holeZ(int index) const { return firstHoleZ + pitch * index; }
};

// Every straight thick liftarm made, shortest first; none has 4, 6, 8, ...
// holes.
const std::array<Liftarm, 9> &liftarms();

// The one with this many holes; refused where none is made.
Result<const Liftarm *> liftarmWithHoles(int holes);

// The shortest with two holes `distance` apart (1 ... longestSpan); nullptr
// for a distance no liftarm spans.
const Liftarm *shortestLiftarmSpanning(int distance);

// The longest distance one liftarm spans, and the longest liftarm.
int longestSpan();
int longestLiftarm();

// The holes of the shortest liftarm spanning distance, or 0 if none does.
int holesForSpan(int distance);

// The 1-hole liftarm that fills the middle layer round a long pin.
const Liftarm &spacer();

// A pin as a brace uses it: the library's part, and how many layers it joins.
struct Pin
{
    const LDrawPart *ldraw;
    int layers;
    double length() const { return double(layerThickness) * layers; }
    QString number() const { return ldraw->number; }
    QString name() const { return ldraw->name; }
    QString fileName() const { return ldraw->fileName(); }
};

const Pin &shortPin(); // 2780, joins neighbouring layers
const Pin &longPin(); // 6558, through all three

} // namespace Trigonix::Brace
