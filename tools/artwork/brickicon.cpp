// SPDX-License-Identifier: GPL-3.0-or-later
#include "brickicon.h"

#include "core/geometry/units.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// Dimensions in LDU: a 1 x 1 brick, one pitch wide and deep, with its stud;
// the hole with a shallow counterbore, its axis running from the front face
// to the back.
using Trigonix::Units::pi;
constexpr double brickSide = Trigonix::Units::pitch;
constexpr double brickHeight = Trigonix::Units::brickHeight;
constexpr double studRadius = Trigonix::Units::studWidth / 2.0;
constexpr double studHeight = Trigonix::Units::studHeight;
constexpr double holeRadius = Trigonix::Units::holeDiameter / 2.0;
constexpr double counterboreRadius = 7.4; // the icon's own, a little inside the rim
constexpr double holeCentreY = Trigonix::Units::holeCentreHeight;

constexpr int circleSegments = 72;

struct Vec3
{
    double x, y, z;
};

Vec3 operator-(const Vec3 &a, const Vec3 &b)
{
    return { a.x - b.x, a.y - b.y, a.z - b.z };
}

double dot(const Vec3 &a, const Vec3 &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 normalised(const Vec3 &v)
{
    const double length = std::sqrt(dot(v, v));
    return { v.x / length, v.y / length, v.z / length };
}

// A camera above the brick that looks horizontally and is shifted like a
// view-camera lens, so that upright edges stay upright (two-point
// perspective), which keeps them crisp at small sizes.
class Camera
{
public:
    Camera()
    {
        const double yaw = 33 * pi / 180;
        const double distance = 200;
        const Vec3 target { brickSide / 2, 0, brickSide / 2 };
        forward = { -std::sin(yaw), 0, -std::cos(yaw) };
        right = { std::cos(yaw), 0, -std::sin(yaw) };
        eye = { target.x - forward.x * distance, 130, target.z - forward.z * distance };
    }

    QPointF project(const Vec3 &p) const
    {
        const Vec3 d = p - eye;
        const double depth = dot(d, forward);
        return { dot(d, right) / depth, -d.y / depth };
    }

    // True when the outside of a surface with this normal at p faces the eye.
    bool faces(const Vec3 &p, const Vec3 &normal) const { return dot(normal, eye - p) > 0; }

private:
    Vec3 eye, forward, right;
};

// Shades of blue from shadow to highlight, picked by how much light a surface
// gets; the palette keeps the brick recognisably LEGO blue on every face.
QColor shade(double light)
{
    struct Stop
    {
        double at;
        int r, g, b;
    };
    static const Stop stops[] = {
        { 0.00, 0, 24, 66 },
        { 0.35, 0, 58, 140 },
        { 0.65, 0, 85, 191 },
        { 1.00, 96, 160, 240 },
    };
    light = std::clamp(light, 0.0, 1.0);
    int i = 1;
    while (stops[i].at < light)
        ++i;
    const Stop &a = stops[i - 1];
    const Stop &b = stops[i];
    const double t = (light - a.at) / (b.at - a.at);
    auto mix = [t](int from, int to) { return int(std::lround(from + (to - from) * t)); };
    return QColor(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b));
}

const Vec3 &light()
{
    static const Vec3 direction = normalised({ -0.45, 0.85, 0.55 });
    return direction;
}

double lighting(const Vec3 &normal)
{
    return 0.2 + 0.8 * std::max(0.0, dot(normal, light()));
}

class Builder
{
public:
    QPolygonF polygon(std::initializer_list<Vec3> corners) const
    {
        QPolygonF result;
        for (const Vec3 &corner : corners)
            result << camera.project(corner);
        return result;
    }

    // A point of a circle around an axis parallel to z (axis 'z') or y ('y').
    static Vec3 onCircle(const Vec3 &centre, double radius, double angle, char axis)
    {
        const double u = radius * std::cos(angle);
        const double v = radius * std::sin(angle);
        if (axis == 'z')
            return { centre.x + u, centre.y + v, centre.z };
        return { centre.x + u, centre.y, centre.z + v };
    }

    QPolygonF circle(const Vec3 &centre, double radius, char axis) const
    {
        QPolygonF result;
        for (int i = 0; i < circleSegments; ++i)
            result << camera.project(onCircle(centre, radius, segmentAngle(i), axis));
        return result;
    }

