// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/models/trianglemodel.h"

#include "core/geometry/brickgeometry.h"
#include "core/geometry/units.h"
#include "core/ldraw/ldrawtext.h"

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

// The drawing turns its rotated figures about the base's first hole.
const QPointF firstHole(Units::pivotX, Units::pivotY);

// A pin's own axis is its x; this lays it along z with its centre kept.
const Matrix3 pinAlongZ { 0, 0, -1, 0, 1, 0, 1, 0, 0 };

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
        if (!turned)
            return QPointF(x + along, y + across);
        return FigureRotation(angle)(x + along, y + across);
    }

    Matrix3 matrix() const
    {
        if (!turned)
            return identityMatrix;
        const FigureRotation rotation(angle);
        const double c = rotation.cos();
        const double s = rotation.sin();
        return { c, s, 0, -s, c, 0, 0, 0, 1 };
    }
};

// The frame of a side's first figure in the drawing: the row of the model
// lies where the drawing lays that side.
Frame sideFrame(const std::vector<FigureCall> &figures, Leg leg)
{
    for (const FigureCall &call : figures) {
        if (call.leg == leg) {
            return { double(call.x), double(call.y), call.angle, isRotated(call.figure) };
        }
    }
    return { 0, 0, 0, false };
}

// A part lying along the frame from `start` (LDU along it), its body's
// bottom at `bottom` across it.
PlacedPart placeIn(
    const Frame &frame, const LDrawPart &part, double start, double bottom, int colour, double z)
{
    const QPointF origin = frame.place(start + part.width() / 2, bottom - part.bodyHeight());
    return { &part, colour, origin.x(), origin.y(), z, frame.matrix() };
}

// One brick of a straight row: a technic brick with its holes between the
// studs, or the 1 x 2 brick with its holes under them.
struct RowPiece
{
    int studs;
    const LDrawPart *part;
};

// Longest first, so that among equally good rows the long bricks lead. The
// 1 x 1 brick with a hole is left out: one stud cannot hold a bridging plate.
const std::vector<RowPiece> &rowPieceKinds()
{
    static const std::vector<RowPiece> kinds = [] {
        std::vector<RowPiece> pieces;
        for (auto length = std::rbegin(Units::technicBrickLengths);
             length != std::rend(Units::technicBrickLengths); ++length) {
            if (const LDrawPart *brick = technicBrick(*length))
                pieces.push_back({ *length, brick });
        }
        pieces.push_back({ offsetBrick().size, &offsetBrick() });
        return pieces;
    }();
    return kinds;
}

// Whether the piece has a hole `offset` LDU from its start, as its part has.
bool hasHoleAt(const RowPiece &piece, int offset)
{
    const std::vector<double> holes = piece.part->holes();
    return std::find(holes.begin(), holes.end(), offset - piece.part->width() / 2) != holes.end();
}

// The plate across a joint, two studs on either brick, grows over a 2-stud
// brick between two joints to the next joint's: the studs the plate spans
// when the joints from `joint` on are made as `choice` says, up to the row's
// end at `studs`.
int bridgeStuds(const std::vector<int> &choice, int joint, int studs)
{
    int last = joint;
    while (last + 2 < studs && choice[last] >= 0 && rowPieceKinds()[choice[last]].studs == 2)
        last += 2;
    return last - joint + 4;
}

