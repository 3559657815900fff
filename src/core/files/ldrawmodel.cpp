#include "core/files/ldrawmodel.h"

#include "core/files/ldrawtext.h"
#include "core/geometry/brickgeometry.h"

#include <QPointF>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace Trigonix {

namespace {

constexpr int pitch = 20;
constexpr int brickHeight = 24;
constexpr int plateHeight = 8;
constexpr int layerDepth = 20; // a brick is 20 LDU across, along z

// The drawing turns its rotated figures about the base's first hole.
const QPointF firstHole(20, -14);

using Matrix = std::array<double, 9>; // row by row, as a type 1 line writes it

const Matrix identity { 1, 0, 0, 0, 1, 0, 0, 0, 1 };

// A pin's own axis is its x; this lays it along z with its centre kept.
const Matrix pinAlongZ { 0, 0, -1, 0, 1, 0, 1, 0, 0 };

struct Part
{
    int colour;
    double x;
    double y;
    double z;
    Matrix matrix;
    QString file;
};

// The drawing's turn about the first hole: with y downward a positive angle
// raises the right end, so a part's +x goes to (cos a, -sin a).
Matrix turnMatrix(float angle)
{
    const double c = std::cos(double(angle));
    const double s = std::sin(double(angle));
    return { c, s, 0, -s, c, 0, 0, 0, 1 };
}

QPointF turn(QPointF p, float angle)
{
    const double c = std::cos(double(angle));
    const double s = std::sin(double(angle));
    const double dx = p.x() - firstHole.x();
    const double dy = p.y() - firstHole.y();
    return QPointF(firstHole.x() + dx * c + dy * s, firstHole.y() - dx * s + dy * c);
}

QPointF unturn(QPointF p, float angle)
{
    const double c = std::cos(double(angle));
    const double s = std::sin(double(angle));
    const double dx = p.x() - firstHole.x();
    const double dy = p.y() - firstHole.y();
    return QPointF(firstHole.x() + dx * c - dy * s, firstHole.y() + dx * s + dy * c);
}

bool isRotated(Figure figure)
{
    return figure == Figure::RotatedBrick || figure == Figure::RotatedOffsetBrick;
}

bool isOffset(Figure figure)
{
    return figure == Figure::OffsetBrick || figure == Figure::RotatedOffsetBrick;
}

// Length in studs, clamped as the figures clamp it.
int figureStuds(const FigureCall &call)
{
    switch (call.figure) {
    case Figure::Brick:
    case Figure::RotatedBrick:
        return std::max(call.n, 2);
    case Figure::OffsetBrick:
    case Figure::RotatedOffsetBrick:
        return std::clamp(call.n, 1, 2);
    case Figure::Plate:
        return call.n;
    }
    return 0;
}

QString partFile(const FigureCall &call)
{
    const int studs = figureStuds(call);
    if (call.figure == Figure::Plate)
        return studs == 2 ? QStringLiteral("3023.dat") : QString();
    if (isOffset(call.figure))
        return studs == 1 ? QStringLiteral("6541.dat") : QStringLiteral("32000.dat");
    switch (studs) {
    case 2:
        return QStringLiteral("3700.dat");
    case 4:
        return QStringLiteral("3701.dat");
    case 6:
        return QStringLiteral("3894.dat");
    case 8:
        return QStringLiteral("3702.dat");
    case 10:
        return QStringLiteral("2730.dat");
    case 12:
        return QStringLiteral("3895.dat");
    case 14:
        return QStringLiteral("32018.dat");
    case 16:
        return QStringLiteral("3703.dat");
    }
    return QString();
}

// A part's origin is the centre of its body's top face; a figure's (x, y)
// is the bottom-left corner of its unturned body.
Part partOf(const FigureCall &call, int colour, double z)
{
    const double width = pitch * figureStuds(call);
    const double bodyHeight = call.figure == Figure::Plate ? plateHeight : brickHeight;
    QPointF origin(call.x + width / 2, call.y - bodyHeight);
    Matrix matrix = identity;
    if (isRotated(call.figure)) {
        origin = turn(origin, call.angle);
        matrix = turnMatrix(call.angle);
    }
    const QString file = partFile(call);
    Q_ASSERT(!file.isEmpty());
    return { colour, origin.x(), origin.y(), z, matrix, file };
}

// One real part of a straight row: a brick with holes between its studs, or
// an offset brick with its holes under them.
struct RowPiece
{
    bool offset;
    int studs;
};

// Longest first, so that among equally good rows the long bricks lead.
constexpr RowPiece rowPieces[] = { { false, 16 }, { false, 14 }, { false, 12 }, { false, 10 },
    { false, 8 }, { false, 6 }, { false, 4 }, { false, 2 }, { true, 2 }, { true, 1 } };

bool hasHoleAt(const RowPiece &piece, int offset)
{
    if (piece.offset)
        return offset % pitch == pitch / 2 && offset > 0 && offset < pitch * piece.studs;
    return offset % pitch == 0 && offset > 0 && offset < pitch * piece.studs;
}

// Real parts laid end to end from stud 0 that cover at least `studs` studs
// and have a hole at every pin (LDU from the row's start), none on a joint:
// the fewest parts, then the shortest row. Shortest-path over the joints,
// from the far end back, so that the choice at each joint is known.
std::vector<RowPiece> realRow(int studs, const std::vector<int> &pins)
{
    struct Cost
    {
        int parts;
        int end;
    };
    const int longest = rowPieces[0].studs;
    const int limit = studs + longest;
    std::vector<std::optional<Cost>> best(limit + 1);
    std::vector<int> choice(limit + 1, -1);
    for (int joint = studs; joint <= limit; ++joint)
        best[joint] = Cost { 0, joint };

    for (int joint = studs - 1; joint >= 0; --joint) {
        for (int i = 0; i < int(std::size(rowPieces)); ++i) {
            const RowPiece &piece = rowPieces[i];
            const int next = joint + piece.studs;
            if (next > limit || !best[next])
                continue;
            const bool holdsPins = std::all_of(pins.begin(), pins.end(), [&](int pin) {
                const int offset = pin - pitch * joint;
                return offset < 0 || offset > pitch * piece.studs || hasHoleAt(piece, offset);
            });
            if (!holdsPins)
                continue;
            const Cost cost { best[next]->parts + 1, best[next]->end };
            if (!best[joint] || cost.parts < best[joint]->parts
                || (cost.parts == best[joint]->parts && cost.end < best[joint]->end)) {
                best[joint] = cost;
                choice[joint] = i;
            }
        }
    }

    std::vector<RowPiece> row;
    for (int joint = 0; joint < studs && choice[joint] >= 0; joint += row.back().studs)
        row.push_back(rowPieces[choice[joint]]);
    Q_ASSERT(best[0]);
    return row;
}

// A studless leg is drawn as one brick of any length (and perhaps an offset
// brick after it). Rebuild it from real parts along the same line, with a
// hole at each of its pin points.
std::vector<FigureCall> realLeg(
    const std::vector<FigureCall> &drawn, const std::vector<QPointF> &pinPoints)
{
    const FigureCall &first = drawn.front();
    const bool rotated = isRotated(first.figure);
    int studs = 0;
    for (const FigureCall &call : drawn)
        studs += figureStuds(call);

    std::vector<int> pins;
    for (QPointF point : pinPoints) {
        const QPointF unturned = rotated ? unturn(point, first.angle) : point;
        pins.push_back(int(std::lround(unturned.x() - first.x)));
    }

    std::vector<FigureCall> calls;
    int at = 0;
    for (const RowPiece &piece : realRow(studs, pins)) {
        Figure figure;
        if (piece.offset)
            figure = rotated ? Figure::RotatedOffsetBrick : Figure::OffsetBrick;
        else
            figure = rotated ? Figure::RotatedBrick : Figure::Brick;
        calls.push_back({ figure, first.x + pitch * at, first.y, piece.studs, first.angle,
            first.studs, first.leg });
        at += piece.studs;
    }
    return calls;
}

std::vector<FigureCall> legFigures(const std::vector<FigureCall> &calls, Leg leg)
{
    std::vector<FigureCall> figures;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(figures),
        [leg](const FigureCall &call) { return call.leg == leg; });
    return figures;
}