    static double segmentAngle(double i) { return 2 * pi * i / circleSegments; }

    void fill(const QPainterPath &path, const QColor &colour)
    {
        shapes.append({ path, colour, {}, 0 });
    }
    void fill(const QPolygonF &polygon, const QColor &colour) { fill(closedPath(polygon), colour); }
    void outline(const QPainterPath &path, const QColor &colour, double width)
    {
        shapes.append({ path, {}, colour, width });
    }

    static QPainterPath closedPath(const QPolygonF &polygon)
    {
        QPainterPath path;
        path.addPolygon(polygon);
        path.closeSubpath();
        return path;
    }

    Camera camera;
    QVector<IconShape> shapes;
};

} // namespace

QVector<IconShape> brickIconShapes(int size)
{
    Builder b;
    const double s = brickSide;
    const double h = brickHeight;
    const Vec3 front { 0, 0, 1 };
    const Vec3 side { 1, 0, 0 };
    const Vec3 top { 0, 1, 0 };

    const QPolygonF frontFace = b.polygon({ { 0, 0, s }, { s, 0, s }, { s, h, s }, { 0, h, s } });
    const QPolygonF sideFace = b.polygon({ { s, 0, s }, { s, 0, 0 }, { s, h, 0 }, { s, h, s } });
    const QPolygonF topFace = b.polygon({ { 0, h, s }, { s, h, s }, { s, h, 0 }, { 0, h, 0 } });

    b.fill(sideFace, shade(lighting(side)));
    b.fill(frontFace, shade(lighting(front)));
    b.fill(topFace, shade(lighting(top)));

    // The hole: a counterbore ring a shade darker than the face, then the
    // inside of the tube, of which the aperture shows the far wall.
    const Vec3 holeFront { s / 2, holeCentreY, s };
    const QPainterPath counterbore =
        Builder::closedPath(b.circle(holeFront, counterboreRadius, 'z'));
    b.fill(counterbore, shade(lighting(front) - 0.14));
    const QPainterPath aperture = Builder::closedPath(b.circle(holeFront, holeRadius, 'z'));
    b.fill(aperture, shade(0));
    for (int i = 0; i < circleSegments; ++i) {
        const double middle = Builder::segmentAngle(i + 0.5);
        // Inward normal: the inside of the tube faces the axis.
        const Vec3 inward { -std::cos(middle), -std::sin(middle), 0 };
        Vec3 mid = Builder::onCircle(holeFront, holeRadius, middle, 'z');
        mid.z = s / 2;
        if (!b.camera.faces(mid, inward))
            continue;
        const Vec3 start = Builder::onCircle(holeFront, holeRadius, Builder::segmentAngle(i), 'z');
        const Vec3 end =
            Builder::onCircle(holeFront, holeRadius, Builder::segmentAngle(i + 1), 'z');
        const QPolygonF facet =
            b.polygon({ start, end, { end.x, end.y, 0 }, { start.x, start.y, 0 } });
        // The tube is in its own shadow: darker than any outside face.
        const QPainterPath visible = Builder::closedPath(facet).intersected(aperture);
        if (!visible.isEmpty())
            b.fill(visible, shade(0.05 + 0.6 * std::max(0.0, dot(inward, light()))));
    }

    // The stud: the visible facets of its wall, then its top.
    const Vec3 studBase { s / 2, h, s / 2 };
    const Vec3 studTop { s / 2, h + studHeight, s / 2 };
    QPainterPath studWall;
    for (int i = 0; i < circleSegments; ++i) {
        const double middle = Builder::segmentAngle(i + 0.5);
        const Vec3 outward { std::cos(middle), 0, std::sin(middle) };
        if (!b.camera.faces(Builder::onCircle(studBase, studRadius, middle, 'y'), outward))
            continue;
        // Facets overlap by a hair so that no seam shows between them.
        const double from = Builder::segmentAngle(i - 0.01);
        const double to = Builder::segmentAngle(i + 1.01);
        const QPainterPath facet =
            Builder::closedPath(b.polygon({ Builder::onCircle(studBase, studRadius, from, 'y'),
                Builder::onCircle(studBase, studRadius, to, 'y'),
                Builder::onCircle(studTop, studRadius, to, 'y'),
                Builder::onCircle(studTop, studRadius, from, 'y') }));
        b.fill(facet, shade(lighting(outward)));
        studWall = studWall.united(facet);
    }
    const QPainterPath studCap = Builder::closedPath(b.circle(studTop, studRadius, 'y'));
    b.fill(studCap, shade(lighting(top) + 0.08));

    // Outlines: the silhouette darkest, the inner edges lighter.
    const QPainterPath silhouette = Builder::closedPath(frontFace)
                                        .united(Builder::closedPath(sideFace))
                                        .united(Builder::closedPath(topFace))
                                        .united(studWall)
                                        .united(studCap);

    QPainterPath edges;
    edges.moveTo(b.camera.project({ 0, h, s }));
    edges.lineTo(b.camera.project({ s, h, s }));
    edges.lineTo(b.camera.project({ s, 0, s }));
    edges.moveTo(b.camera.project({ s, h, s }));
    edges.lineTo(b.camera.project({ s, h, 0 }));

    // Fit everything into the square with a small margin, the two upright
    // edges of the silhouette on pixel centres so that its outline is sharp.
    const QRectF bounds = silhouette.boundingRect();
    const double left = b.camera.project({ 0, 0, s }).x();
    const double right = b.camera.project({ s, 0, 0 }).x();
    const double margin = size / 32.0;
    const double roughScale = (size - 2 * margin) / std::max(bounds.width(), bounds.height());
    const double scale = std::floor((right - left) * roughScale) / (right - left);
    const double leftPixel = std::floor(size / 2.0 - (bounds.center().x() - left) * scale) + 0.5;
    QTransform fit;
    fit.translate(leftPixel, size / 2.0);
    fit.scale(scale, scale);
    fit.translate(-left, -bounds.center().y());

    const double line = std::max(1.0, size / 64.0);
    b.outline(edges, shade(0.9), line * 0.75);
    b.outline(counterbore, shade(0.12), line * 0.6);
    b.outline(studCap, shade(0.3), line * 0.75);
    b.outline(silhouette, shade(0), line);

    for (IconShape &shape : b.shapes)
        shape.path = fit.map(shape.path);
    return b.shapes;
}

