// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/geometry/brickgeometry.h"
#include "core/triangles/shownrow.h"
#include "exactrows.h"

#include <QtTest>

#include <cmath>

using namespace Trigonix;

// Checks the geometry that turns a triangle's sides into brick figures and those figures into
// rectangles, circles and lines. The tests work at three levels: single figures against
// hand-computed shapes, the figures picked for a triangle's legs, and whole triangles whose legs
// must share hole positions. Coordinates have y growing downwards, so "up" is negative, and a
// brick at (0, 0) has its first hole at (20, -14), which is also the pivot for rotated figures.
// Table-driven tests take their rows from the slot of the same name ending in _data, and no test
// leaves state behind for another.
Q_DECLARE_METATYPE(Trigonix::Figure)
Q_DECLARE_METATYPE(Trigonix::Leg)
Q_DECLARE_METATYPE(std::vector<Trigonix::FigureCall>)
Q_DECLARE_METATYPE(Trigonix::FigureCall)
Q_DECLARE_METATYPE(std::vector<QPointF>)

namespace Trigonix {

// Qt Test finds this overload by argument-dependent lookup, so it has to live in the namespace of
// FigureCall. A failed QCOMPARE then prints the call itself, for example "drawBrick(0, 0, 16, 1)
// [base]" for a 16-stud base brick at the origin with studs.
char *toString(const FigureCall &call)
{
    // Both name arrays are indexed by the enum's integer value, so their order must follow the
    // enumerators. A new figure or leg needs an entry here, or the lookup runs past the end.
    static const char *const names[] = { "drawBrick", "drawOffsetBrick", "drawRotatedBrick",
        "drawRotatedOffsetBrick", "drawPlate" };
    static const char *const legs[] = { "base", "height", "hypotenuse" };
    const bool rotated =
        call.figure == Figure::RotatedBrick || call.figure == Figure::RotatedOffsetBrick;
    QString text =
        QString("%1(%2, %3, %4").arg(names[int(call.figure)]).arg(call.x).arg(call.y).arg(call.n);
    // The angle is printed just for the two rotated figures. Nine significant digits are enough to
    // tell any two different floats apart, so a mismatch in the last bit still shows in the
    // failure text.
    if (rotated)
        text += QString(", %1").arg(double(call.angle), 0, 'g', 9);
    text += QString(", %1) [%2]").arg(call.studs).arg(legs[int(call.leg)]);
    // Qt Test releases the returned text with delete[], which is why it must be a fresh copy from
    // qstrdup and not a pointer into the temporary that qPrintable makes.
    return qstrdup(qPrintable(text));
}

} // namespace Trigonix

namespace {

// Every value exactly, so that two descriptions match only for equal shapes.
QString describe(const Shape &shape)
{
    // Seventeen significant digits identify a double uniquely, while whole numbers still print
    // short: -24 gives "-24". That lets the tests write expected shapes as plain text.
    auto n = [](double v) { return QString::number(v, 'g', 17); };
    switch (shape.kind) {
    case Shape::Kind::Rectangle:
    case Shape::Kind::Ellipse: {
        const QRectF &r = shape.rect;
        return QString("%1(%2, %3, %4, %5)%6")
            .arg(shape.kind == Shape::Kind::Rectangle ? "rect" : "ellipse", n(r.x()), n(r.y()),
                n(r.width()), n(r.height()), shape.filled ? " filled" : "");
    }
    case Shape::Kind::Line: {
        const QLineF &l = shape.line;
        return QString("line(%1, %2, %3, %4)").arg(n(l.x1()), n(l.y1()), n(l.x2()), n(l.y2()));
    }
    }
    // Reached only for a kind outside the three cases; the empty text then matches no expected
    // description.
    return {};
}

// Keeps the drawing order, so comparing two lists checks the order of the shapes as well as their
// values.
QStringList describe(const std::vector<Shape> &shapes)
{
    QStringList list;
    for (const Shape &shape : shapes)
        list << describe(shape);
    return list;
}

// A hole is drawn as two concentric circles, a core 12 wide and a rim 16 wide. Testing for the
// width of the core counts each hole once.
bool isCore(const Shape &shape)
{
    return shape.kind == Shape::Kind::Ellipse && shape.rect.width() == 12;
}

// Recovers the holes from the drawn shapes alone, in drawing order. Tests index the result by hole
// number, so they also rely on the figures drawing their holes from the first one onwards.
std::vector<QPointF> holeCentres(const std::vector<Shape> &shapes)
{
    std::vector<QPointF> centres;
    for (const Shape &shape : shapes) {
        if (isCore(shape))
            centres.push_back(shape.rect.center());
    }
    return centres;
}

// The tolerance bounds the straight-line distance, not each coordinate separately. A NaN
// coordinate makes the comparison false, so a broken calculation fails the test instead of
// slipping through.
bool near(QPointF a, QPointF b, double tolerance)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y()) <= tolerance;
}

// Order and number of holes don't matter here, which suits a leg assembled from several figures.
// With no holes at all the answer is false.
bool hasHoleAt(const std::vector<Shape> &shapes, QPointF point, double tolerance)
{
    for (const QPointF &centre : holeCentres(shapes)) {
        if (near(centre, point, tolerance))
            return true;
    }
    return false;
}

// Builds an expected figure with studs fixed at 1, so a table row needs to give only what varies.
// The initialiser is positional and must follow the field order of FigureCall.
FigureCall call(Figure figure, int x, int y, int n, float angle = 0, Leg leg = Leg::Base)
{
    return { figure, x, y, n, angle, 1, leg };
}

