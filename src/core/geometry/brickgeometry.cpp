// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/geometry/brickgeometry.h"

#include "core/geometry/units.h"

#include <cmath>

namespace Trigonix {

namespace {

using Units::brickHeight;
using Units::pitch;
constexpr int longestBrick = Units::longestTechnicBrick;
using Units::plateHeight;
using Units::studHeight;
using Units::studInset;
using Units::studWidth;
constexpr double coreRadius = Units::holeDiameter / 2.0;
constexpr double rimRadius = Units::holeRimDiameter / 2.0;

Shape rectangle(double left, double top, double width, double height)
{
    return { Shape::Kind::Rectangle, QRectF(left, top, width, height), QLineF(), true };
}

Shape circle(QPointF centre, double radius)
{
    return { Shape::Kind::Ellipse,
        QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), QLineF(), false };
}

Shape line(QPointF from, QPointF to)
{
    return { Shape::Kind::Line, QRectF(), QLineF(from, to), false };
}

void addHole(std::vector<Shape> &shapes, QPointF centre)
{
    shapes.push_back(circle(centre, coreRadius));
    shapes.push_back(circle(centre, rimRadius));
}

void addStud(std::vector<Shape> &shapes, int left, int bodyTop)
{
    shapes.push_back(rectangle(left, bodyTop - studHeight, studWidth, studHeight));
}

// A rotated figure has no fill: its body is four edges and each stud three
// sides, the side on the body left out.
void addRotatedBody(std::vector<Shape> &shapes, const FigureRotation &m, int x, int y, int width)
{
    const int top = y - brickHeight;
    shapes.push_back(line(m(x, y), m(x + width, y)));
    shapes.push_back(line(m(x + width, y), m(x + width, top)));
    shapes.push_back(line(m(x + width, top), m(x, top)));
    shapes.push_back(line(m(x, top), m(x, y)));
}

void addRotatedStud(std::vector<Shape> &shapes, const FigureRotation &m, int left, int bodyTop)
{
    const int right = left + studWidth;
    const int top = bodyTop - studHeight;
    shapes.push_back(line(m(left, bodyTop), m(left, top)));
    shapes.push_back(line(m(left, top), m(right, top)));
    shapes.push_back(line(m(right, top), m(right, bodyTop)));
}

// A brick needs two studs for its one hole.
int clampedBrickLength(int n)
{
    return n < 2 ? 2 : n;
}

// The offset brick exists with one or two holes only.
int clampedOffsetHoles(int n)
{
    if (n <= 0)
        return 1;
    return n >= 3 ? 2 : n;
}

bool isOffset(Figure figure)
{
    return figure == Figure::OffsetBrick || figure == Figure::RotatedOffsetBrick;
}

// The studs of a brick figure as drawn: its length within what exists.
int studCount(const FigureCall &call)
{
    return isOffset(call.figure) ? clampedOffsetHoles(call.n) : clampedBrickLength(call.n);
}

// x - trunc(x) in single precision, for x >= 1.
float frac(float x)
{
    return std::fmod(x, std::trunc(x));
}

} // namespace

FigureRotation::FigureRotation(float angle)
    : c(std::cos(double(angle)))
    , s(std::sin(double(angle)))
{
}

QPointF FigureRotation::operator()(double x, double y) const
{
    const double dx = x - Units::pivotX;
    const double dy = y - Units::pivotY;
    return QPointF(Units::pivotX + dx * c + dy * s, Units::pivotY - dx * s + dy * c);
}

bool endsOnHalfHole(float hypotenuse)
{
    const float fraction = frac(hypotenuse);
    return fraction >= 0.25f && fraction <= 0.75f;
}

double hypotenuseTopHole(float hypotenuse)
{
    if (endsOnHalfHole(hypotenuse))
        return std::trunc(double(hypotenuse)) + 0.5;
    return std::trunc(double(hypotenuse) + 0.5);
}

bool FigureCall::operator==(const FigureCall &other) const
{
    return figure == other.figure && x == other.x && y == other.y && n == other.n
        && angle == other.angle && studs == other.studs && leg == other.leg;
}

bool isRotated(Figure figure)
{
    return figure == Figure::RotatedBrick || figure == Figure::RotatedOffsetBrick;
}

std::vector<QPointF> holeCentres(const FigureCall &call)
{
    if (call.figure == Figure::Plate)
        return {};
    const bool offset = isOffset(call.figure);
    const bool rotated = isRotated(call.figure);
    const int n = studCount(call);
    const FigureRotation m(rotated ? call.angle : 0.0f);
    std::vector<QPointF> centres;
    for (int i = offset ? 0 : 1; i < n; ++i) {
        const int x = call.x + (offset ? Units::offsetBrickHoleX(i) : Units::brickHoleX(i));
        const int y = call.y - Units::holeCentreHeight;
        centres.push_back(rotated ? m(x, y) : QPointF(x, y));
    }
    return centres;
}