std::vector<QPointF> holeCentres(const std::vector<FigureCall> &calls)
{
    std::vector<QPointF> centres;
    for (const FigureCall &call : calls) {
        for (const Shape &shape : figureShapes(call)) {
            // Each hole is a core circle 12 across inside a rim.
            if (shape.kind == Shape::Kind::Ellipse && shape.rect.width() == 12)
                centres.push_back(shape.rect.center());
        }
    }
    return centres;
}

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

QPointF nearest(const std::vector<QPointF> &points, QPointF target)
{
    return *std::min_element(points.begin(), points.end(),
        [target](QPointF a, QPointF b) { return distance(a, target) < distance(b, target); });
}

int legColour(Leg leg)
{
    switch (leg) {
    case Leg::Base:
        return LDrawColour::base;
    case Leg::Height:
        return LDrawColour::height;
    case Leg::Hypotenuse:
        return LDrawColour::hypotenuse;
    }
    return LDrawColour::base;
}

// The hypotenuse lies one layer in front of the base; a studless upright
// stands one layer behind it, a stack sits on it.
double layerOf(Leg leg, bool studless)
{
    switch (leg) {
    case Leg::Base:
        return 0;
    case Leg::Height:
        return studless ? layerDepth : 0;
    case Leg::Hypotenuse:
        return -layerDepth;
    }
    return 0;
}

