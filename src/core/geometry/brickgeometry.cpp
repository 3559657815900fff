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

std::vector<QPointF> holeCentres(const FigureCall &call)
{
    const bool offset =
        call.figure == Figure::OffsetBrick || call.figure == Figure::RotatedOffsetBrick;
    const bool rotated =
        call.figure == Figure::RotatedBrick || call.figure == Figure::RotatedOffsetBrick;
    if (call.figure == Figure::Plate)
        return {};
    const int n = offset ? clampedOffsetHoles(call.n) : clampedBrickLength(call.n);
    const FigureRotation m(rotated ? call.angle : 0.0f);
    std::vector<QPointF> centres;
    for (int i = offset ? 0 : 1; i < n; ++i) {
        const int x = call.x + (offset ? Units::offsetBrickHoleX(i) : Units::brickHoleX(i));
        const int y = call.y - Units::holeCentreHeight;
        centres.push_back(rotated ? m(x, y) : QPointF(x, y));
    }
    return centres;
}

std::vector<Shape> brickShapes(int x, int y, int n, int studs)
{
    const std::vector<QPointF> holes = holeCentres({ Figure::Brick, x, y, n, 0, studs, Leg::Base });
    n = clampedBrickLength(n);
    const int top = y - brickHeight;
    std::vector<Shape> shapes;
    shapes.push_back(rectangle(x, top, pitch * n, brickHeight));
    if (studs)
        addStud(shapes, x + studInset, top);
    for (int i = 1; i < n; ++i) {
        addHole(shapes, holes[i - 1]);
        if (studs)
            addStud(shapes, x + pitch * i + studInset, top);
    }
    return shapes;
}

std::vector<Shape> offsetBrickShapes(int x, int y, int n, int studs)
{
    const std::vector<QPointF> holes =
        holeCentres({ Figure::OffsetBrick, x, y, n, 0, studs, Leg::Base });
    n = clampedOffsetHoles(n);
    const int top = y - brickHeight;
    std::vector<Shape> shapes;
    shapes.push_back(rectangle(x, top, pitch * n, brickHeight));
    for (int k = 0; k < n; ++k) {
        addHole(shapes, holes[k]);
        if (studs)
            addStud(shapes, x + pitch * k + studInset, top);
    }
    return shapes;
}

std::vector<Shape> rotatedBrickShapes(int x, int y, int n, float angle, int studs)
{
    const std::vector<QPointF> holes =
        holeCentres({ Figure::RotatedBrick, x, y, n, angle, studs, Leg::Base });
    n = clampedBrickLength(n);
    const FigureRotation m(angle);
    const int top = y - brickHeight;
    std::vector<Shape> shapes;
    addRotatedBody(shapes, m, x, y, pitch * n);
    if (studs)
        addRotatedStud(shapes, m, x + studInset, top);
    for (int i = 1; i < n; ++i) {
        addHole(shapes, holes[i - 1]);
        if (studs)
            addRotatedStud(shapes, m, x + pitch * i + studInset, top);
    }
    return shapes;
}

std::vector<Shape> rotatedOffsetBrickShapes(int x, int y, int n, float angle, int studs)
{
    const std::vector<QPointF> holes =
        holeCentres({ Figure::RotatedOffsetBrick, x, y, n, angle, studs, Leg::Base });
    n = clampedOffsetHoles(n);
    const FigureRotation m(angle);
    const int top = y - brickHeight;
    std::vector<Shape> shapes;
    addRotatedBody(shapes, m, x, y, pitch * n);
    for (int k = 0; k < n; ++k) {
        addHole(shapes, holes[k]);
        if (studs)
            addRotatedStud(shapes, m, x + pitch * k + studInset, top);
    }
    return shapes;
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
    switch (call.figure) {
    case Figure::Brick:
        return brickShapes(call.x, call.y, call.n, call.studs);
    case Figure::OffsetBrick:
        return offsetBrickShapes(call.x, call.y, call.n, call.studs);
    case Figure::RotatedBrick:
        return rotatedBrickShapes(call.x, call.y, call.n, call.angle, call.studs);
    case Figure::RotatedOffsetBrick:
        return rotatedOffsetBrickShapes(call.x, call.y, call.n, call.angle, call.studs);
    case Figure::Plate:
        return plateShapes(call.x, call.y, call.n, call.studs);
    }
    return {};
}