void paintBrickIcon(QPainter &painter, int size)
{
    for (const IconShape &shape : brickIconShapes(size)) {
        if (shape.fill.isValid())
            painter.fillPath(shape.path, shape.fill);
        if (shape.stroke.isValid()) {
            QPen pen(shape.stroke, shape.strokeWidth);
            pen.setJoinStyle(Qt::RoundJoin);
            pen.setCapStyle(Qt::RoundCap);
            painter.strokePath(shape.path, pen);
        }
    }
}

QImage renderBrickIcon(int size)
{
    constexpr int factor = 8;
    const int big = size * factor;
    QImage canvas(big, big, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.scale(factor, factor);
        paintBrickIcon(painter, size);
    }

    // Box filter with the colours weighted by coverage; every sample is
    // either fully transparent or opaque.
    QImage icon(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        auto *out = reinterpret_cast<QRgb *>(icon.scanLine(y));
        for (int x = 0; x < size; ++x) {
            long alpha = 0, red = 0, green = 0, blue = 0;
            for (int sy = 0; sy < factor; ++sy) {
                const auto *in =
                    reinterpret_cast<const QRgb *>(canvas.constScanLine(y * factor + sy))
                    + x * factor;
                for (int sx = 0; sx < factor; ++sx) {
                    const QRgb p = in[sx];
                    alpha += qAlpha(p);
                    red += qRed(p);
                    green += qGreen(p);
                    blue += qBlue(p);
                }
            }
            const long samples = factor * factor;
            const long covered = alpha / 255;
            out[x] = covered == 0
                ? qRgba(0, 0, 0, 0)
                : qRgba(int((red + covered / 2) / covered), int((green + covered / 2) / covered),
                    int((blue + covered / 2) / covered), int((alpha + samples / 2) / samples));
        }
    }
    // 72 dpi, whatever the screen: the PNG's pHYs chunk must not vary.
    icon.setDotsPerMeterX(2835);
    icon.setDotsPerMeterY(2835);
    return icon;
}