// A value as the table shows it with six digits and the selection reads it back.
float fromTable(double value)
{
    // Just the length is read back; the zeros fill the other cells of the row. Expected heights
    // such as 10/3 go through here so that the triangle gets the rounded number a selected row
    // would give it, not the closest float.
    return shownRow({ float(value), 0, 0, 0 }, false).triangle().length;
}

// The angle as the selection handler gets it back from the degrees cell.
float angleFromTable(float radians)
{
    return selectedAngle(shownDegrees(radians));
}

// The angle of the 3-4-5 triangle, about 53.13 degrees, after the round trip through the table.
// The tests pass it in and also expect it in the resulting calls, so both sides carry the same
// rounding.
const float a53 = angleFromTable(float(std::atan(4.0 / 3)));
// The float nearest to a quarter turn lies slightly above it, so its cosine is about -4e-8 and not
// zero. Upright figures therefore need a small tolerance in the tests below.
const float a90 = 1.5707964f;

} // namespace

// Qt Test runs the private slots by name. A slot ending in _data fills the table first, and its
// partner then runs once per row, fetching the columns by the names given there; a renamed column
// has to change in both.
class BrickGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void sixteenStudBrick();
    void itemCounts_data();
    void itemCounts();
    void clamping_data();
    void clamping();
    void offsetHolesUnderStuds();
    void plate_data();
    void plate();
    void rotatedFirstHoleOnPivot_data();
    void rotatedFirstHoleOnPivot();
    void rotatedHolesAlongAngle();
    void holeCentresAsDrawn_data();
    void holeCentresAsDrawn();
    void rotatedAtZeroIsUnrotatedOutline_data();
    void rotatedAtZeroIsUnrotatedOutline();
    void upright_data();
    void upright();
    void workedExamples_data();
    void workedExamples();
    void legs_data();
    void legs();
    void exactRowsMeetAtHoles_data();
    void exactRowsMeetAtHoles();
    void turnedTriangle_data();
    void turnedTriangle();
};

void BrickGeometryTest::sixteenStudBrick()
{
    const std::vector<Shape> shapes = brickShapes(0, 0, 16, 1);
    // One body, one stud to the left of the first hole, then three shapes for each of the 15 holes
    // between 16 studs: 1 + 1 + 45 = 47.
    QCOMPARE(int(shapes.size()), 47);
    QCOMPARE(describe(shapes[0]), QString("rect(0, -24, 320, 24) filled"));
    QCOMPARE(describe(shapes[1]), QString("rect(4, -28, 12, 4) filled"));
    // Then per hole: core, rim, and the stud right of it.
    for (int i = 1; i <= 15; ++i) {
        // Skips the body and the first stud, then three shapes per earlier hole. For i = 2 the
        // group starts at index 5, with the core at x = 34 and the rim at x = 32, both centred on
        // 40.
        const int first = 2 + 3 * (i - 1);
        QCOMPARE(describe(shapes[first]), QString("ellipse(%1, -20, 12, 12)").arg(20 * i - 6));
        QCOMPARE(describe(shapes[first + 1]), QString("ellipse(%1, -22, 16, 16)").arg(20 * i - 8));
        QCOMPARE(
            describe(shapes[first + 2]), QString("rect(%1, -28, 12, 4) filled").arg(20 * i + 4));
    }
}

void BrickGeometryTest::itemCounts_data()
{
    QTest::addColumn<Figure>("figure");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("studs");
    QTest::addColumn<int>("count");

    // A plain brick has n - 1 holes of two circles each, an offset brick has n. Without studs the
    // 16 of this row drop out, leaving 1 + 15 * 2 = 31.
    QTest::newRow("brick 16") << Figure::Brick << 16 << 1 << 47;
    QTest::newRow("brick 16 without studs") << Figure::Brick << 16 << 0 << 31;
    QTest::newRow("brick 1 as 2") << Figure::Brick << 1 << 1 << 5;
    QTest::newRow("offset brick 1") << Figure::OffsetBrick << 1 << 1 << 4;
    QTest::newRow("offset brick 2") << Figure::OffsetBrick << 2 << 1 << 7;
    QTest::newRow("offset brick 2 without studs") << Figure::OffsetBrick << 2 << 0 << 5;
    QTest::newRow("offset brick 5 as 2") << Figure::OffsetBrick << 5 << 1 << 7;
    // A rotated figure can't use upright rectangles, so its body takes four lines and each stud
    // three. Eight studs and seven holes give 4 + 24 + 14 = 42, and 18 without studs.
    QTest::newRow("rotated brick 8") << Figure::RotatedBrick << 8 << 1 << 42;
    QTest::newRow("rotated brick 8 without studs") << Figure::RotatedBrick << 8 << 0 << 18;
    QTest::newRow("rotated brick 0 as 2") << Figure::RotatedBrick << 0 << 1 << 12;
    QTest::newRow("rotated offset brick 1") << Figure::RotatedOffsetBrick << 1 << 1 << 9;
    QTest::newRow("rotated offset brick 2") << Figure::RotatedOffsetBrick << 2 << 1 << 14;
    QTest::newRow("rotated offset brick 2 without studs")
        << Figure::RotatedOffsetBrick << 2 << 0 << 8;
    QTest::newRow("plate 2") << Figure::Plate << 2 << 1 << 3;
    QTest::newRow("plate 6") << Figure::Plate << 6 << 1 << 7;
    // The stud count falls back to one for a plate of length 0: body plus stud makes 2.
    QTest::newRow("plate 0 keeps its first stud") << Figure::Plate << 0 << 1 << 2;
    QTest::newRow("plate 6 without studs") << Figure::Plate << 6 << 0 << 1;
}