// Bricks laid end to end from stud 0 with a hole at every pin (LDU from the
// row's start), none on a joint, reaching at least minStuds: the fewest
// bricks (each joint costs a plate too), then the shortest row, among those
// whose joints a plate can bridge. A shortest path over the joints, from the
// far end back.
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
    const std::vector<RowPiece> &kinds = rowPieceKinds();
    const int longest = kinds[0].studs;
    const int limit = studs + longest;
    std::vector<std::optional<Cost>> best(limit + 1);
    std::vector<int> choice(limit + 1, -1);
    for (int joint = studs; joint <= limit; ++joint)
        best[joint] = Cost { 0, joint };

    for (int joint = studs - 1; joint >= 0; --joint) {
        for (int i = 0; i < int(kinds.size()); ++i) {
            const RowPiece &piece = kinds[i];
            const int next = joint + piece.studs;
            if (next > limit || !best[next])
                continue;
            const bool holdsPins = std::all_of(pins.begin(), pins.end(), [&](int pin) {
                const int offset = pin - pitch * joint;
                return offset < 0 || offset > pitch * piece.studs || hasHoleAt(piece, offset);
            });
            if (!holdsPins)
                continue;
            // A 2-stud brick between joints lengthens the plate across them.
            if (joint > 0 && piece.studs == 2 && next < studs
                && !plate(bridgeStuds(choice, next, studs) + 2))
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
        row.push_back(kinds[choice[joint]]);
    return row;
}

// Where a joint's plate goes: under a row that lies flat, whose top may
// carry a stack, or on the studs of a turned row.
enum class PlateSide { Below, OnStuds };

// Where one brick of a row ends and the next begins, in studs from the start.
std::vector<int> rowJoints(const std::vector<RowPiece> &pieces)
{
    std::vector<int> joints;
    int at = 0;
    for (const RowPiece &piece : pieces) {
        if (at > 0)
            joints.push_back(at);
        at += piece.studs;
    }
    return joints;
}

// One side of the triangle as a row of bricks along frame, with a plate
// across each joint, two studs on either brick, except the joints something
// else bridges. Where a 2-stud brick lies between two joints, one plate
// bridges both.
std::vector<PlacedPart> buildRow(const Frame &frame, const std::vector<RowPiece> &pieces,
    PlateSide plateSide, int colour, double z, const std::vector<int> &bridgedElsewhere = {})
{
    std::vector<PlacedPart> parts;
    std::vector<std::pair<int, int>> bridges; // from, to in studs
    int at = 0;
    for (const RowPiece &piece : pieces) {
        const bool bridged = std::find(bridgedElsewhere.begin(), bridgedElsewhere.end(), at)
            != bridgedElsewhere.end();
        if (at > 0 && !bridged) {
            if (!bridges.empty() && bridges.back().second > at - 2)
                bridges.back().second = at + 2;
            else
                bridges.push_back({ at - 2, at + 2 });
        }
        parts.push_back(placeIn(frame, *piece.part, pitch * at, 0, colour, z));
        at += piece.studs;
    }
    const double bottom = plateSide == PlateSide::Below ? plateHeight : -brickHeight;
    for (const auto &[from, to] : bridges) {
        // rowPieces() lays no row whose joints a plate cannot bridge.
        if (const LDrawPart *bridge = plate(to - from))
            parts.push_back(placeIn(frame, *bridge, pitch * from, bottom, colour, z));
    }
    return parts;
}

// The heights, in bricks, of the fewest parts that make up a stack of this
// many bricks where no hole is needed: tall plain bricks and 1-high bricks
// of the stack's kind, found by a search over them. Among as few parts, the
// one with fewest 1-high bricks; tallest first.
std::vector<int> plainStack(int bricks)
{
    constexpr int heights[] = { 3, 2, 1 };
    struct Cost
    {
        int parts;
        int ones;
        int first;
    };
    std::vector<Cost> best(std::size_t(std::max(bricks, 0)) + 1, Cost { 0, 0, 0 });
    for (int h = 1; h <= bricks; ++h) {
        std::optional<Cost> cost;
        for (int piece : heights) {
            if (piece > h || (piece > 1 && !tallBrick(piece)))
                continue;
            const Cost &rest = best[std::size_t(h - piece)];
            const Cost candidate { rest.parts + 1, rest.ones + (piece == 1 ? 1 : 0), piece };
            if (!cost || candidate.parts < cost->parts
                || (candidate.parts == cost->parts && candidate.ones < cost->ones))
                cost = candidate;
        }
        best[std::size_t(h)] = *cost;
    }
    std::vector<int> stack;
    for (int h = bricks; h > 0; h -= stack.back())
        stack.push_back(best[std::size_t(h)].first);
    std::sort(stack.begin(), stack.end(), std::greater<int>());
    return stack;
}

// A pin through the layers at za and zb, centred between them: 2 long for
// neighbouring layers, 3 long when one layer lies between.
PlacedPart pinThrough(QPointF point, double za, double zb)
{
    const int layers = int(std::lround(std::abs(za - zb) / layerDepth)) + 1;
    const LDrawPart &part = pin(layers);
    const int colour = layers == 3 ? LDrawColour::longPin : LDrawColour::pin;
    return { &part, colour, point.x(), point.y(), (za + zb) / 2, pinAlongZ };
}

// The whole model turned as the drawing turns a turned triangle, about the
// axis through the first hole across the layers.
void turnQuarter(TriangleModel &model)
{
    const Matrix3 quarter { 0, -1, 0, 1, 0, 0, 0, 0, 1 };
    for (BuildStep &step : model.steps) {
        for (PlacedPart &part : step.parts) {
            const QPointF at = turnedQuarter(QPointF(part.x, part.y));
            part.x = at.x();
            part.y = at.y();
            part.matrix = multiply(quarter, part.matrix);
        }
    }
    for (QPointF *point : { &model.firstHole, &model.corner, &model.legTop, &model.top })
        *point = turnedQuarter(*point);
}

// The base in the middle layer, the hypotenuse one layer in front; a
// studless upright stands one layer behind, a stack on the base.
constexpr double baseLayer = 0;
constexpr double hypotenuseLayer = -layerDepth;
constexpr double uprightLayer = layerDepth;

// Where the pins go, LDU along their rows from each row's start.
constexpr int firstPin = pitch;

// The top of the vertical leg: the drawn stack's highest hole above the
// corner, or the studless upright's hole the height up from it.
QPointF legTopOf(
    const TriangleValues &values, const std::vector<FigureCall> &figures, QPointF corner)
{
    if (values.studless)
        return corner - QPointF(0, pitch * double(values.height));
    QPointF top = corner;
    for (const FigureCall &call : figures) {
        for (QPointF hole : holeCentres(call)) {
            if (call.leg == Leg::Height && std::abs(hole.x() - corner.x()) < 1
                && hole.y() < top.y())
                top = hole;
        }
    }
    return top;
}

void addStep(TriangleModel &model, BuildStep::Adds adds, std::vector<PlacedPart> parts)
{
    model.steps.push_back({ adds, std::move(parts) });
}

// The base, the pin at the corner, the drawing's upright (its first hole on
// the corner, going up) and the pins the hypotenuse goes on.
void addStudlessSteps(TriangleModel &model, const std::vector<FigureCall> &figures, int cornerPin)
{
    addStep(model, BuildStep::Adds::Base,
        buildRow(sideFrame(figures, Leg::Base), rowPieces({ firstPin, cornerPin }, 0),
            PlateSide::Below, LDrawColour::base, baseLayer));
    addStep(model, BuildStep::Adds::Pins, { pinThrough(model.corner, baseLayer, uprightLayer) });
    const int uprightTop = int(std::lround(firstPin + (model.corner.y() - model.legTop.y())));
    addStep(model, BuildStep::Adds::Height,
        buildRow(sideFrame(figures, Leg::Height), rowPieces({ firstPin, uprightTop }, 0),
            PlateSide::OnStuds, LDrawColour::height, uprightLayer));
    addStep(model, BuildStep::Adds::Pins,
        { pinThrough(model.firstHole, baseLayer, hypotenuseLayer),
            pinThrough(model.top, uprightLayer, hypotenuseLayer) });
}

// The drawing's stack on the base's studs: its plates, then bricks up to the
// one whose hole takes the top pin.
struct DrawnStack
{
    int stud = 0; // the left of its two studs, from the base's start
    int plates = 0;
    int bricks = 0;
    bool offset = false;
};

DrawnStack drawnStack(const std::vector<FigureCall> &figures)
{
    DrawnStack stack;
    for (const FigureCall &call : figures) {
        if (call.leg != Leg::Height)
            continue;
        stack.stud = call.x / pitch;
        if (call.figure == Figure::Plate) {
            ++stack.plates;
        } else {
            ++stack.bricks;
            stack.offset = call.figure == Figure::OffsetBrick;
        }
    }
    return stack;
}

// A joint of the base right under the stack is bridged by the stack's bottom
// plate, made a 1 x 4 with two studs either side of it; the plate under the
// base would add nothing.
struct StackBridge
{
    std::vector<int> joints; // the base's joints it bridges: none or one
    int bottomPlateStud;
};

StackBridge stackBridge(const std::vector<RowPiece> &basePieces, const DrawnStack &stack)
{
    if (stack.plates > 0) {
        for (int joint : rowJoints(basePieces)) {
            if (joint - 2 <= stack.stud && stack.stud <= joint)
                return { { joint }, joint - 2 };
        }
    }
    return { {}, stack.stud };
}

std::vector<PlacedPart> stackParts(
    const Frame &flat, const DrawnStack &stack, const StackBridge &bridge)
{
    std::vector<PlacedPart> parts;
    double bottom = -brickHeight;
    auto put = [&](const LDrawPart &part, int stud) {
        parts.push_back(placeIn(flat, part, pitch * stud, bottom, LDrawColour::height, baseLayer));
        bottom -= part.bodyHeight();
    };
    // The 1 x 2 and 1 x 4 plates and the 1 x 2 technic brick are listed
    // parts (tst_ldraw checks).
    for (int k = 0; k < stack.plates; ++k)
        put(k == 0 && !bridge.joints.empty() ? *plate(4) : *plate(2),
            k == 0 ? bridge.bottomPlateStud : stack.stud);
    const LDrawPart &holed = stack.offset ? offsetBrick() : *technicBrick(2);
    for (int high : plainStack(stack.bricks - 1))
        put(high == 1 ? holed : *tallBrick(high), stack.stud);
    if (stack.bricks > 0)
        put(holed, stack.stud);
    return parts;
}

// The base, reaching under both of the stack's studs, the stack and the pins
// the hypotenuse goes on.
void addStackedSteps(TriangleModel &model, const std::vector<FigureCall> &figures)
{
    const DrawnStack stack = drawnStack(figures);
    const std::vector<RowPiece> basePieces = rowPieces({ firstPin }, stack.stud + 2);
    const StackBridge bridge = stackBridge(basePieces, stack);
    const Frame flat = sideFrame(figures, Leg::Base);
    addStep(model, BuildStep::Adds::Base,
        buildRow(flat, basePieces, PlateSide::Below, LDrawColour::base, baseLayer, bridge.joints));
    addStep(model, BuildStep::Adds::Height, stackParts(flat, stack, bridge));
    addStep(model, BuildStep::Adds::Pins,
        { pinThrough(model.firstHole, baseLayer, hypotenuseLayer),
            pinThrough(model.top, baseLayer, hypotenuseLayer) });
}

// How far a part reaches down (LDU, y down): its body's lowest corner, or a
// pin's shaft.
double lowestPoint(const PlacedPart &part)
{
    if (part.part->isPin())
        return part.y + Units::holeDiameter / 2.0;
    const double half = part.part->width() / 2;
    double lowest = part.y;
    for (double x : { -half, half }) {
        for (double y : { 0.0, part.part->bodyHeight() })
            lowest = std::max(lowest, part.y + part.matrix[3] * x + part.matrix[4] * y);
    }
    return lowest;
}

// A row of plates from stud 0 to `studs` with none of its joints at the
// studs in `keepWhole` (the joints of the row above, which it bridges): the
// fewest plates. Empty when no such row exists.
std::vector<int> plateRow(int studs, const std::vector<int> &keepWhole)
{
    constexpr int lengths[] = { 6, 4, 2 };
    std::vector<std::optional<int>> count(std::size_t(studs) + 1);
    std::vector<int> next(std::size_t(studs) + 1, 0);
    count[std::size_t(studs)] = 0;
    for (int at = studs - 1; at >= 0; --at) {
        for (int length : lengths) {
            const int end = at + length;
            if (end > studs || !count[std::size_t(end)] || !plate(length)
                || (end < studs
                    && std::find(keepWhole.begin(), keepWhole.end(), end) != keepWhole.end()))
                continue;
            if (!count[std::size_t(at)] || *count[std::size_t(end)] + 1 < *count[std::size_t(at)]) {
                count[std::size_t(at)] = *count[std::size_t(end)] + 1;
                next[std::size_t(at)] = end;
            }
        }
    }
    std::vector<int> row; // each plate's length
    if (!count[0])
        return row;
    for (int at = 0; at < studs; at = next[std::size_t(at)])
        row.push_back(next[std::size_t(at)] - at);
    return row;
}

// The hypotenuse's lower corner (and a studless upright's lower end) reach
// below the base's bricks: the base then stands on whole rows of plates,
// each bridging the joints of the row above, as deep as that reach, so
// that nothing reaches below the model's underside and it sits flat. The
// rows take the place of the plates that bridged the base's joints.
void standOnPlates(TriangleModel &model, const Frame &flat)
{
    BuildStep &base = model.steps.front();
    const double bricksBottom = flat.place(0, 0).y();
    double baseUnderside = bricksBottom, othersLowest = bricksBottom;
    int studs = 0;
    std::vector<int> joints;
    for (const PlacedPart &part : base.parts) {
        baseUnderside = std::max(baseUnderside, lowestPoint(part));
        if (part.part->kind == LDrawPart::Kind::Plate)
            continue;
        if (studs > 0)
            joints.push_back(studs);
        studs += part.part->size;
    }
    for (std::size_t step = 1; step < model.steps.size(); ++step) {
        for (const PlacedPart &part : model.steps[step].parts)
            othersLowest = std::max(othersLowest, lowestPoint(part));
    }
    if (othersLowest <= baseUnderside + 1e-6)
        return;

    const int rows = int(std::ceil((othersLowest - bricksBottom) / plateHeight - 1e-9));
    std::vector<PlacedPart> plinth;
    std::vector<int> above = joints;
    for (int row = 1; row <= rows; ++row) {
        const std::vector<int> lengths = plateRow(studs, above);
        if (lengths.empty())
            return; // no plates make it: the model stays as it is
        above.clear();
        int at = 0;
        for (int length : lengths) {
            if (at > 0)
                above.push_back(at);
            plinth.push_back(placeIn(
                flat, *plate(length), pitch * at, plateHeight * row, LDrawColour::base, baseLayer));
            at += length;
        }
    }
    base.parts.erase(
        std::remove_if(base.parts.begin(), base.parts.end(),
            [](const PlacedPart &part) { return part.part->kind == LDrawPart::Kind::Plate; }),
        base.parts.end());
    base.parts.insert(base.parts.end(), plinth.begin(), plinth.end());
    model.platesUnderBase = rows;
}

} // namespace