namespace {

// Any of the four bricks: the body, then stud by stud from the left the hole
// of that stud's cell (a brick has none in its first) and the stud. A
// rotated figure is drawn in outline.
std::vector<Shape> holedBrickShapes(const FigureCall &call)
{
    const bool rotated = isRotated(call.figure);
    const bool offset = isOffset(call.figure);
    const std::vector<QPointF> holes = holeCentres(call);
    const int n = studCount(call);
    const FigureRotation m(rotated ? call.angle : 0.0f);
    const int top = call.y - brickHeight;
    std::vector<Shape> shapes;
    if (rotated)
        addRotatedBody(shapes, m, call.x, call.y, pitch * n);
    else
        shapes.push_back(rectangle(call.x, top, pitch * n, brickHeight));
    auto hole = holes.begin();
    for (int k = 0; k < n; ++k) {
        if (offset || k > 0)
            addHole(shapes, *hole++);
        if (!call.studs)
            continue;
        const int left = call.x + pitch * k + studInset;
        if (rotated)
            addRotatedStud(shapes, m, left, top);
        else
            addStud(shapes, left, top);
    }
    return shapes;
}

} // namespace

std::vector<Shape> brickShapes(int x, int y, int n, int studs)
{
    return holedBrickShapes({ Figure::Brick, x, y, n, 0, studs, Leg::Base });
}

std::vector<Shape> offsetBrickShapes(int x, int y, int n, int studs)
{
    return holedBrickShapes({ Figure::OffsetBrick, x, y, n, 0, studs, Leg::Base });
}

std::vector<Shape> rotatedBrickShapes(int x, int y, int n, float angle, int studs)
{
    return holedBrickShapes({ Figure::RotatedBrick, x, y, n, angle, studs, Leg::Base });
}

std::vector<Shape> rotatedOffsetBrickShapes(int x, int y, int n, float angle, int studs)
{
    return holedBrickShapes({ Figure::RotatedOffsetBrick, x, y, n, angle, studs, Leg::Base });
}

std::vector<Shape> plateShapes(int x, int y, int n, int studs)
{
    const int top = y - plateHeight;
    std::vector<Shape> shapes;
    shapes.push_back(rectangle(x, top, pitch * n, plateHeight));
    if (studs) {
        addStud(shapes, x + studInset, top);
        for (int k = 1; k < n; ++k)
            addStud(shapes, x + studInset + pitch * k, top);
    }
    return shapes;
}

std::vector<Shape> figureShapes(const FigureCall &call)
{
    if (call.figure == Figure::Plate)
        return plateShapes(call.x, call.y, call.n, call.studs);
    return holedBrickShapes(call);
}

namespace {

// A triangle's figures in drawing order, each with its side.
class FigureList
{
public:
    void add(Figure figure, int x, int y, int n, float angle, Leg leg)
    {
        calls.push_back({ figure, x, y, n, angle, 1, leg });
    }

    // count of the longest bricks end to end from x.
    void addLongest(Figure figure, int x, int count, float angle, Leg leg)
    {
        for (int k = 0; k < count; ++k)
            add(figure, x + longestBrick * pitch * k, 0, longestBrick, angle, leg);
    }

