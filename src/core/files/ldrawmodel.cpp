#include "core/files/ldrawmodel.h"

#include "core/files/ldrawtext.h"
#include "core/geometry/brickgeometry.h"
#include "core/geometry/units.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Trigonix {

namespace {

using Units::brickHeight;
using Units::pitch;
using Units::plateHeight;
constexpr int holeHeight = Units::holeCentreHeight;
constexpr int layerDepth = pitch; // a brick is one pitch across, along z
constexpr float uprightAngle = 1.5707964f; // the drawing's quarter turn

// The drawing turns its rotated figures about the base's first hole.
const QPointF firstHole(Units::pivotX, Units::pivotY);

using Matrix = std::array<double, 9>;

const Matrix identity { 1, 0, 0, 0, 1, 0, 0, 0, 1 };

// A pin's own axis is its x; this lays it along z with its centre kept.
const Matrix pinAlongZ { 0, 0, -1, 0, 1, 0, 1, 0, 0 };

// The line one side is built along, as the drawing lays its figures: a
// point (along, across) of the unturned row lies at (x + along, y + across),
// turned about the first hole by angle when the row is turned. Bricks stand
// on across = 0 with their studs toward negative across.
struct Frame
{
    double x;
    double y;
    float angle;
    bool turned;

    QPointF place(double along, double across) const
    {
        const QPointF p(x + along, y + across);
        if (!turned)
            return p;
        const double c = std::cos(double(angle));
        const double s = std::sin(double(angle));
        const double dx = p.x() - firstHole.x();
        const double dy = p.y() - firstHole.y();
        // With y downward a positive angle raises the right end.
        return QPointF(firstHole.x() + dx * c + dy * s, firstHole.y() - dx * s + dy * c);
    }

