// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pictures/depthview.h"

#include "core/geometry/units.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Trigonix {

namespace {

const double root2 = std::sqrt(2.0);
const double root6 = std::sqrt(6.0);

// Toward the viewer: the nearer a point, the larger.
double nearness(const QPointF &face, double depth)
{
    return face.x() - face.y() - depth;
}

double signedArea(const QPolygonF &polygon)
{
    double area = 0;
    for (int i = 0; i < polygon.size(); ++i) {
        const QPointF &a = polygon[i];
        const QPointF &b = polygon[(i + 1) % polygon.size()];
        area += a.x() * b.y() - b.x() * a.y();
    }
    return area / 2;
}

QPolygonF projected(const QPolygonF &outline, double depth)
{
    QPolygonF result;
    for (const QPointF &p : outline)
        result << isometricPoint(p, depth);
    return result;
}

// Grey for a part of an earlier step; each face lit from the left above,
// so that the top is lightest and the right darkest.
QColor faceColour(const DepthPart &part, double light)
{
    QColor c = part.fresh ? part.colour : QColor(200, 200, 200);
    c = light >= 1 ? c.lighter(int(100 * light)) : c.darker(int(100 / light));
    c.setAlpha(part.fresh ? 230 : 200);
    return c;
}

void paintPart(QPainter &painter, const DepthPart &part, double lineWidth)
{
    QPolygonF outline = part.outline;
    if (outline.size() > 1 && outline.first() == outline.last())
        outline.removeLast();
    const int corners = int(outline.size());
    const double orientation = signedArea(outline) >= 0 ? 1 : -1;
    const QPen pen(part.fresh ? QColor(0, 0, 0) : QColor(130, 130, 130), lineWidth);

    // Each edge's side: its outward normal, and whether it faces the viewer
    // (right and up).
    std::vector<QPointF> normals(static_cast<std::size_t>(corners));
    std::vector<bool> facing(static_cast<std::size_t>(corners));
    for (int i = 0; i < corners; ++i) {
        const QPointF d = outline[(i + 1) % corners] - outline[i];
        const double length = std::hypot(d.x(), d.y());
        const QPointF normal =
            length > 0 ? orientation * QPointF(d.y(), -d.x()) / length : QPointF();
        normals[std::size_t(i)] = normal;
        facing[std::size_t(i)] = normal.x() - normal.y() > 0;
    }
    // The sides facing the viewer, the farthest first, without lines: a
    // round side is many narrow ones, joined into one band while their
    // light is alike, so that no seams show between them.
    struct Side
    {
        QPolygonF band;
        double light;
        double near;
    };
    std::vector<Side> sides;
    const double middleDepth = (part.nearDepth + part.farDepth) / 2;
    const auto lightOf = [&](int i) {
        const QPointF normal = normals[std::size_t(i)];
        const double light =
            1 + 0.25 * std::max(-normal.y(), 0.0) - 0.3 * std::max(normal.x(), 0.0);
        return std::round(light * 20) / 20;
    };
    // From a side that follows one turned away or lit otherwise.
    for (int i = 0; i < corners; ++i) {
        const int before = (i + corners - 1) % corners;
        if (!facing[std::size_t(i)]
            || (facing[std::size_t(before)] && lightOf(before) == lightOf(i) && i != 0
                && corners > 1))
            continue;
        QPolygonF nearEdge, farEdge;
        int j = i;
        do {
            nearEdge << isometricPoint(outline[j], part.nearDepth);
            farEdge.prepend(isometricPoint(outline[j], part.farDepth));
            j = (j + 1) % corners;
        } while (j != i && facing[std::size_t(j)] && lightOf(j) == lightOf(i) && j != 0);
        nearEdge << isometricPoint(outline[j], part.nearDepth);
        farEdge.prepend(isometricPoint(outline[j], part.farDepth));
        const QPointF middle = (outline[i] + outline[j]) / 2;
        sides.push_back({ nearEdge + farEdge, lightOf(i), nearness(middle, middleDepth) });
    }
    std::stable_sort(
        sides.begin(), sides.end(), [](const Side &x, const Side &y) { return x.near < y.near; });
    painter.setPen(Qt::NoPen);
    for (const Side &side : sides) {
        painter.setBrush(faceColour(part, side.light));
        painter.drawPolygon(side.band);
    }
    // The lines: the far edge of every side seen, and the edges along the
    // depth where the outline turns sharply or a side turns away.
    const auto sharp = [&](int i, int j) {
        const QPointF a = normals[std::size_t(i)];
        const QPointF b = normals[std::size_t(j)];
        return !facing[std::size_t(j)] || a.x() * b.x() + a.y() * b.y() < 0.87;
    };
    QPainterPath lines;
    for (int i = 0; i < corners; ++i) {
        if (!facing[std::size_t(i)])
            continue;
        const QPointF a = outline[i];
        const QPointF b = outline[(i + 1) % corners];
        lines.moveTo(isometricPoint(a, part.farDepth));
        lines.lineTo(isometricPoint(b, part.farDepth));
        if (sharp(i, (i + corners - 1) % corners)) {
            lines.moveTo(isometricPoint(a, part.nearDepth));
            lines.lineTo(isometricPoint(a, part.farDepth));
        }
        if (sharp(i, (i + 1) % corners)) {
            lines.moveTo(isometricPoint(b, part.nearDepth));
            lines.lineTo(isometricPoint(b, part.farDepth));
        }
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(lines);

    // The front face, its holes open: what lies behind shows through them.
    QPainterPath front;
    front.addPolygon(projected(outline, part.nearDepth));
    front.closeSubpath();
    for (const QPointF &hole : part.holes) {
        front.addPolygon(projected(circleOutline(hole, part.holeRadius), part.nearDepth));
        front.closeSubpath();
    }
    front.setFillRule(Qt::OddEvenFill);
    painter.setBrush(faceColour(part, 1));
    painter.drawPath(front);
}

} // namespace

QPolygonF circleOutline(const QPointF &centre, double radius)
{
    constexpr int corners = 32;
    QPolygonF circle;
    for (int i = 0; i < corners; ++i) {
        const double a = 2 * Units::pi * i / corners;
        circle << centre + radius * QPointF(std::cos(a), std::sin(a));
    }
    return circle;
}

QPointF isometricPoint(const QPointF &face, double depth)
{
    return { (face.x() + depth) / root2, (face.x() + 2 * face.y() - depth) / root6 };
}

std::vector<DepthPart> paintingOrder(std::vector<DepthPart> parts)
{
    // A pin is cut where the layers it passes meet, each piece painted
    // with its layer, before the part whose hole it is in: that part hides
    // it but through its hole, as it hides a real one.
    std::vector<double> bounds;
    for (const DepthPart &part : parts) {
        if (!part.pin) {
            bounds.push_back(part.nearDepth);
            bounds.push_back(part.farDepth);
        }
    }
    std::vector<DepthPart> pieces;
    for (const DepthPart &part : parts) {
        if (!part.pin) {
            pieces.push_back(part);
            continue;
        }
        std::vector<double> cuts { part.nearDepth, part.farDepth };
        for (double at : bounds) {
            if (at > part.nearDepth + 1e-6 && at < part.farDepth - 1e-6)
                cuts.push_back(at);
        }
        std::sort(cuts.begin(), cuts.end());
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            if (cuts[i + 1] - cuts[i] < 1e-6)
                continue;
            DepthPart piece = part;
            piece.nearDepth = cuts[i];
            piece.farDepth = cuts[i + 1];
            pieces.push_back(piece);
        }
    }
    // Farther layers first; in a layer the pins first, then the part
    // nearer the viewer's corner (right, up) later, as it covers the
    // others' sides.
    const auto key = [](const DepthPart &part) {
        const QPointF centre = part.outline.boundingRect().center();
        const double depth = (part.nearDepth + part.farDepth) / 2;
        return std::make_tuple(-depth, part.pin ? 0 : 1, nearness(centre, depth));
    };
    std::stable_sort(pieces.begin(), pieces.end(),
        [&key](const DepthPart &a, const DepthPart &b) { return key(a) < key(b); });
    return pieces;
}

