// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Side views of technic bricks and of a whole triangle, as plain data in LDU
// (x to the right, y downward). The window adds these shapes to its scene;
// other outputs (image files, LDraw) can use the same data without a scene.

#include "core/geometry/trianglevalues.h"
#include "core/geometry/units.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>

#include <vector>

namespace Trigonix {

// One item of a figure, in drawing order: a later shape lies over an earlier one.
struct Shape
{
    enum class Kind { Rectangle, Ellipse, Line };

    Kind kind;
    QRectF rect; // Rectangle, and the bounding square of an Ellipse
    QLineF line; // Line
    bool filled; // white fill (bodies and studs of unrotated figures); otherwise no fill
};

// The five figures. (x, y) is the bottom-left corner of the unrotated body.
// Rotated figures turn about the first hole of a brick placed at (0, 0),
// (Units::pivotX, Units::pivotY); a positive angle (radians) raises their
// right end. Measures in LDU are in units.h.
std::vector<Shape> brickShapes(int x, int y, int n, int studs);
std::vector<Shape> offsetBrickShapes(int x, int y, int n, int studs);
std::vector<Shape> rotatedBrickShapes(int x, int y, int n, float angle, int studs);
std::vector<Shape> rotatedOffsetBrickShapes(int x, int y, int n, float angle, int studs);
std::vector<Shape> plateShapes(int x, int y, int n, int studs);

enum class Figure { Brick, OffsetBrick, RotatedBrick, RotatedOffsetBrick, Plate };

bool isRotated(Figure figure);

// The upright brick of the studless leg: a right angle in single precision,
// as a row's angle is.
constexpr float uprightAngle = float(Units::pi / 2);

// Turns a point of an unrotated figure about the first hole of a brick at
// (0, 0), (Units::pivotX, Units::pivotY); a positive angle raises the right
// end (y downward). Everything in double, from the float angle widened.
class FigureRotation
{
public:
    explicit FigureRotation(float angle);

    QPointF operator()(double x, double y) const;
    double cos() const { return c; }
    double sin() const { return s; }

private:
    double c;
    double s;
};

// A hypotenuse (in holes) a quarter to three quarters of a hole past a whole
// hole is drawn ending on the half hole between: a tolerance row a quarter to
// a half hole past a whole hole ends on the half hole just above the leg's top.
bool endsOnHalfHole(float hypotenuse);

// The hypotenuse's hole, in holes from the first hole, that meets the
// vertical leg's top: that half hole, or else the nearest whole hole.
double hypotenuseTopHole(float hypotenuse);

// Which side of the triangle a figure belongs to.
enum class Leg { Base, Height, Hypotenuse };

// One figure of a triangle with the arguments of its drawing function; angle
// is only used by the rotated figures.
struct FigureCall
{
    Figure figure;
    int x;
    int y;
    int n;
    float angle;
    int studs;
    Leg leg;

    bool operator==(const FigureCall &other) const;
    bool operator!=(const FigureCall &other) const { return !(*this == other); }
};

std::vector<Shape> figureShapes(const FigureCall &call);

// The centres of the figure's holes, as its shapes draw them, in order along
// the body (none for a plate). A model asks here where its pins go.
std::vector<QPointF> holeCentres(const FigureCall &call);

// The figures of the triangle in drawing order: base row, vertical leg, hypotenuse.
std::vector<FigureCall> triangleFigures(const TriangleValues &values);

// All shapes of all figures of triangleFigures(values), in drawing order;
// for a turned triangle, each turned a quarter with turnedQuarter().
std::vector<Shape> triangleShapes(const TriangleValues &values);

// Where a point of the triangle lies once it is turned a quarter: clockwise
// on screen (y downward) about the first hole, so that the height leg runs
// to the right from the right angle and the base stands up from it.
QPointF turnedQuarter(QPointF point);
Shape turnedQuarter(const Shape &shape);

} // namespace Trigonix
