// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The selected triangle as a buildable LDraw model: real technic parts in
// LDU with LDraw's own axes (x to the right and y downward as in the
// drawing, z across the bricks). The sides lie where the drawing puts them,
// with every joint between two bricks bridged by a plate, so that the model
// holds together as one rigid triangle. Each row is the fewest bricks that
// carry its pins, found by a search over the technic bricks; a stack is the
// fewest bricks, tall plain ones among them, that make up its height below
// the brick whose hole takes the top pin. A turned triangle's model is
// turned as its drawing, so that it stands in CAD at its angle.

#include "core/geometry/trianglevalues.h"
#include "core/ldraw/ldrawparts.h"
#include "core/ldraw/ldrawtext.h"
#include "core/ldraw/placedpart.h"
#include "core/triangles/shownrow.h"

#include <QPointF>
#include <QString>

#include <array>
#include <vector>

namespace Trigonix {

// What one building step adds: one side, or the pins that come next.
struct BuildStep
{
    enum class Adds { Base, Height, Hypotenuse, Pins };

    Adds adds;
    std::vector<PlacedPart> parts;
};

struct TriangleModel
{
    std::vector<BuildStep> steps; // in building order
    // Where the sides meet (LDU, in the plane of the drawing): the base's
    // first hole, the right-angle corner, the vertical leg's top hole and the
    // hypotenuse's hole pinned to it (a little off the leg's top on a
    // tolerance row).
    QPointF firstHole;
    QPointF corner;
    QPointF legTop;
    QPointF top;
    // Rows of plates the base stands on, so that nothing reaches below it.
    int platesUnderBase = 0;
};

TriangleModel triangleModel(const TriangleValues &values);

// The text of an .ldr file named fileName for the row as the table shows it:
// header, then the parts, one building step each; as one model or with each
// side a submodel.
QString ldrawModel(
    const ShownRow &row, const QString &fileName, LDrawLayout layout = LDrawLayout::SingleFile);

// The parts to gather for a model, pins included.
std::vector<PartsListLine> partsList(const TriangleModel &model);

} // namespace Trigonix