void BrickGeometryTest::itemCounts()
{
    QFETCH(Figure, figure);
    QFETCH(int, n);
    QFETCH(int, studs);
    QFETCH(int, count);
    QCOMPARE(int(figureShapes({ figure, 10, -30, n, 0.4f, studs, Leg::Base }).size()), count);
}

void BrickGeometryTest::clamping_data()
{
    QTest::addColumn<Figure>("figure");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("drawnAs");

    // Bricks have a lower limit of 2 studs, the fewest that leave a hole between them. Offset
    // bricks are held between 1 and 2, so they are the ones with rows for too large an n.
    QTest::newRow("brick 1") << Figure::Brick << 1 << 2;
    QTest::newRow("brick 0") << Figure::Brick << 0 << 2;
    QTest::newRow("brick -3") << Figure::Brick << -3 << 2;
    QTest::newRow("offset brick 0") << Figure::OffsetBrick << 0 << 1;
    QTest::newRow("offset brick -1") << Figure::OffsetBrick << -1 << 1;
    QTest::newRow("offset brick 3") << Figure::OffsetBrick << 3 << 2;
    QTest::newRow("offset brick 5") << Figure::OffsetBrick << 5 << 2;
    QTest::newRow("rotated brick 1") << Figure::RotatedBrick << 1 << 2;
    QTest::newRow("rotated brick -2") << Figure::RotatedBrick << -2 << 2;
    QTest::newRow("rotated offset brick 0") << Figure::RotatedOffsetBrick << 0 << 1;
    QTest::newRow("rotated offset brick 5") << Figure::RotatedOffsetBrick << 5 << 2;
}

void BrickGeometryTest::clamping()
{
    QFETCH(Figure, figure);
    QFETCH(int, n);
    QFETCH(int, drawnAs);
    const FigureCall given { figure, 60, -24, n, 0.7f, 1, Leg::Base };
    // The second call differs in n alone. Equal descriptions then show that an out-of-range n
    // affects neither the position nor the turn, only the number of studs and holes drawn.
    FigureCall clamped = given;
    clamped.n = drawnAs;
    QCOMPARE(describe(figureShapes(given)), describe(figureShapes(clamped)));
}

void BrickGeometryTest::offsetHolesUnderStuds()
{
    for (int n : { 1, 2 }) {
        const std::vector<Shape> shapes = offsetBrickShapes(100, 50, n, 1);
        QCOMPARE(describe(shapes[0]), QString("rect(100, 26, %1, 24) filled").arg(20 * n));
        for (int k = 0; k < n; ++k) {
            // After the body, the shapes come in threes per stud: core, rim, stud. For k = 1 these
            // are indices 4, 5 and 6, with the core centred on x = 130 and the stud running from
            // 124 to 136.
            const Shape &core = shapes[1 + 3 * k];
            const Shape &rim = shapes[2 + 3 * k];
            const Shape &stud = shapes[3 + 3 * k];
            QVERIFY(isCore(core));
            QCOMPARE(core.rect.center(), QPointF(110 + 20 * k, 36));
            QCOMPARE(rim.rect, QRectF(102 + 20 * k, 28, 16, 16));
            QCOMPARE(describe(stud), QString("rect(%1, 22, 12, 4) filled").arg(104 + 20 * k));
            QCOMPARE(stud.rect.center().x(), core.rect.center().x());
        }
    }
}

void BrickGeometryTest::plate_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("expected");

    // The y given is the plate's bottom. The plate is 8 high, so from -24 it reaches up to -32,
    // and its studs add 4 more, to -36.
    QTest::newRow("two studs") << 60 << -24 << 2
                               << QStringList { "rect(60, -32, 40, 8) filled",
                                      "rect(64, -36, 12, 4) filled",
                                      "rect(84, -36, 12, 4) filled" };
    QTest::newRow("zero length still has its first stud")
        << 0 << 0 << 0 << QStringList { "rect(0, -8, 0, 8) filled", "rect(4, -12, 12, 4) filled" };
}

void BrickGeometryTest::plate()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, n);
    QFETCH(QStringList, expected);
    QCOMPARE(describe(plateShapes(x, y, n, 1)), expected);
}

void BrickGeometryTest::rotatedFirstHoleOnPivot_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<float>("angle");

    // The angles cover a steep turn, a quarter turn, a negative one and one close to half a turn.
    // The pivot must stay put for all of them, and also when n is clamped.
    QTest::newRow("8 studs at 53 degrees") << 8 << a53;
    QTest::newRow("16 studs at 0.3") << 16 << 0.3f;
    QTest::newRow("2 studs upright") << 2 << a90;
    QTest::newRow("4 studs at -0.7") << 4 << -0.7f;
    QTest::newRow("clamped 1 at 3.0") << 1 << 3.0f;
}

void BrickGeometryTest::rotatedFirstHoleOnPivot()
{
    QFETCH(int, n);
    QFETCH(float, angle);
    const std::vector<QPointF> holes = holeCentres(rotatedBrickShapes(0, 0, n, angle, 1));
    // Checked first because front() on an empty vector is undefined.
    QVERIFY(!holes.empty());
    QVERIFY2(near(holes.front(), QPointF(20, -14), 1e-9),
        qPrintable(
            QString("first hole at (%1, %2)").arg(holes.front().x()).arg(holes.front().y())));
}