// A pin through the layers of legs a and b, centred between them: 2 long for
// neighbouring layers, 3 long when one layer lies between.
Part pinThrough(QPointF point, Leg a, Leg b, bool studless)
{
    const double za = layerOf(a, studless);
    const double zb = layerOf(b, studless);
    const int layers = int(std::lround(std::abs(za - zb) / layerDepth)) + 1;
    const bool longPin = layers == 3;
    return { longPin ? LDrawColour::longPin : LDrawColour::pin, point.x(), point.y(), (za + zb) / 2,
        pinAlongZ, longPin ? QStringLiteral("6558.dat") : QStringLiteral("2780.dat") };
}

// Fixed decimals without trailing zeros, and never "-0".
QString number(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QString partLine(const Part &part)
{
    QStringList fields { QStringLiteral("1"), QString::number(part.colour), number(part.x, 4),
        number(part.y, 4), number(part.z, 4) };
    for (double entry : part.matrix)
        fields << number(entry, 6);
    fields << part.file;
    return fields.join(QLatin1Char(' '));
}

} // namespace

QString ldrawModel(const ShownRow &row, const QString &fileName)
{
    const TriangleValues values = row.triangle();
    const bool studless = values.studless;
    const std::vector<FigureCall> figures = triangleFigures(values);
    const std::vector<FigureCall> base = legFigures(figures, Leg::Base);
    const std::vector<FigureCall> height = legFigures(figures, Leg::Height);
    const std::vector<FigureCall> hypotenuse = legFigures(figures, Leg::Hypotenuse);

    // Where the legs meet: the base's first hole, the right-angle corner and
    // the top hole of the vertical leg, straight above the corner. The top
    // pin sits in the hypotenuse's hole there, which a tolerance row puts a
    // little off the leg's top.
    const QPointF corner(firstHole.x() + pitch * double(values.length), firstHole.y());
    std::vector<QPointF> aboveCorner;
    for (QPointF hole : holeCentres(height)) {
        if (std::abs(hole.x() - corner.x()) < 1)
            aboveCorner.push_back(hole);
    }
    const QPointF legTop = *std::min_element(
        aboveCorner.begin(), aboveCorner.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    const QPointF top = nearest(holeCentres(hypotenuse), legTop);

    std::vector<std::vector<Part>> steps(4);
    auto addLeg = [&](std::vector<Part> &step, const std::vector<FigureCall> &calls) {
        for (const FigureCall &call : calls)
            step.push_back(partOf(call, legColour(call.leg), layerOf(call.leg, studless)));
    };
    if (studless) {
        addLeg(steps[0], realLeg(base, { firstHole, corner }));
        addLeg(steps[1], realLeg(height, { corner, legTop }));
    } else {
        addLeg(steps[0], base);
        addLeg(steps[1], height);
    }
    addLeg(steps[2], hypotenuse);

    // A stack stands on the base's studs; a studless upright needs a pin.
    steps[3].push_back(pinThrough(firstHole, Leg::Base, Leg::Hypotenuse, studless));
    if (studless)
        steps[3].push_back(pinThrough(corner, Leg::Base, Leg::Height, studless));
    steps[3].push_back(pinThrough(top, Leg::Height, Leg::Hypotenuse, studless));

    auto counted = [](const QString &number, const char *one, const char *many) {
        return number + QLatin1Char(' ') + QLatin1String(number == QLatin1String("1") ? one : many);
    };
    QStringList lines;
    lines << QStringLiteral("0 Triangle: length %1, height %2, hypotenuse %3, angle %4 degrees")
                 .arg(counted(row.length, "hole", "holes"),
                     studless ? counted(row.height, "hole", "holes")
                              : counted(row.height, "brick", "bricks"),
                     counted(row.hypotenuse, "hole", "holes"), row.angle);
    lines << QStringLiteral("0 Name: ") + ldrawLineText(fileName);
    lines << QStringLiteral("0 Author: Trigonix");
    if (row.deviationMicrometres != 0)
        lines << QStringLiteral("0 // Deviation: %1um, the hypotenuse lies that far above the "
                                "nearest whole or half hole below it; its top pin sits in the "
                                "hypotenuse's hole")
                     .arg(row.deviation);
    for (std::size_t step = 0; step < steps.size(); ++step) {
        if (step > 0)
            lines << QStringLiteral("0 STEP");
        for (const Part &part : steps[step])
            lines << partLine(part);
    }
    // CR LF, as the library's own files end their lines.
    return lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
}

} // namespace Trigonix