TriangleModel triangleModel(const TriangleValues &values)
{
    const double length = double(values.length);
    const std::vector<FigureCall> figures = triangleFigures(values);

    TriangleModel model;
    model.firstHole = firstHole;
    model.corner = QPointF(firstHole.x() + pitch * length, firstHole.y());
    model.legTop = legTopOf(values, figures, model.corner);
    const Frame hypotenuseFrame = sideFrame(figures, Leg::Hypotenuse);
    const int topPin = int(std::lround(firstPin + pitch * hypotenuseTopHole(values.hypotenuse)));
    model.top = hypotenuseFrame.place(topPin, -holeHeight);

    if (values.studless)
        addStudlessSteps(model, figures, int(std::lround(firstPin + pitch * length)));
    else
        addStackedSteps(model, figures);
    addStep(model, BuildStep::Adds::Hypotenuse,
        buildRow(hypotenuseFrame, rowPieces({ firstPin, topPin }, 0), PlateSide::OnStuds,
            LDrawColour::hypotenuse, hypotenuseLayer));
    standOnPlates(model, sideFrame(figures, Leg::Base));
    if (values.turned)
        turnQuarter(model);
    return model;
}

QString ldrawModel(const ShownRow &row, const QString &fileName, LDrawLayout layout)
{
    const TriangleModel model = triangleModel(row.triangle());

    auto counted = [](const QString &number, const char *one, const char *many) {
        return number + QLatin1Char(' ') + QLatin1String(number == QLatin1String("1") ? one : many);
    };
    const QString sides = QStringLiteral("0 Triangle: length %1, height %2, hypotenuse %3, ")
                              .arg(counted(row.length, "hole", "holes"),
                                  row.studless ? counted(row.height, "hole", "holes")
                                               : counted(row.height, "brick", "bricks"),
                                  counted(row.hypotenuse, "hole", "holes"));
    // A turned model stands at the other angle: the title names both.
    const QString title = sides
        + (row.turned ? QStringLiteral("turned a quarter to stand at %1 degrees (the row's "
                                       "angle %2 degrees)")
                            .arg(row.turnedAngle, row.angle)
                      : QStringLiteral("angle %1 degrees").arg(row.angle));
    QStringList comments;
    if (row.turned)
        comments << QStringLiteral("0 // ") + turnedNote(row);
    if (row.deviationMicrometres != 0)
        comments << QStringLiteral("0 // Deviation: %1um, the hypotenuse lies that far above the "
                                   "nearest whole or half hole below it; its top pin sits in the "
                                   "hypotenuse's hole")
                        .arg(row.deviation);
    auto sideOf = [](const BuildStep &step, const PlacedPart &part) {
        if (part.part->isPin())
            return QString();
        switch (step.adds) {
        case BuildStep::Adds::Base:
            return QStringLiteral("base");
        case BuildStep::Adds::Height:
            return QStringLiteral("height");
        case BuildStep::Adds::Hypotenuse:
            return QStringLiteral("hypotenuse");
        case BuildStep::Adds::Pins:
            break;
        }
        return QString();
    };
    return ldrawFileText(title, fileName, comments, ldrawStepLines(model.steps, sideOf), layout);
}

std::vector<PartsListLine> partsList(const TriangleModel &model)
{
    std::vector<PlacedPart> parts;
    for (const BuildStep &step : model.steps)
        parts.insert(parts.end(), step.parts.begin(), step.parts.end());
    return countParts(parts);
}

} // namespace Trigonix