void BrickGeometryTest::rotatedHolesAlongAngle()
{
    // 3-4-5: the hole k pitches from the pivot lies 12 k right and 16 k up.
    const float angle = float(std::atan(4.0 / 3));
    // Holes are 20 apart along the brick, which at this angle splits into 20 * 0.6 = 12 across and
    // 20 * 0.8 = 16 up.
    const std::vector<QPointF> holes = holeCentres(rotatedBrickShapes(0, 0, 8, angle, 1));
    QCOMPARE(int(holes.size()), 7);
    for (int k = 0; k < 7; ++k)
        QVERIFY2(near(holes[k], QPointF(20 + 12 * k, -14 - 16 * k), 0.01),
            qPrintable(QString::number(k)));
    // Five pitches are a hypotenuse of 5, so this hole at (80, -94) is where the 3-4-5 triangle's
    // vertical leg has its top hole.
    QVERIFY(near(holes[5], QPointF(80, -94), 0.01));
}

void BrickGeometryTest::holeCentresAsDrawn_data()
{
    QTest::addColumn<FigureCall>("figure");
    // Worked out by hand: holes 14 above the body's bottom, a brick's between
    // its studs and an offset brick's under them; a rotated figure's turned
    // about the first hole of a brick at (0, 0), (20, -14).
    QTest::addColumn<std::vector<QPointF>>("expected");

    // For a brick at (100, 50) the first hole is one stud pitch in, at x = 120, and 14 above the
    // bottom, at y = 36. The offset brick's first hole is half a pitch in, at x = 110.
    QTest::newRow("brick of 3") << call(Figure::Brick, 100, 50, 3)
                                << std::vector<QPointF> { { 120, 36 }, { 140, 36 } };
    QTest::newRow("brick clamped from 0")
        << call(Figure::Brick, 0, 0, 0) << std::vector<QPointF> { { 20, -14 } };
    QTest::newRow("offset brick of 2") << call(Figure::OffsetBrick, 100, 50, 2)
                                       << std::vector<QPointF> { { 110, 36 }, { 130, 36 } };
    QTest::newRow("offset brick clamped from 5")
        << call(Figure::OffsetBrick, 0, 0, 5) << std::vector<QPointF> { { 10, -14 }, { 30, -14 } };
    QTest::newRow("plate") << call(Figure::Plate, 0, -24, 2) << std::vector<QPointF> {};
    // At 53.1301 degrees (cos 0.6, sin 0.8), hole i lies 300 + 20 i along
    // from the pivot: at (200 + 12 i, -254 - 16 i).
    QTest::newRow("rotated 16 at 53 degrees, shifted")
        << call(Figure::RotatedBrick, 320, 0, 16, a53)
        << std::vector<QPointF> { { 212, -270 }, { 224, -286 }, { 236, -302 }, { 248, -318 },
               { 260, -334 }, { 272, -350 }, { 284, -366 }, { 296, -382 }, { 308, -398 },
               { 320, -414 }, { 332, -430 }, { 344, -446 }, { 356, -462 }, { 368, -478 },
               { 380, -494 } };
    // Holes at (70, 26) and (90, 26) before the turn: 50 and 70 along, 40
    // across; upright, they stand 40 right of the pivot, 50 and 70 above it.
    QTest::newRow("rotated offset upright") << call(Figure::RotatedOffsetBrick, 60, 40, 2, a90)
                                            << std::vector<QPointF> { { 60, -64 }, { 60, -84 } };
    // One hole, 10 short of the pivot: cos 0.7 = 0.76484219, sin 0.7 = 0.64421769.
    QTest::newRow("rotated offset at -0.7, clamped from 0") << call(Figure::RotatedOffsetBrick, 0,
        0, 0, -0.7f) << std::vector<QPointF> { { 12.3515781, -20.4421769 } };
}

// Where a model puts its pins, and where the drawing draws its holes: both
// where the bricks have them.
void BrickGeometryTest::holeCentresAsDrawn()
{
    QFETCH(FigureCall, figure);
    QFETCH(std::vector<QPointF>, expected);

    // The table's angles and the worked values differ by far less.
    const double tolerance = 1e-4;
    // The qualified name calculates the centres from the figure call itself; the local function
    // below reads them off the drawn circles. Checking both against worked values catches a slip
    // in either, and also one they would share.
    const std::vector<QPointF> centres = Trigonix::holeCentres(figure);
    const std::vector<QPointF> drawn = holeCentres(figureShapes(figure));
    // A failed QCOMPARE leaves the function, so these size checks must come before the loop, which
    // indexes all three vectors with the same i.
    QCOMPARE(centres.size(), expected.size());
    QCOMPARE(drawn.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QString where = QString("hole %1 at (%2, %3), drawn (%4, %5), expected (%6, %7)")
                                  .arg(i)
                                  .arg(centres[i].x())
                                  .arg(centres[i].y())
                                  .arg(drawn[i].x())
                                  .arg(drawn[i].y())
                                  .arg(expected[i].x())
                                  .arg(expected[i].y());
        QVERIFY2(near(centres[i], expected[i], tolerance), qPrintable(where));
        QVERIFY2(near(drawn[i], expected[i], tolerance), qPrintable(where));
    }
}

void BrickGeometryTest::rotatedAtZeroIsUnrotatedOutline_data()
{
    QTest::addColumn<Figure>("figure");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("studs");

    QTest::newRow("brick 5") << Figure::Brick << 5 << 1;
    QTest::newRow("brick 3 without studs") << Figure::Brick << 3 << 0;
    QTest::newRow("offset brick 1") << Figure::OffsetBrick << 1 << 1;
    QTest::newRow("offset brick 2") << Figure::OffsetBrick << 2 << 1;
}