    Matrix matrix() const
    {
        if (!turned)
            return identity;
        const double c = std::cos(double(angle));
        const double s = std::sin(double(angle));
        return { c, s, 0, -s, c, 0, 0, 0, 1 };
    }
};

// A part lying along the frame from `start` (LDU along it), its body's
// bottom at `bottom` across it.
ModelPart placeIn(
    const Frame &frame, const LDrawPart &part, double start, double bottom, int colour, double z)
{
    const QPointF origin = frame.place(start + part.width() / 2, bottom - part.bodyHeight());
    return { &part, colour, origin.x(), origin.y(), z, frame.matrix() };
}

// One brick of a straight row: a technic brick with its holes between the
// studs, or the 1 x 2 brick with its holes under them.
struct RowPiece
{
    bool offset;
    int studs;
};

// Longest first, so that among equally good rows the long bricks lead. The
// 1 x 1 brick with a hole is left out: one stud cannot hold a bridging plate.
constexpr RowPiece rowPieceKinds[] = { { false, 16 }, { false, 14 }, { false, 12 }, { false, 10 },
    { false, 8 }, { false, 6 }, { false, 4 }, { false, 2 }, { true, 2 } };

bool hasHoleAt(const RowPiece &piece, int offset)
{
    if (offset <= 0 || offset >= pitch * piece.studs)
        return false;
    return offset % pitch == (piece.offset ? pitch / 2 : 0);
}

// Bricks laid end to end from stud 0 with a hole at every pin (LDU from the
// row's start), none on a joint, reaching at least minStuds: the fewest
// bricks (each joint costs a plate too), then the shortest row. A
// shortest path over the joints, from the far end back.
std::vector<RowPiece> rowPieces(const std::vector<int> &pins, int minStuds)
{
    int studs = minStuds;
    for (int pin : pins)
        studs = std::max(studs, pin / pitch + 1);

    struct Cost
    {
        int bricks;
        int end;
    };
    const int longest = rowPieceKinds[0].studs;
    const int limit = studs + longest;
    std::vector<std::optional<Cost>> best(limit + 1);
    std::vector<int> choice(limit + 1, -1);
    for (int joint = studs; joint <= limit; ++joint)
        best[joint] = Cost { 0, joint };

    for (int joint = studs - 1; joint >= 0; --joint) {
        for (int i = 0; i < int(std::size(rowPieceKinds)); ++i) {
            const RowPiece &piece = rowPieceKinds[i];
            const int next = joint + piece.studs;
            if (next > limit || !best[next])
                continue;
            const bool holdsPins = std::all_of(pins.begin(), pins.end(), [&](int pin) {
                const int offset = pin - pitch * joint;
                return offset < 0 || offset > pitch * piece.studs || hasHoleAt(piece, offset);
            });
            if (!holdsPins)
                continue;
            const Cost cost { best[next]->bricks + 1, best[next]->end };
            if (!best[joint] || cost.bricks < best[joint]->bricks
                || (cost.bricks == best[joint]->bricks && cost.end < best[joint]->end)) {
                best[joint] = cost;
                choice[joint] = i;
            }
        }
    }

    std::vector<RowPiece> row;
    for (int joint = 0; joint < studs && choice[joint] >= 0; joint += row.back().studs)
        row.push_back(rowPieceKinds[choice[joint]]);
    return row;
}

// Where a joint's plate goes: under a row that lies flat, whose top may
// carry a stack, or on the studs of a turned row.
enum class PlateSide { Below, OnStuds };

// One side of the triangle as a row of bricks along frame, with a plate
// across each joint, two studs on either brick. Where a 2-stud brick lies
// between two joints, one plate bridges both.
std::vector<ModelPart> buildRow(const Frame &frame, const std::vector<int> &pins, int minStuds,
    PlateSide plateSide, int colour, double z)
{
    std::vector<ModelPart> parts;
    std::vector<std::pair<int, int>> bridges; // from, to in studs
    int at = 0;
    for (const RowPiece &piece : rowPieces(pins, minStuds)) {
        if (at > 0) {
            if (!bridges.empty() && bridges.back().second > at - 2)
                bridges.back().second = at + 2;
            else
                bridges.push_back({ at - 2, at + 2 });
        }
        const LDrawPart &brick = piece.offset ? offsetBrick() : technicBrick(piece.studs);
        parts.push_back(placeIn(frame, brick, pitch * at, 0, colour, z));
        at += piece.studs;
    }
    const double bottom = plateSide == PlateSide::Below ? plateHeight : -brickHeight;
    for (const auto &[from, to] : bridges)
        parts.push_back(placeIn(frame, plate(to - from), pitch * from, bottom, colour, z));
    return parts;
}

// A pin through the layers at za and zb, centred between them: 2 long for
// neighbouring layers, 3 long when one layer lies between.
ModelPart pinThrough(QPointF point, double za, double zb)
{
    const int layers = int(std::lround(std::abs(za - zb) / layerDepth)) + 1;
    const LDrawPart &part = pin(layers);
    const int colour = layers == 3 ? LDrawColour::longPin : LDrawColour::pin;
    return { &part, colour, point.x(), point.y(), (za + zb) / 2, pinAlongZ };
}

// The hypotenuse's hole, in holes from the first hole, that meets the
// vertical leg's top: the drawing's last whole or half hole there.
double hypotenuseHoles(float hypotenuse)
{
    const float fraction = hypotenuse - std::trunc(hypotenuse);
    if (fraction >= 0.25f && fraction <= 0.75f)
        return std::trunc(double(hypotenuse)) + 0.5;
    return std::trunc(double(hypotenuse) + 0.5);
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

QString partLine(const ModelPart &part)
{
    QStringList fields { QStringLiteral("1"), QString::number(part.colour), number(part.x, 4),
        number(part.y, 4), number(part.z, 4) };
    for (double entry : part.matrix)
        fields << number(entry, 6);
    fields << part.part->fileName();
    return fields.join(QLatin1Char(' '));
}

} // namespace

TriangleModel triangleModel(const TriangleValues &values)
{
    // The base in the middle layer, the hypotenuse one layer in front; a
    // studless upright stands one layer behind, a stack on the base.
    constexpr double baseLayer = 0;
    constexpr double hypotenuseLayer = -layerDepth;
    constexpr double uprightLayer = layerDepth;

    const double length = double(values.length);
    const int lengthHoles = int(values.length);
    const int halfLength = values.length != float(lengthHoles) ? 1 : 0;

    TriangleModel model;
    model.firstHole = firstHole;
    model.corner = QPointF(firstHole.x() + pitch * length, firstHole.y());
    // The top of the vertical leg: the drawn stack's highest hole above the
    // corner, or the studless upright's hole the height up from it.
    const std::vector<FigureCall> figures = triangleFigures(values);
    if (values.studless) {
        model.legTop = model.corner - QPointF(0, pitch * double(values.height));
    } else {
        model.legTop = model.corner;
        for (const FigureCall &call : figures) {
            for (QPointF hole : holeCentres(call)) {
                if (call.leg == Leg::Height && std::abs(hole.x() - model.corner.x()) < 1
                    && hole.y() < model.legTop.y())
                    model.legTop = hole;
            }
        }
    }
    const double heightLdu = model.corner.y() - model.legTop.y();

    const Frame flat { 0, 0, 0, false };
    const Frame hypotenuseFrame { 0, 0, values.angle, true };
    const int firstPin = pitch;
    const int cornerPin = int(std::lround(firstPin + pitch * length));
    const int topPin = int(std::lround(firstPin + pitch * hypotenuseHoles(values.hypotenuse)));
    model.top = hypotenuseFrame.place(topPin, -holeHeight);

    auto addStep = [&model](BuildStep::Adds adds, std::vector<ModelPart> parts) {
        model.steps.push_back({ adds, std::move(parts) });
    };
    if (values.studless) {
        addStep(BuildStep::Adds::Base,
            buildRow(
                flat, { firstPin, cornerPin }, 0, PlateSide::Below, LDrawColour::base, baseLayer));
        addStep(BuildStep::Adds::Pins, { pinThrough(model.corner, baseLayer, uprightLayer) });
        // The drawing's upright: its first hole on the corner, going up.
        const Frame upright { 0, double(pitch * lengthHoles + pitch / 2 * halfLength), uprightAngle,
            true };
        const int uprightTop = int(std::lround(firstPin + heightLdu));
        addStep(BuildStep::Adds::Height,
            buildRow(upright, { firstPin, uprightTop }, 0, PlateSide::OnStuds, LDrawColour::height,
                uprightLayer));
        addStep(BuildStep::Adds::Pins,
            { pinThrough(model.firstHole, baseLayer, hypotenuseLayer),
                pinThrough(model.top, uprightLayer, hypotenuseLayer) });
    } else {
        // The drawing's stack, on the base's studs: plates, then bricks with
        // a hole above the corner.
        std::vector<ModelPart> stack;
        int stackX = 0;
        for (const FigureCall &call : figures) {
            if (call.leg != Leg::Height)
                continue;
            stackX = call.x;
            const LDrawPart &part = call.figure == Figure::Plate ? plate(2)
                : call.figure == Figure::OffsetBrick             ? offsetBrick()
                                                                 : technicBrick(2);
            stack.push_back(placeIn(flat, part, call.x, call.y, LDrawColour::height, baseLayer));
        }
        // The base reaches under both of the stack's studs.
        addStep(BuildStep::Adds::Base,
            buildRow(flat, { firstPin }, stackX / pitch + 2, PlateSide::Below, LDrawColour::base,
                baseLayer));
        addStep(BuildStep::Adds::Height, stack);
        addStep(BuildStep::Adds::Pins,
            { pinThrough(model.firstHole, baseLayer, hypotenuseLayer),
                pinThrough(model.top, baseLayer, hypotenuseLayer) });
    }
    addStep(BuildStep::Adds::Hypotenuse,
        buildRow(hypotenuseFrame, { firstPin, topPin }, 0, PlateSide::OnStuds,
            LDrawColour::hypotenuse, hypotenuseLayer));
    return model;
}

QString ldrawModel(const ShownRow &row, const QString &fileName)
{
    const TriangleModel model = triangleModel(row.triangle());

    auto counted = [](const QString &number, const char *one, const char *many) {
        return number + QLatin1Char(' ') + QLatin1String(number == QLatin1String("1") ? one : many);
    };
    QStringList lines;
    lines << QStringLiteral("0 Triangle: length %1, height %2, hypotenuse %3, angle %4 degrees")
                 .arg(counted(row.length, "hole", "holes"),
                     row.studless ? counted(row.height, "hole", "holes")
                                  : counted(row.height, "brick", "bricks"),
                     counted(row.hypotenuse, "hole", "holes"), row.angle);
    lines << QStringLiteral("0 Name: ") + ldrawLineText(fileName);
    lines << QStringLiteral("0 Author: Trigonix");
    if (row.deviationMicrometres != 0)
        lines << QStringLiteral("0 // Deviation: %1um, the hypotenuse lies that far above the "
                                "nearest whole or half hole below it; its top pin sits in the "
                                "hypotenuse's hole")
                     .arg(row.deviation);
    for (std::size_t step = 0; step < model.steps.size(); ++step) {
        if (step > 0)
            lines << QStringLiteral("0 STEP");
        for (const ModelPart &part : model.steps[step].parts)
            lines << partLine(part);
    }
    // CR LF, as the library's own files end their lines.
    return lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
}

std::vector<PartsListLine> partsList(const TriangleModel &model)
{
    std::vector<PartsListLine> lines;
    for (const BuildStep &step : model.steps) {
        for (const ModelPart &part : step.parts) {
            const auto same = std::find_if(lines.begin(), lines.end(), [&](const PartsListLine &l) {
                return l.part == part.part && l.colour == part.colour;
            });
            if (same != lines.end())
                ++same->count;
            else
                lines.push_back({ part.part, part.colour, 1 });
        }
    }
    return lines;
}

} // namespace Trigonix