std::vector<FigureCall> triangleFigures(const TriangleValues &values)
{
    const float length = values.length;
    const float height = values.height;
    const float hypotenuse = values.hypotenuse;
    const float angle = values.angle;

    const int li = int(length);
    const int lh = frac(length) != 0 ? 1 : 0;
    const int hi = int(height);
    const float heightFraction = frac(height);
    const int hypotenuseWhole = int(hypotenuse);
    const bool halfHole = endsOnHalfHole(hypotenuse);
    const int pr = int(double(hypotenuse) + 0.5);

    std::vector<FigureCall> calls;
    auto add = [&calls](Figure figure, int x, int y, int n, float a, Leg leg) {
        calls.push_back({ figure, x, y, n, a, 1, leg });
    };

    // The legs meet at the corner hole (20 + 20 L, -14); the vertical leg's
    // top hole lies straight above it.
    if (values.studless) {
        const int hh = heightFraction != 0 ? 1 : 0;
        add(Figure::Brick, 0, 0, li + 2 - lh, 0, Leg::Base);
        if (lh)
            add(Figure::OffsetBrick, pitch * li + pitch, 0, 1, 0, Leg::Base);

        // One upright brick whose first hole is the corner, topped by a
        // one-hole offset brick for a half-hole height.
        const int across = pitch * li + Units::halfPitch * lh;
        add(Figure::RotatedBrick, 0, across, hi + 2 - hh, uprightAngle, Leg::Height);
        if (hh)
            add(Figure::RotatedOffsetBrick, pitch * hi + pitch, across, 1, uprightAngle,
                Leg::Height);
    } else {
        // Whole longest bricks, however much of the last one the triangle
        // uses; each has one hole fewer than studs.
        const int baseBricks = li / (longestBrick - 1) + 1;
        for (int k = 0; k < baseBricks; ++k)
            add(Figure::Brick, longestBrick * pitch * k, 0, longestBrick, 0, Leg::Base);

        // Plates first, then bricks with a hole above the corner: the middle
        // hole of a 2-stud brick, or the first of an offset brick for a
        // half-hole length.
        const int plates = heightFraction == 0 ? 0 : (heightFraction > 0.5f ? 2 : 1);
        const int stackX = pitch * (li + lh);
        if (plates >= 1)
            add(Figure::Plate, stackX, -brickHeight, 2, 0, Leg::Height);
        if (plates == 2)
            add(Figure::Plate, stackX, -brickHeight - plateHeight, 2, 0, Leg::Height);
        for (int k = 0; k < hi; ++k) {
            const int y = -brickHeight - plateHeight * plates - brickHeight * k;
            add(lh ? Figure::OffsetBrick : Figure::Brick, stackX, y, 2, 0, Leg::Height);
        }
    }

    // The hypotenuse: rotated bricks laid end to end from the base's first
    // hole, m studs in all. A whole-hole row takes m = Pr + 3, which keeps its
    // hole Pr pitches out, the one on the vertical leg's top, off the joints
    // between bricks. A half-hole row ends in an offset brick whose last hole
    // lies m - 0.5 pitches out; m = Pi + 1 (which is Pr when frac(P) >= 0.5)
    // puts it at Pi + 0.5.
    // Only tolerance rows lie a quarter to a half hole above a whole hole.
    // For them Pr is Pi, which would end the row at Pi - 0.5, short of the
    // leg's top; Pi + 1 ends it at Pi + 0.5, the nearest half hole above that
    // top, as for every other half-hole row.
    const int studCount = halfHole ? hypotenuseWhole + 1 : pr + 3;

    const int longest = studCount / longestBrick;
    const int remainder = studCount % longestBrick;
    const int rest = Units::longestTechnicBrickUpTo(remainder);
    const int odd = studCount % 2;

    if (!halfHole) {
        // A 2-stud brick goes at the corner, ahead of the longest ones; any
        // other short brick ends the row.
        int x = 0;
        if (rest == 2) {
            add(Figure::RotatedBrick, 0, 0, 2, angle, Leg::Hypotenuse);
            x = 2 * pitch;
        }
        for (int k = 0; k < longest; ++k)
            add(Figure::RotatedBrick, x + longestBrick * pitch * k, 0, longestBrick, angle,
                Leg::Hypotenuse);
        if (rest >= 4)
            add(Figure::RotatedBrick, longestBrick * pitch * longest, 0, rest, angle,
                Leg::Hypotenuse);
    } else {
        for (int k = 0; k < longest; ++k)
            add(Figure::RotatedBrick, longestBrick * pitch * k, 0, longestBrick, angle,
                Leg::Hypotenuse);
        if (rest >= 2)
            add(Figure::RotatedBrick, longestBrick * pitch * longest, 0, rest, angle,
                Leg::Hypotenuse);
        add(Figure::RotatedOffsetBrick, pitch * (longestBrick * longest + rest), 0, 1 + odd, angle,
            Leg::Hypotenuse);
    }
    return calls;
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
        turned.rect = QRectF(turnedQuarter(shape.rect.topLeft()),
            turnedQuarter(shape.rect.bottomRight()))
                          .normalized();
    }
    return turned;
}

} // namespace Trigonix