// Unrotated, a rotated figure is the plain figure's outline: the body's four
// edges, each stud's three sides standing on the body, the same hole circles.
void BrickGeometryTest::rotatedAtZeroIsUnrotatedOutline()
{
    QFETCH(Figure, figure);
    QFETCH(int, n);
    QFETCH(int, studs);
    const Figure rotated =
        figure == Figure::Brick ? Figure::RotatedBrick : Figure::RotatedOffsetBrick;

    // The expected drawing is derived from the plain figure instead of being written out. Brick 5
    // turns into 4 body lines, 15 stud lines and 8 circles.
    std::vector<Shape> expected;
    auto addLine = [&expected](QPointF a, QPointF b) {
        expected.push_back({ Shape::Kind::Line, QRectF(), QLineF(a, b), false });
    };
    const std::vector<Shape> plain = figureShapes({ figure, 40, 30, n, 0, studs, Leg::Base });
    // The loop must bind by reference: the body is recognised below by its address as the first
    // shape, and a copy would never match.
    for (const Shape &shape : plain) {
        const QRectF &r = shape.rect;
        if (shape.kind == Shape::Kind::Ellipse) {
            expected.push_back(shape);
        } else if (&shape == &plain.front()) {
            // The order and direction of the edges are part of the check: bottom, right, top,
            // left. The descriptions name both end points in sequence, so a reversed line would
            // differ.
            addLine(r.bottomLeft(), r.bottomRight());
            addLine(r.bottomRight(), r.topRight());
            addLine(r.topRight(), r.topLeft());
            addLine(r.topLeft(), r.bottomLeft());
        } else {
            // A stud is left open at the bottom, where it meets the body's top edge.
            addLine(r.bottomLeft(), r.topLeft());
            addLine(r.topLeft(), r.topRight());
            addLine(r.topRight(), r.bottomRight());
        }
    }
    // Exact text comparison works here because sine and cosine of an angle of 0 are exactly 0 and
    // 1, so the turn adds no rounding.
    QCOMPARE(
        describe(figureShapes({ rotated, 40, 30, n, 0, studs, Leg::Base })), describe(expected));
}

void BrickGeometryTest::upright_data()
{
    QTest::addColumn<int>("across");
    QTest::addColumn<int>("n");

    QTest::newRow("at 0, 2 studs") << 0 << 2;
    QTest::newRow("at 60, 6 studs") << 60 << 6;
    QTest::newRow("at 70, 17 studs") << 70 << 17;
}

void BrickGeometryTest::upright()
{
    QFETCH(int, across);
    QFETCH(int, n);
    // Before the turn, y is the distance below the pivot's level; after a quarter turn it becomes
    // the distance to the right. That is how a studless vertical leg gets its place: y = 60 puts
    // the holes at x = 80.
    const std::vector<Shape> shapes = rotatedBrickShapes(0, across, n, a90, 1);

    const std::vector<QPointF> holes = holeCentres(shapes);
    QCOMPARE(int(holes.size()), n - 1);
    for (int i = 0; i < n - 1; ++i)
        QVERIFY2(near(holes[i], QPointF(20 + across, -14 - 20 * i), 1e-4),
            qPrintable(QString::number(i)));

    // The body's top edge stands at x = across + 10; the studs stick out to its left.
    const QLineF top = shapes[2].line;
    QVERIFY(std::abs(top.x1() - (across + 10)) < 1e-4 && std::abs(top.x2() - (across + 10)) < 1e-4);
    int studLines = 0;
    // Starts after the four body edges and skips the circles, leaving the stud sides.
    for (std::size_t i = 4; i < shapes.size(); ++i) {
        if (shapes[i].kind != Shape::Kind::Line)
            continue;
        ++studLines;
        QVERIFY(
            shapes[i].line.x1() < across + 10 + 1e-4 && shapes[i].line.x2() < across + 10 + 1e-4);
        // Studs are 4 high, so their outer side stands at across + 6. All three sides of a stud
        // reach it with at least one end, which rules out lines lying flat on the body.
        QVERIFY(std::min(shapes[i].line.x1(), shapes[i].line.x2()) < across + 6 + 1e-4);
    }
    QCOMPARE(studLines, 3 * n);
}

