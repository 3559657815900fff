// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A building step drawn in depth: the parts its face-on drawing shows,
// each its outline on that drawing extruded to its real thickness, seen
// isometrically from the front, the right and above, and painted back to
// front. A face-on drawing cannot show which part lies in front or how far
// a pin reaches; this view can. A triangle's sheet and a brace's give their
// parts; the projection, the order and the painting are here.

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace Trigonix {

// One part as a prism: its outline on the face-on drawing (LDU, x to the
// right, y down the page) from nearDepth to farDepth (LDU away from that
// drawing's viewer).
struct DepthPart
{
    QString number; // the part's, as the parts list names it
    QPolygonF outline;
    double nearDepth = 0;
    double farDepth = 0;
    QColor colour; // its own
    bool fresh = false; // added in this step: in colour, the earlier ones grey
    std::vector<QPointF> holes; // holes through it along the depth
    double holeRadius = 0;
    bool pin = false; // in the holes of the parts it joins
    // What stands on it, painted with it: a brick's or a plate's studs, each
    // an outline on the face-on drawing from nearDepth to farDepth.
    struct Stud
    {
        QPolygonF outline;
        double nearDepth;
        double farDepth;
    };
    std::vector<Stud> studs;
};

// A circle as a polygon, fine enough to print round.
QPolygonF circleOutline(const QPointF &centre, double radius);

// Where a point of the face-on drawing at a depth lies in the view (LDU,
// y down the page).
QPointF isometricPoint(const QPointF &face, double depth);

// The parts in the order they are painted: a part wholly behind another is
// painted before it, so that the nearer covers it; a pin cut where the
// layers it passes meet, a piece a layer.
std::vector<DepthPart> paintingOrder(std::vector<DepthPart> parts);

// The view's extent (LDU, as isometricPoint() gives).
QRectF isometricBounds(const std::vector<DepthPart> &parts);

// Paints the parts, in the order given, from source (the view's LDU) into
// target (device units), the aspect ratio kept, centred across and from the
// top; lines `lineWidth` device units wide.
void paintDepthView(QPainter &painter, const std::vector<DepthPart> &ordered, const QRectF &source,
    const QRectF &target, double lineWidth);

} // namespace Trigonix
