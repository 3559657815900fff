// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QVector>

class QPainter;

// The program's symbol: a blue one-stud technic brick with one hole through
// its side, seen in perspective from the front right and above.

struct IconShape
{
    QPainterPath path;
    QColor fill; // invalid: not filled
    QColor stroke; // invalid: not stroked
    qreal strokeWidth = 0;
};

// The shapes, painted in order, in the pixel coordinates of a size x size
// square. The outlines get thicker with the size but never thinner than a
// pixel, so that the small icons keep their edges.
QVector<IconShape> brickIconShapes(int size);

// Paints the shapes with their fills and outlines in their order.
void paintBrickIcon(QPainter &painter, int size);

// Renders the shapes at a multiple of the size without anti-aliasing and
// averages each block down to one pixel. Only opaque colours are painted, so
// the result does not depend on the raster engine's blending code and the
// tool writes the same bytes on every machine.
QImage renderBrickIcon(int size);