void BrickGeometryTest::workedExamples_data()
{
    QTest::addColumn<float>("length");
    QTest::addColumn<float>("height");
    QTest::addColumn<float>("hypotenuse");
    QTest::addColumn<bool>("studless");
    QTest::addColumn<std::vector<FigureCall>>("expected");

    const Leg height = Leg::Height;
    const Leg hyp = Leg::Hypotenuse;
    // The stack counts 24 per unit of height, so 10/3 is 80: one plate of 8 and three bricks of
    // 24. The last brick starts at y = -80 and has its hole at -94, 80 above the corner hole.
    QTest::newRow("3, 10/3, 5") << 3.0f << fromTable(10.0 / 3) << 5.0f << false
                                << std::vector<FigureCall> {
                                       call(Figure::Brick, 0, 0, 16),
                                       call(Figure::Plate, 60, -24, 2, 0, height),
                                       call(Figure::Brick, 60, -32, 2, 0, height),
                                       call(Figure::Brick, 60, -56, 2, 0, height),
                                       call(Figure::Brick, 60, -80, 2, 0, height),
                                       call(Figure::RotatedBrick, 0, 0, 8, a53, hyp),
                                   };
    // Length 1.5 puts the top hole at x = 50, between the usual hole positions, so the stack ends
    // in an offset brick placed at 40. The hypotenuse ends the same way: its offset holes lie 30
    // and 50 from the pivot, and 50 is 2.5 pitches.
    QTest::newRow("1.5, 5/3, 2.5") << 1.5f << fromTable(5.0 / 3) << 2.5f << false
                                   << std::vector<FigureCall> {
                                          call(Figure::Brick, 0, 0, 16),
                                          call(Figure::Plate, 40, -24, 2, 0, height),
                                          call(Figure::Plate, 40, -32, 2, 0, height),
                                          call(Figure::OffsetBrick, 40, -40, 2, 0, height),
                                          call(Figure::RotatedBrick, 0, 0, 2, a53, hyp),
                                          call(Figure::RotatedOffsetBrick, 40, 0, 2, a53, hyp),
                                      };
    // Studless heights use the same pitch of 20 as lengths. Height 4 needs holes 0 to 4 on the
    // upright brick, and five holes take 6 studs.
    QTest::newRow("3, 4, 5 studless") << 3.0f << 4.0f << 5.0f << true
                                      << std::vector<FigureCall> {
                                             call(Figure::Brick, 0, 0, 5),
                                             call(Figure::RotatedBrick, 0, 60, 6, a90, height),
                                             call(Figure::RotatedBrick, 0, 0, 8, a53, hyp),
                                         };
}

void BrickGeometryTest::workedExamples()
{
    QFETCH(float, length);
    QFETCH(float, height);
    QFETCH(float, hypotenuse);
    QFETCH(bool, studless);
    QFETCH(std::vector<FigureCall>, expected);

    const std::vector<FigureCall> figures =
        triangleFigures({ length, height, hypotenuse, a53, studless });
    // The figures are compared before the counts so that a failure names the first wrong call. The
    // count check afterwards catches missing or extra figures.
    for (std::size_t i = 0; i < std::min(figures.size(), expected.size()); ++i)
        QCOMPARE(figures[i], expected[i]);
    QCOMPARE(figures.size(), expected.size());
}

