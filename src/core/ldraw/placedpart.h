// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A part placed in a model, a triangle's or a brace's alike: one type 1 line
// of its file, and what the parts list counts.

#include "core/geometry/matrix3.h"
#include "core/ldraw/ldrawparts.h"

#include <QString>

#include <vector>

namespace Trigonix {

struct PlacedPart
{
    const LDrawPart *part = nullptr;
    int colour = 0;
    // The origin in LDU; x and y in the plane of the drawing.
    double x = 0;
    double y = 0;
    double z = 0;
    Matrix3 matrix {};

    QString number() const { return part->number; }
    QString name() const { return part->name; }
    QString fileName() const { return part->fileName(); }
    // Its line in the model's file.
    QString line() const;
    // Where a point of the part's own frame lies in the model (LDU).
    Vec3 point(const Vec3 &own) const;
};

// The parts to gather for a model, pins included: one line per part and
// colour, in the order the building first needs them.
struct PartsListLine
{
    const LDrawPart *part;
    int colour;
    int count;
};

// Counts parts given in building order.
template<typename Parts>
std::vector<PartsListLine> countParts(const Parts &parts)
{
    std::vector<PartsListLine> lines;
    for (const PlacedPart &placed : parts) {
        bool counted = false;
        for (PartsListLine &line : lines) {
            if (line.part == placed.part && line.colour == placed.colour) {
                ++line.count;
                counted = true;
                break;
            }
        }
        if (!counted)
            lines.push_back({ placed.part, placed.colour, 1 });
    }
    return lines;
}

} // namespace Trigonix
