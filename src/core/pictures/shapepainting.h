// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a shape is drawn, for the window's scene and for the files alike: one
// black outline pen for every shape, white inside the filled ones (bodies
// and studs of unrotated figures, which hide what lies behind them), nothing
// inside the rest (holes and rotated outlines hide nothing).

#include "core/geometry/brickgeometry.h"

#include <QBrush>
#include <QPen>

#include <vector>

namespace Trigonix {

inline QPen outlinePen()
{
    return QPen(
        QBrush(Qt::black, Qt::SolidPattern), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Hands every shape, in order, to target's addRect(rect, pen, brush),
// addEllipse(rect, pen, brush) or addLine(line, pen): a QGraphicsScene, or
// anything that draws the same way.
template<typename Target>
void addShapes(Target &target, const std::vector<Shape> &shapes)
{
    const QPen pen = outlinePen();
    const QBrush fill(Qt::white, Qt::SolidPattern);
    const QBrush empty;
    for (const Shape &shape : shapes) {
        switch (shape.kind) {
        case Shape::Kind::Rectangle:
            target.addRect(shape.rect, pen, shape.filled ? fill : empty);
            break;
        case Shape::Kind::Ellipse:
            target.addEllipse(shape.rect, pen, shape.filled ? fill : empty);
            break;
        case Shape::Kind::Line:
            target.addLine(shape.line, pen);
            break;
        }
    }
}

} // namespace Trigonix