void BrickGeometryTest::legs_data()
{
    QTest::addColumn<float>("length");
    QTest::addColumn<float>("height");
    QTest::addColumn<float>("hypotenuse");
    QTest::addColumn<bool>("studless");
    QTest::addColumn<Leg>("leg");
    QTest::addColumn<std::vector<FigureCall>>("expected");

    using F = std::vector<FigureCall>;
    const Leg base = Leg::Base;
    const Leg height = Leg::Height;
    const Leg hyp = Leg::Hypotenuse;
    auto rotated = [](int x, int n) {
        return call(Figure::RotatedBrick, x, 0, n, a53, Leg::Hypotenuse);
    };
    auto rotatedOffset = [](int x, int n) {
        return call(Figure::RotatedOffsetBrick, x, 0, n, a53, Leg::Hypotenuse);
    };

    // With length 15 the stack stands from x = 300 to 340, across the end of the first base brick
    // at 320, so a second one is needed. At 14.5 the base stays at one brick, though the offset
    // brick reaches over its end.
    QTest::newRow("L 15 two base bricks")
        << 15.0f << 1.0f << 15.0f << false << base
        << F { call(Figure::Brick, 0, 0, 16), call(Figure::Brick, 320, 0, 16) };
    QTest::newRow("L 14.5 one base brick")
        << 14.5f << 1.0f << 15.0f << false << base << F { call(Figure::Brick, 0, 0, 16) };
    QTest::newRow("L 14.5 stack of offset bricks past the base")
        << 14.5f << 1.0f << 15.0f << false << height
        << F { call(Figure::OffsetBrick, 300, -24, 2, 0, height) };
    QTest::newRow("H 3 three bricks") << 3.0f << 3.0f << 5.0f << false << height
                                      << F { call(Figure::Brick, 60, -24, 2, 0, height),
                                             call(Figure::Brick, 60, -48, 2, 0, height),
                                             call(Figure::Brick, 60, -72, 2, 0, height) };
    // Plates go at the bottom of the stack and the brick on top, since a plate has no hole to
    // offer for the hypotenuse. 4/3 is 8 + 24 = 32, and 5/3 is 8 + 8 + 24 = 40.
    QTest::newRow("H 4/3 plate and brick") << 3.0f << fromTable(4.0 / 3) << 5.0f << false << height
                                           << F { call(Figure::Plate, 60, -24, 2, 0, height),
                                                  call(Figure::Brick, 60, -32, 2, 0, height) };
    QTest::newRow("H 5/3 two plates and brick")
        << 3.0f << fromTable(5.0 / 3) << 5.0f << false << height
        << F { call(Figure::Plate, 60, -24, 2, 0, height),
               call(Figure::Plate, 60, -32, 2, 0, height),
               call(Figure::Brick, 60, -40, 2, 0, height) };
    QTest::newRow("H 1 one brick") << 3.0f << 1.0f << 5.0f << false << height
                                   << F { call(Figure::Brick, 60, -24, 2, 0, height) };

    // No hole exists where two bricks meet. Hole 15 lies at 320 along, exactly where a leading 16
    // would end, so a 2 goes first and moves the joint to 40. P 17 needs 360, clear of the joint,
    // and can start with the 16.
    QTest::newRow("P 15 two studs ahead of a 16")
        << 3.0f << 1.0f << 15.0f << false << hyp << F { rotated(0, 2), rotated(40, 16) };
    QTest::newRow("P 17 a 16 and a 4")
        << 3.0f << 1.0f << 17.0f << false << hyp << F { rotated(0, 16), rotated(320, 4) };
    // Four pitches need five holes, so a 5 would be too short and a 6 ends with its last hole
    // exactly at 100.
    QTest::newRow("P 4 odd stud dropped")
        << 3.0f << 1.0f << 4.0f << false << hyp << F { rotated(0, 6) };
    QTest::newRow("P 31 two studs ahead of two 16s")
        << 3.0f << 1.0f << 31.0f << false << hyp
        << F { rotated(0, 2), rotated(40, 16), rotated(360, 16) };
    // The end hole is 90 from the pivot, or 110 along. The brick of 4 ends at 80, and the offset
    // brick there has holes at 90 and 110. For 5.5 the hole at 130 is already the first one, so
    // one stud is enough.
    QTest::newRow("P 4.5 ends in a 2-hole offset")
        << 3.0f << 1.0f << 4.5f << false << hyp << F { rotated(0, 4), rotatedOffset(80, 2) };
    QTest::newRow("P 5.5 ends in a 1-hole offset")
        << 3.0f << 1.0f << 5.5f << false << hyp << F { rotated(0, 6), rotatedOffset(120, 1) };
    QTest::newRow("P 31.5 two 16s and an offset")
        << 3.0f << 1.0f << 31.5f << false << hyp
        << F { rotated(0, 16), rotated(320, 16), rotatedOffset(640, 1) };
    // Fractions from 0.25 to 0.75, both ends included, count as half a hole; outside that range
    // the length goes to the nearest whole hole. So 4.75 is built like 4.5, 4.76 like 5, and 7.24
    // like 7.
    QTest::newRow("frac 0.75 is a half hole")
        << 3.0f << 1.0f << 4.75f << false << hyp << F { rotated(0, 4), rotatedOffset(80, 2) };
    QTest::newRow("frac 0.76 is a whole hole")
        << 3.0f << 1.0f << 4.76f << false << hyp << F { rotated(0, 8) };
    QTest::newRow("frac 0.3 ends half a hole above")
        << 3.0f << 1.0f << 7.3f << false << hyp << F { rotated(0, 8), rotatedOffset(160, 1) };
    QTest::newRow("frac 0.25 ends half a hole above")
        << 3.0f << 1.0f << 7.25f << false << hyp << F { rotated(0, 8), rotatedOffset(160, 1) };
    QTest::newRow("frac 0.24 is a whole hole")
        << 3.0f << 1.0f << 7.24f << false << hyp << F { rotated(0, 10) };

    // Studless bricks are not split at 16. Length 40 needs its last hole at 820, the 41st, which
    // makes 42 studs.
    QTest::newRow("studless L 40 one long brick")
        << 40.0f << 3.0f << 40.5f << true << base << F { call(Figure::Brick, 0, 0, 42) };
    QTest::newRow("studless L 3.5 ends in an offset brick")
        << 3.5f << 12.0f << 12.5f << true << base
        << F { call(Figure::Brick, 0, 0, 4), call(Figure::OffsetBrick, 80, 0, 1) };
    // Both parts share y = 60 and so the same upright line at x = 80. The offset brick's hole is
    // at 50 along, 30 from the pivot, which is height 1.5.
    QTest::newRow("studless H 1.5 upright and offset")
        << 3.0f << 1.5f << 3.5f << true << height
        << F { call(Figure::RotatedBrick, 0, 60, 2, a90, height),
               call(Figure::RotatedOffsetBrick, 40, 60, 1, a90, height) };
    QTest::newRow("studless L 3.5 upright on the offset hole")
        << 3.5f << 12.0f << 12.5f << true << height
        << F { call(Figure::RotatedBrick, 0, 70, 14, a90, height) };
}

void BrickGeometryTest::legs()
{
    QFETCH(float, length);
    QFETCH(float, height);
    QFETCH(float, hypotenuse);
    QFETCH(bool, studless);
    QFETCH(Leg, leg);
    QFETCH(std::vector<FigureCall>, expected);

    std::vector<FigureCall> figures;
    // Only the figures of the leg under test are compared. The other sides in a row need not close
    // a right triangle, as with length 3, height 1 and hypotenuse 15.
    for (const FigureCall &figure :
        triangleFigures({ length, height, hypotenuse, a53, studless })) {
        if (figure.leg == leg)
            figures.push_back(figure);
    }
    for (std::size_t i = 0; i < std::min(figures.size(), expected.size()); ++i)
        QCOMPARE(figures[i], expected[i]);
    QCOMPARE(figures.size(), expected.size());
}

void BrickGeometryTest::exactRowsMeetAtHoles_data()
{
    addExactRowModes();
}