    std::vector<FigureCall> calls;
};

int wholeHoles(float holes)
{
    return int(holes);
}

int halfHoles(float holes)
{
    return frac(holes) != 0 ? 1 : 0;
}

// The studless legs: a base row, and one upright brick whose first hole is
// the corner, topped by a one-hole offset brick for a half-hole height.
void addStudlessLegs(FigureList &figures, const TriangleValues &values)
{
    const int li = wholeHoles(values.length);
    const int lh = halfHoles(values.length);
    const int hi = wholeHoles(values.height);
    const int hh = halfHoles(values.height);
    figures.add(Figure::Brick, 0, 0, li + 2 - lh, 0, Leg::Base);
    if (lh)
        figures.add(Figure::OffsetBrick, pitch * li + pitch, 0, 1, 0, Leg::Base);

    const int across = pitch * li + Units::halfPitch * lh;
    figures.add(Figure::RotatedBrick, 0, across, hi + 2 - hh, uprightAngle, Leg::Height);
    if (hh)
        figures.add(
            Figure::RotatedOffsetBrick, pitch * hi + pitch, across, 1, uprightAngle, Leg::Height);
}

// The legs with studs: a base of whole longest bricks, however much of the
// last one the triangle uses (each has one hole fewer than studs), and a
// stack on it: plates first, then bricks with a hole above the corner, the
// middle hole of a 2-stud brick or the first of an offset brick for a
// half-hole length.
void addStackedLegs(FigureList &figures, const TriangleValues &values)
{
    const int li = wholeHoles(values.length);
    const int lh = halfHoles(values.length);
    figures.addLongest(Figure::Brick, 0, li / (longestBrick - 1) + 1, 0, Leg::Base);

    const float heightFraction = frac(values.height);
    const int plates = heightFraction == 0 ? 0 : (heightFraction > 0.5f ? 2 : 1);
    const int stackX = pitch * (li + lh);
    for (int k = 0; k < plates; ++k)
        figures.add(Figure::Plate, stackX, -brickHeight - plateHeight * k, 2, 0, Leg::Height);
    for (int k = 0; k < wholeHoles(values.height); ++k) {
        const int y = -brickHeight - plateHeight * plates - brickHeight * k;
        figures.add(lh ? Figure::OffsetBrick : Figure::Brick, stackX, y, 2, 0, Leg::Height);
    }
}

// The hypotenuse: rotated bricks laid end to end from the base's first hole,
// m studs in all, so that the hole the top pin takes, t pitches out
// (hypotenuseTopHole()), lies on the vertical leg's top. A whole-hole row
// takes m = t + 3, which keeps that hole off the joints between bricks. A
// half-hole row ends in an offset brick whose last hole lies m - 0.5
// pitches out: m = t + 0.5.
void addHypotenuse(FigureList &figures, float hypotenuse, float angle)
{
    const bool halfHole = endsOnHalfHole(hypotenuse);
    const double topHole = hypotenuseTopHole(hypotenuse);
    const int studs = halfHole ? int(topHole + 0.5) : int(topHole) + 3;

    const int longest = studs / longestBrick;
    const int rest = Units::longestTechnicBrickUpTo(studs % longestBrick);
    const int restX = longestBrick * pitch * longest;
    if (!halfHole) {
        // A 2-stud brick goes at the corner, ahead of the longest ones; any
        // other short brick ends the row.
        const bool twoFirst = rest == 2;
        if (twoFirst)
            figures.add(Figure::RotatedBrick, 0, 0, 2, angle, Leg::Hypotenuse);
        figures.addLongest(
            Figure::RotatedBrick, twoFirst ? 2 * pitch : 0, longest, angle, Leg::Hypotenuse);
        if (rest >= 4)
            figures.add(Figure::RotatedBrick, restX, 0, rest, angle, Leg::Hypotenuse);
    } else {
        figures.addLongest(Figure::RotatedBrick, 0, longest, angle, Leg::Hypotenuse);
        if (rest >= 2)
            figures.add(Figure::RotatedBrick, restX, 0, rest, angle, Leg::Hypotenuse);
        figures.add(Figure::RotatedOffsetBrick, restX + pitch * rest, 0, 1 + studs % 2, angle,
            Leg::Hypotenuse);
    }
}

} // namespace

std::vector<FigureCall> triangleFigures(const TriangleValues &values)
{
    // The legs meet at the corner hole (20 + 20 L, -14); the vertical leg's
    // top hole lies straight above it.
    FigureList figures;
    if (values.studless)
        addStudlessLegs(figures, values);
    else
        addStackedLegs(figures, values);
    addHypotenuse(figures, values.hypotenuse, values.angle);
    return figures.calls;
}

std::vector<Shape> triangleShapes(const TriangleValues &values)
{
    std::vector<Shape> shapes;
    for (const FigureCall &call : triangleFigures(values)) {
        const std::vector<Shape> figure = figureShapes(call);
        shapes.insert(shapes.end(), figure.begin(), figure.end());
    }
    if (values.turned) {
        for (Shape &shape : shapes)
            shape = turnedQuarter(shape);
    }
    return shapes;
}

QPointF turnedQuarter(QPointF point)
{
    // Exact: a quarter turn only swaps and negates the offsets.
    const double dx = point.x() - Units::pivotX;
    const double dy = point.y() - Units::pivotY;
    return QPointF(Units::pivotX - dy, Units::pivotY + dx);
}

Shape turnedQuarter(const Shape &shape)
{
    Shape turned = shape;
    if (shape.kind == Shape::Kind::Line) {
        turned.line = QLineF(turnedQuarter(shape.line.p1()), turnedQuarter(shape.line.p2()));
    } else {
        // A rectangle stays one, and a circle's bounding square stays square.
        turned.rect =
            QRectF(turnedQuarter(shape.rect.topLeft()), turnedQuarter(shape.rect.bottomRight()))
                .normalized();
    }
    return turned;
}

} // namespace Trigonix