QRectF isometricBounds(const std::vector<DepthPart> &parts)
{
    QRectF bounds;
    for (const DepthPart &part : parts) {
        bounds |= projected(part.outline, part.nearDepth).boundingRect();
        bounds |= projected(part.outline, part.farDepth).boundingRect();
        for (const DepthPart::Stud &stud : part.studs) {
            bounds |= projected(stud.outline, stud.nearDepth).boundingRect();
            bounds |= projected(stud.outline, stud.farDepth).boundingRect();
        }
    }
    return bounds;
}

void paintDepthView(QPainter &painter, const std::vector<DepthPart> &ordered, const QRectF &source,
    const QRectF &target, double lineWidth)
{
    if (source.isEmpty() || target.isEmpty())
        return;
    const double scale =
        std::min(target.width() / source.width(), target.height() / source.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.left() + (target.width() - source.width() * scale) / 2, target.top());
    painter.scale(scale, scale);
    painter.translate(-source.topLeft());
    for (const DepthPart &part : ordered) {
        paintPart(painter, part, lineWidth / scale);
        // The studs on its top, the farther first.
        for (const DepthPart::Stud &stud : part.studs) {
            DepthPart on = part;
            on.outline = stud.outline;
            on.nearDepth = stud.nearDepth;
            on.farDepth = stud.farDepth;
            on.holes.clear();
            paintPart(painter, on, lineWidth / scale);
        }
    }
    painter.restore();
}

} // namespace Trigonix