// For every exact row, read back as the table shows it: the hypotenuse starts
// on the base's first hole and has a hole on the vertical leg's top hole.
void BrickGeometryTest::exactRowsMeetAtHoles()
{
    QFETCH(bool, studless);
    QFETCH(bool, halfOffsets);
    const std::vector<ExactRow> rows = exactRows(studless, halfOffsets, 50, 40);
    // Without a minimum, an empty or nearly empty list would let the loop below pass without
    // checking anything.
    QVERIFY(rows.size() >= 20);

    const QPointF corner(20, -14);
    for (const ExactRow &row : rows) {
        const TriangleValues values =
            shownRow({ row.length, row.height, row.hypotenuse, row.angle }, studless).triangle();
        std::vector<Shape> legs[3];
        // Shapes are pooled by leg because the meeting hole may sit in any brick of that leg. The
        // array is indexed by the enum value, so it needs one slot per leg.
        for (const FigureCall &figure : triangleFigures(values)) {
            const std::vector<Shape> shapes = figureShapes(figure);
            legs[int(figure.leg)].insert(legs[int(figure.leg)].end(), shapes.begin(), shapes.end());
        }
        const std::vector<Shape> &base = legs[int(Leg::Base)];
        const std::vector<Shape> &height = legs[int(Leg::Height)];
        const std::vector<Shape> &hypotenuse = legs[int(Leg::Hypotenuse)];

        const QPointF top(20 + row.lengthLdu, -14 - row.heightLdu);
        const QString name = rowName(row);
        // The tolerances grow with the rounding involved. The base isn't turned at all, while at
        // the far end of the hypotenuse the rounded angle is multiplied by the length, hence 0.05.
        QVERIFY2(hasHoleAt(base, corner, 1e-9), qPrintable(name));
        QVERIFY2(hasHoleAt(hypotenuse, corner, 1e-6), qPrintable(name));
        QVERIFY2(hasHoleAt(height, top, 1e-3), qPrintable(name));
        QVERIFY2(hasHoleAt(hypotenuse, top, 0.05), qPrintable(name));
    }
}

void BrickGeometryTest::turnedTriangle_data()
{
    QTest::addColumn<float>("length");
    QTest::addColumn<float>("height");
    QTest::addColumn<float>("hypotenuse");
    QTest::addColumn<bool>("studless");
    QTest::addColumn<double>("heightLdu");

    // heightLdu is given separately because the height unit depends on the mode: 10/3 * 24 = 80
    // for a stack, but 5 * 20 = 100 for a studless upright.
    QTest::newRow("stack") << 3.f << 10 / 3.0f << 5.f << false << 80.0;
    QTest::newRow("stack, half-hole length") << 1.5f << 5 / 3.0f << 2.5f << false << 40.0;
    QTest::newRow("studless upright") << 12.f << 5.f << 13.f << true << 100.0;
}

// Turned a quarter, every shape is the upright one turned clockwise about
// the first hole: the vertical leg's top lies level with the corner, to its
// right, and the hypotenuse rises to the first hole straight above the
// corner, at the other angle.
void BrickGeometryTest::turnedTriangle()
{
    QFETCH(float, length);
    QFETCH(float, height);
    QFETCH(float, hypotenuse);
    QFETCH(bool, studless);
    QFETCH(double, heightLdu);

    const double lengthLdu = 20 * double(length);
    const float angle = float(std::atan(heightLdu / lengthLdu));
    const ShownRow upright = shownRow({ length, height, hypotenuse, angle }, studless);
    // The turned row is the same triangle seen from its other acute angle, so it is requested with
    // 90 minus the upright one: about 36.87 for 53.13.
    const ShownRow turned = turnedRow(upright, 90 - upright.degrees);
    QVERIFY(turned.triangle().turned);

    const std::vector<Shape> plain = triangleShapes(upright.triangle());
    const std::vector<Shape> shapes = triangleShapes(turned.triangle());
    QCOMPARE(shapes.size(), plain.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        QCOMPARE(shapes[i].kind, plain[i].kind);
        QCOMPARE(shapes[i].filled, plain[i].filled);
        if (shapes[i].kind == Shape::Kind::Line) {
            // Qt compares floating-point points and sizes approximately, so tiny rounding
            // differences from the turn don't fail these checks.
            QCOMPARE(shapes[i].line.p1(), turnedQuarter(plain[i].line.p1()));
            QCOMPARE(shapes[i].line.p2(), turnedQuarter(plain[i].line.p2()));
        } else {
            // A quarter turn swaps width and height: a stud of 12 by 4 becomes 4 by 12. Comparing
            // size and centre avoids working out which corner becomes the new top left.
            QCOMPARE(shapes[i].rect.size(), plain[i].rect.size().transposed());
            QCOMPARE(shapes[i].rect.center(), turnedQuarter(plain[i].rect.center()));
        }
    }

    // The corners: the first hole stays, the right angle lies straight
    // below it, the top of the leg level with the right angle.
    const QPointF first(20, -14);
    QCOMPARE(turnedQuarter(first), first);
    // For the first row, with sides 60 and 80, the right angle moves from (80, -14) to (20, 46)
    // and the top of the leg from (80, -94) to (100, 46).
    const QPointF corner = turnedQuarter(QPointF(20 + lengthLdu, -14));
    const QPointF top = turnedQuarter(QPointF(20 + lengthLdu, -14 - heightLdu));
    QVERIFY(std::abs(corner.x() - 20) < 1e-9 && std::abs(corner.y() - (-14 + lengthLdu)) < 1e-9);
    QVERIFY(std::abs(top.y() - corner.y()) < 1e-9 && top.x() > corner.x());
    // Because y grows downwards, a line falling to the right gives a positive angle here:
    // atan2(60, 80) is about 36.87 degrees. The tolerance leaves room for the rounding of the
    // shown degrees.
    const double rise = std::atan2(top.y() - first.y(), top.x() - first.x()) * 180 / M_PI;
    QVERIFY2(std::abs(rise - (90 - upright.degrees)) < 1e-4, qPrintable(QString::number(rise)));
}

// The tests only calculate, so they run without an application object. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(BrickGeometryTest)
#include "tst_brickgeometry.moc"
