// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/geometry/brickgeometry.h"
#include "core/geometry/units.h"
#include "core/models/trianglemodel.h"
#include "exactrows.h"
#include "gridwalk.h"

#include <QFile>
#include <QtTest>

#include <array>
#include <cmath>
#include <map>
#include <set>

using namespace Trigonix;

namespace {

// A row as the window hands it to the model, with what the test needs to
// know about it: the values the drawing is made from, the vertical leg's
// height in LDU, and for a tolerance row how far the top of that leg may lie
// from the hypotenuse's hole.
struct Row
{
    ShownRow row;
    TriangleValues values;
    double heightLdu;
    double topSlack;
};

Row tableRow(float length, float height, float hypotenuse, float angle, bool studless,
    double heightLdu, bool tolerance = false)
{
    const ShownRow row = shownRow({ length, height, hypotenuse, angle }, studless);
    const TriangleValues values = row.triangle();
    // The drawing's nearest hole to the top lies on the nearest half hole.
    const double p = double(values.hypotenuse);
    const double slack = !tolerance ? 0 : 20 * std::abs(p - std::round(2 * p) / 2);
    return { row, values, heightLdu, slack };
}

QString describe(const Row &row)
{
    const TriangleValues &v = row.values;
    return QString("%1 L %2, H %3, P %4")
        .arg(v.studless ? "studless" : "normal")
        .arg(double(v.length))
        .arg(double(v.height))
        .arg(double(v.hypotenuse));
}

// Rows as the search keeps them with the tolerance option: the hypotenuse
// less than percent of a hole diameter above a whole (half with half
// offsets) number of holes, exact ones left out.
std::vector<Row> toleranceRows(
    bool studless, bool halfOffsets, int maxLength, int maxHeight, double percent)
{
    const double modulus = halfOffsets ? 10.0 : 20.0;
    const double tolerance = percent / 100 * 12;
    std::vector<Row> rows;
    TrigonixTest::forEachGridStep(studless, halfOffsets, TrigonixTest::lastLengthStep(maxLength),
        TrigonixTest::lastHeightStep(studless, maxHeight), [&](const TrigonixTest::GridStep &step) {
            const double t = 10.0 * double(step.lengthHalfHoles);
            const double heightLdu = double(step.lduPerStep * step.heightSteps);
            const double hyp = std::sqrt(t * t + heightLdu * heightLdu);
            const double remainder = std::fmod(hyp, modulus);
            if (remainder >= tolerance || remainder < 1e-6)
                return;
            rows.push_back(tableRow(float(step.lengthHalfHoles * 0.5),
                float(double(step.heightSteps) / step.stepsPerUnit), float(hyp / 20),
                float(std::atan(heightLdu / t)), studless, heightLdu, true));
        });
    return rows;
}

// --- Reading a model back -------------------------------------------------

struct Vec
{
    double x;
    double y;
    double z;
};

using Matrix = std::array<double, 9>;

Vec apply(const Matrix &m, Vec p)
{
    return { m[0] * p.x + m[1] * p.y + m[2] * p.z, m[3] * p.x + m[4] * p.y + m[5] * p.z,
        m[6] * p.x + m[7] * p.y + m[8] * p.z };
}

double planeDistance(Vec a, Vec b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// What the library's part files say about each part we may use: holes along
// the part's z at y = 10 below the top face, bodies of 20 LDU per stud, the
// pins' own axis along x through their origin.
struct PartInfo
{
    enum Kind { Brick, OffsetBrick, Plate, Pin, PlainBrick } kind;
    int size; // studs, or the pin's length in LDU
    int height = 24; // the body's, LDU

    bool hasStuds() const { return kind != Pin; }
};

const std::map<QString, PartInfo> partInfo {
    { "3700.dat", { PartInfo::Brick, 2 } },
    { "3701.dat", { PartInfo::Brick, 4 } },
    { "3894.dat", { PartInfo::Brick, 6 } },
    { "3702.dat", { PartInfo::Brick, 8 } },
    { "2730.dat", { PartInfo::Brick, 10 } },
    { "3895.dat", { PartInfo::Brick, 12 } },
    { "32018.dat", { PartInfo::Brick, 14 } },
    { "3703.dat", { PartInfo::Brick, 16 } },
    { "32000.dat", { PartInfo::OffsetBrick, 2 } },
    { "3245c.dat", { PartInfo::PlainBrick, 2, 48 } },
    { "22886.dat", { PartInfo::PlainBrick, 2, 72 } },
    { "3023b.dat", { PartInfo::Plate, 2, 8 } },
    { "3710.dat", { PartInfo::Plate, 4, 8 } },
    { "3666.dat", { PartInfo::Plate, 6, 8 } },
    { "2780.dat", { PartInfo::Pin, 40 } },
    { "6558.dat", { PartInfo::Pin, 60 } },
};

struct Part
{
    int step;
    int colour;
    Vec position;
    Matrix matrix;
    QString file;
    PartInfo info;

    Vec place(Vec local) const
    {
        const Vec p = apply(matrix, local);
        return { p.x + position.x, p.y + position.y, p.z + position.z };
    }

    std::vector<Vec> holes() const
    {
        std::vector<Vec> local;
        if (info.kind == PartInfo::Brick) {
            for (int k = 0; k <= info.size - 2; ++k)
                local.push_back({ -10.0 * (info.size - 2) + 20 * k, 10, 0 });
        } else if (info.kind == PartInfo::OffsetBrick) {
            for (int k = 0; k < info.size; ++k)
                local.push_back({ -10.0 * (info.size - 1) + 20 * k, 10, 0 });
        }
        std::vector<Vec> world;
        for (Vec p : local)
            world.push_back(place(p));
        return world;
    }

    // The body's side face (z = 0 plane through the middle), counter-clockwise.
    std::vector<Vec> outline() const
    {
        const double half = 10.0 * info.size;
        const double height = info.height;
        return { place({ -half, 0, 0 }), place({ half, 0, 0 }), place({ half, height, 0 }),
            place({ -half, height, 0 }) };
    }

    // Where its studs stand on its top face, and where another part's studs
    // go into its bottom: one point per stud.
    std::vector<Vec> studs(bool bottom) const
    {
        std::vector<Vec> points;
        const double height = info.height;
        for (int k = 0; k < info.size; ++k)
            points.push_back(place({ -10.0 * info.size + 10 + 20 * k, bottom ? height : 0, 0 }));
        return points;
    }

    Vec up() const { return apply(matrix, { 0, -1, 0 }); }

    bool isPin() const { return info.kind == PartInfo::Pin; }
};

struct Model
{
    QStringList header; // type 0 lines before the first part
    std::vector<Part> parts;
    int steps = 1;
};

// Parses the model, or says what is wrong with its text.
QString parse(const QString &text, Model &model)
{
    if (!text.endsWith("\r\n"))
        return "the text does not end with CR LF";
    const QStringList lines = text.left(text.size() - 2).split("\r\n");
    for (const QString &line : lines) {
        if (line.contains('\n') || line.contains('\r'))
            return "a line ends in a bare LF or CR: " + line;
        const QStringList tokens = line.split(' ');
        if (tokens[0] == "0") {
            if (line == "0 STEP")
                ++model.steps;
            else if (model.parts.empty() && model.steps == 1)
                model.header << line;
            else
                return "a comment among the parts: " + line;
            continue;
        }
        if (tokens[0] != "1" || tokens.size() != 15)
            return "not a part line: " + line;
        Part part;
        part.step = model.steps - 1;
        part.colour = tokens[1].toInt();
        part.position = { tokens[2].toDouble(), tokens[3].toDouble(), tokens[4].toDouble() };
        for (int i = 0; i < 9; ++i)
            part.matrix[i] = tokens[5 + i].toDouble();
        part.file = tokens[14];
        const auto info = partInfo.find(part.file);
        if (info == partInfo.end())
            return "a part from outside the list: " + line;
        part.info = info->second;
        model.parts.push_back(part);
    }
    return {};
}

bool isRotation(const Matrix &m)
{
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const double dot =
                m[3 * i] * m[3 * j] + m[3 * i + 1] * m[3 * j + 1] + m[3 * i + 2] * m[3 * j + 2];
            if (std::abs(dot - (i == j ? 1 : 0)) > 1e-5)
                return false;
        }
    }
    const double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6])
        + m[2] * (m[3] * m[7] - m[4] * m[6]);
    return std::abs(det - 1) < 1e-5;
}

// Do two convex outlines in the x-y plane overlap by more than a sliver?
bool overlap(const std::vector<Vec> &a, const std::vector<Vec> &b)
{
    for (const std::vector<Vec> *shape : { &a, &b }) {
        for (std::size_t i = 0; i < shape->size(); ++i) {
            const Vec p = (*shape)[i];
            const Vec q = (*shape)[(i + 1) % shape->size()];
            const double nx = q.y - p.y;
            const double ny = p.x - q.x;
            const double norm = std::hypot(nx, ny);
            double minA = 1e300, maxA = -1e300, minB = 1e300, maxB = -1e300;
            for (Vec v : a) {
                minA = std::min(minA, (v.x * nx + v.y * ny) / norm);
                maxA = std::max(maxA, (v.x * nx + v.y * ny) / norm);
            }
            for (Vec v : b) {
                minB = std::min(minB, (v.x * nx + v.y * ny) / norm);
                maxB = std::max(maxB, (v.x * nx + v.y * ny) / norm);
            }
            if (maxA <= minB + 0.05 || maxB <= minA + 0.05)
                return false;
        }
    }
    return true;
}

// Corners of a figure's body as the window draws it.
std::vector<QPointF> drawnCorners(const FigureCall &call)
{
    const std::vector<Shape> shapes = figureShapes(call);
    if (shapes[0].kind == Shape::Kind::Rectangle) {
        const QRectF r = shapes[0].rect;
        return { r.bottomLeft(), r.bottomRight(), r.topRight(), r.topLeft() };
    }
    return { shapes[0].line.p1(), shapes[1].line.p1(), shapes[2].line.p1(), shapes[3].line.p1() };
}

bool sameCorners(const std::vector<QPointF> &drawn, const std::vector<Vec> &outline)
{
    for (QPointF corner : drawn) {
        const bool found = std::any_of(outline.begin(), outline.end(),
            [corner](Vec v) { return std::hypot(v.x - corner.x(), v.y - corner.y()) < 0.05; });
        if (!found)
            return false;
    }
    return true;
}

enum LegIndex { BaseLeg, HeightLeg, HypotenuseLeg, PinsStep };
const int legColours[] = { LDrawColour::base, LDrawColour::height, LDrawColour::hypotenuse };

int legOf(int colour)
{
    for (int leg = 0; leg < 3; ++leg) {
        if (legColours[leg] == colour)
            return leg;
    }
    return -1;
}

const Vec firstHole { 20, -14, 0 };

// What each step adds, in building order: the base, the vertical leg (a
// studless upright goes onto its corner pin), the pins the hypotenuse goes
// onto, the hypotenuse.
std::vector<int> expectedSteps(bool studless)
{
    if (studless)
        return { BaseLeg, PinsStep, HeightLeg, PinsStep, HypotenuseLeg };
    return { BaseLeg, HeightLeg, PinsStep, HypotenuseLeg };
}

// Each side and each set of pins in its step, each side in its colour and
// layer with its holes along z; every part from the list and placed by a
// rotation.
QString checkSteps(const Model &model, bool studless)
{
    const std::vector<int> steps = expectedSteps(studless);
    if (model.steps != int(steps.size()))
        return QString("%1 steps").arg(model.steps);
    const double layers[] = { 0, studless ? 20.0 : 0.0, -20 };
    std::vector<int> perStep(steps.size());
    for (const Part &part : model.parts) {
        ++perStep[part.step];
        if (!isRotation(part.matrix))
            return "not a rotation: " + part.file;
        const int adds = steps[part.step];
        if (adds == PinsStep) {
            const int colour = part.info.size == 40 ? LDrawColour::pin : LDrawColour::longPin;
            if (!part.isPin() || part.colour != colour)
                return QString("%1 in colour %2 among the pins").arg(part.file).arg(part.colour);
            if (std::abs(std::abs(apply(part.matrix, { 1, 0, 0 }).z) - 1) > 1e-6)
                return "a pin not along z";
            continue;
        }
        if (part.isPin() || part.colour != legColours[adds])
            return QString("step %1 holds %2 in colour %3")
                .arg(part.step)
                .arg(part.file)
                .arg(part.colour);
        if (part.position.z != layers[adds])
            return QString("%1 at z %2").arg(part.file).arg(part.position.z);
        if (std::abs(std::abs(part.matrix[8]) - 1) > 1e-6)
            return "a brick turned out of the plane: " + part.file;
    }
    if (std::count(perStep.begin(), perStep.end(), 0) > 0)
        return "an empty step";
    return {};
}

// No two parts of one layer share space.
QString checkNoOverlap(const std::vector<const Part *> &bricks)
{
    for (std::size_t i = 0; i < bricks.size(); ++i) {
        for (std::size_t j = i + 1; j < bricks.size(); ++j) {
            if (bricks[i]->position.z == bricks[j]->position.z
                && overlap(bricks[i]->outline(), bricks[j]->outline()))
                return QString("%1 and %2 overlap").arg(bricks[i]->file, bricks[j]->file);
        }
    }
    return {};
}

// A point where parts are joined so that they can only turn about it (in
// the plane of the triangle): a pin through holes of each, or one stud.
struct Hinge
{
    Vec point;
    std::vector<const Part *> parts;
};

// A pin joins the holes of the two outer layers it spans, at the depth of
// their centres; where it crosses a brick it goes through a hole of it. The
// vertical leg's holes at the top may lie off the pin by up to topSlack.
// Gives the legs the pin joins and the parts it goes through.
QString checkPin(const Part &pin, const std::vector<const Part *> &bricks, const Row &row, Vec top,
    std::set<int> &legs, std::vector<const Part *> &through)
{
    const double reach = pin.info.size / 2.0; // centre to end
    const bool longPin = pin.info.size == 60;
    const Vec c = pin.position;
    const bool atTop = planeDistance(c, top) <= row.topSlack + 0.05;
    std::set<double> depths;
    for (const Part *brick : bricks) {
        if (std::abs(brick->position.z - c.z) >= reach)
            continue;
        const double tolerance =
            brick->colour == LDrawColour::height && atTop ? row.topSlack + 0.05 : 0.05;
        bool throughHole = false;
        for (Vec hole : brick->holes()) {
            if (planeDistance(hole, c) > tolerance)
                continue;
            // A 2-long pin's holes lie 10 either side of its centre, a
            // 3-long pin's at its centre and 20 either side.
            const double depth = std::abs(hole.z - c.z);
            if (longPin ? depth != 0 && depth != 20 : depth != 10)
                return QString("%1 hole at depth %2 from a pin's centre")
                    .arg(brick->file)
                    .arg(depth);
            depths.insert(hole.z - c.z);
            legs.insert(legOf(brick->colour));
            throughHole = true;
        }
        if (throughHole)
            through.push_back(brick);
        const std::vector<Vec> pinSection { { c.x - 0.5, c.y - 0.5, 0 },
            { c.x + 0.5, c.y - 0.5, 0 }, { c.x + 0.5, c.y + 0.5, 0 }, { c.x - 0.5, c.y + 0.5, 0 } };
        if (!throughHole && overlap(brick->outline(), pinSection))
            return QString("the pin at (%1, %2) runs into %3 away from its holes")
                .arg(c.x)
                .arg(c.y)
                .arg(brick->file);
    }
    const double outer = reach - 10;
    if (!depths.count(-outer) || !depths.count(outer))
        return QString("the pin %1 at (%2, %3, %4) misses a layer")
            .arg(pin.file)
            .arg(c.x)
            .arg(c.y)
            .arg(c.z);
    return {};
}

// Every point where legs meet has exactly one pin, joining those legs: the
// first hole and the top, and in studless mode the right-angle corner. Each
// pin is a hinge between the parts it goes through.
QString checkJoints(const std::vector<const Part *> &pins, const std::vector<const Part *> &bricks,
    const Row &row, std::vector<Hinge> &hinges)
{
    const TriangleValues &values = row.values;
    const Vec corner { 20 + 20 * double(values.length), -14, 0 };
    const Vec top { corner.x, -14 - row.heightLdu, 0 };
    struct Joint
    {
        Vec point;
        std::set<int> legs;
        double slack;
    };
    std::vector<Joint> joints { { firstHole, { BaseLeg, HypotenuseLeg }, 0 },
        { top, { HeightLeg, HypotenuseLeg }, row.topSlack } };
    if (values.studless)
        joints.push_back({ corner, { BaseLeg, HeightLeg }, 0 });
    if (pins.size() != joints.size())
        return QString("%1 pins").arg(pins.size());

    for (const Joint &joint : joints) {
        int found = 0;
        for (const Part *pin : pins) {
            if (planeDistance(pin->position, joint.point) > joint.slack + 0.05)
                continue;
            ++found;
            std::set<int> legs;
            std::vector<const Part *> through;
            if (QString error = checkPin(*pin, bricks, row, top, legs, through); !error.isEmpty())
                return error;
            if (legs != joint.legs)
                return QString("the pin at (%1, %2) joins the wrong legs")
                    .arg(joint.point.x)
                    .arg(joint.point.y);
            hinges.push_back({ pin->position, through });
        }
        if (found != 1)
            return QString("%1 pins at (%2, %3)").arg(found).arg(joint.point.x).arg(joint.point.y);
    }
    return {};
}

// Every stud that stands in another part's bottom is a hinge between the
// two. A plate is seated with all its studs or all its bottom.
QString checkStuds(const std::vector<const Part *> &bricks, std::vector<Hinge> &hinges)
{
    auto same = [](Vec a, Vec b) {
        return planeDistance(a, b) < 0.05 && std::abs(a.z - b.z) < 0.05;
    };
    for (const Part *lower : bricks) {
        for (const Part *upper : bricks) {
            if (lower == upper || planeDistance(lower->up(), upper->up()) > 1e-6)
                continue;
            for (Vec stud : lower->studs(false)) {
                for (Vec socket : upper->studs(true)) {
                    if (same(stud, socket))
                        hinges.push_back({ stud, { lower, upper } });
                }
            }
        }
    }
    // A plate is seated by the whole of one face; only its studs may carry a
    // part shorter than itself (a stack on a plate that bridges a joint).
    for (const Part *part : bricks) {
        if (part->info.kind != PartInfo::Plate)
            continue;
        int seated[2] = { 0, 0 }; // by its studs, by its bottom
        for (const Hinge &hinge : hinges) {
            for (int bottom : { 0, 1 })
                seated[bottom] += hinge.parts.size() == 2 && hinge.parts[bottom] == part ? 1 : 0;
        }
        if ((seated[1] != 0 && seated[1] != part->info.size)
            || (seated[0] != part->info.size && seated[1] != part->info.size))
            return QString("a %1 holds by %2 of its studs and %3 of its sockets")
                .arg(part->file)
                .arg(seated[0])
                .arg(seated[1]);
    }
    return {};
}

// Rigidity in the plane of the triangle, from the hinges: two rigid bodies
// joined at two separate points are one, and so are three joined pairwise
// at three points not in a line. The model must end as one rigid body.
QString checkRigid(const std::vector<const Part *> &bricks, const std::vector<Hinge> &hinges)
{
    std::map<const Part *, int> body;
    for (std::size_t i = 0; i < bricks.size(); ++i)
        body[bricks[i]] = int(i);
    auto merge = [&body](int from, int into) {
        for (auto &entry : body) {
            if (entry.second == from)
                entry.second = into;
        }
    };

    for (bool changed = true; changed;) {
        changed = false;
        // Distinct points joining each pair of bodies.
        std::map<std::pair<int, int>, std::vector<Vec>> joins;
        for (const Hinge &hinge : hinges) {
            for (const Part *a : hinge.parts) {
                for (const Part *b : hinge.parts) {
                    const int ba = body[a];
                    const int bb = body[b];
                    if (ba >= bb)
                        continue;
                    std::vector<Vec> &points = joins[{ ba, bb }];
                    if (std::none_of(points.begin(), points.end(),
                            [&](Vec p) { return planeDistance(p, hinge.point) < 0.5; }))
                        points.push_back(hinge.point);
                }
            }
        }
        for (const auto &[pair, points] : joins) {
            if (points.size() >= 2) {
                merge(pair.second, pair.first);
                changed = true;
                break;
            }
        }
        if (changed)
            continue;
        for (const auto &[ab, pab] : joins) {
            for (const auto &[bc, pbc] : joins) {
                if (bc.first != ab.second)
                    continue;
                const auto ac = joins.find({ ab.first, bc.second });
                if (ac == joins.end())
                    continue;
                const Vec p = pab[0], q = pbc[0], r = ac->second[0];
                const double cross = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
                if (std::abs(cross) < 1)
                    continue;
                merge(bc.second, ab.first);
                merge(ab.second, ab.first);
                changed = true;
                break;
            }
            if (changed)
                break;
        }
    }
    std::set<int> bodies;
    for (const auto &entry : body)
        bodies.insert(entry.second);
    if (bodies.size() != 1) {
        QStringList loose;
        for (const auto &entry : body) {
            if (entry.second != body.begin()->second)
                loose << QString("%1 at (%2, %3)")
                             .arg(entry.first->file)
                             .arg(entry.first->position.x)
                             .arg(entry.first->position.y);
        }
        return QString("%1 rigid bodies; not rigid with the first part: %2")
            .arg(bodies.size())
            .arg(loose.join(", "));
    }
    return {};
}

// The sides lie where the drawing puts them: every figure of a stack inside
// one part (a tall brick stands for several), and each row's bricks end to
// end along its drawn row's bottom edge, from where that row starts, at its
// turn.
bool inside(QPointF point, const std::vector<Vec> &outline)
{
    double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
    for (Vec v : outline) {
        left = std::min(left, v.x);
        right = std::max(right, v.x);
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    return point.x() >= left - 0.05 && point.x() <= right + 0.05 && point.y() >= top - 0.05
        && point.y() <= bottom + 0.05;
}

QString checkAgainstDrawing(const std::vector<const Part *> &bricks, const TriangleValues &values)
{
    const std::vector<FigureCall> figures = triangleFigures(values);
    for (const FigureCall &call : figures) {
        if (values.studless || call.leg != Leg::Height)
            continue;
        const std::vector<QPointF> drawn = drawnCorners(call);
        if (std::none_of(bricks.begin(), bricks.end(), [&](const Part *p) {
                return p->colour == LDrawColour::height
                    && std::all_of(drawn.begin(), drawn.end(),
                        [&](QPointF corner) { return inside(corner, p->outline()); });
            }))
            return QString("no part where figure %1 at (%2, %3) is drawn")
                .arg(int(call.figure))
                .arg(call.x)
                .arg(call.y);
    }
    // The stack's top brick is the drawn one, its hole where the drawing has it.
    if (!values.studless) {
        const FigureCall &topFigure = *std::find_if(figures.rbegin(), figures.rend(),
            [](const FigureCall &call) { return call.leg == Leg::Height; });
        const std::vector<QPointF> drawn = drawnCorners(topFigure);
        if (std::none_of(bricks.begin(), bricks.end(),
                [&](const Part *p) { return sameCorners(drawn, p->outline()); }))
            return "the stack's top brick is not the drawn one";
    }

    for (int leg : { BaseLeg, HeightLeg, HypotenuseLeg }) {
        if (leg == HeightLeg && !values.studless)
            continue;
        const FigureCall &first = *std::find_if(figures.begin(), figures.end(),
            [leg](const FigureCall &call) { return int(call.leg) == leg; });
        const std::vector<QPointF> corners = drawnCorners(first);
        const QPointF start = corners[0];
        const QPointF direction =
            (corners[1] - corners[0]) / QLineF(corners[0], corners[1]).length();
        auto along = [&](Vec v) {
            return (v.x - start.x()) * direction.x() + (v.y - start.y()) * direction.y();
        };
        auto across = [&](Vec v) {
            return (v.x - start.x()) * direction.y() - (v.y - start.y()) * direction.x();
        };

        std::vector<std::pair<double, double>> spans;
        for (const Part *p : bricks) {
            if (legOf(p->colour) != leg || p->info.kind == PartInfo::Plate)
                continue;
            const Vec from = p->place({ -10.0 * p->info.size, 24, 0 });
            const Vec to = p->place({ 10.0 * p->info.size, 24, 0 });
            if (std::abs(across(from)) > 0.05 || std::abs(across(to)) > 0.05)
                return QString("%1 at (%2, %3) off its drawn row")
                    .arg(p->file)
                    .arg(p->position.x)
                    .arg(p->position.y);
            spans.push_back({ along(from), along(to) });
        }
        std::sort(spans.begin(), spans.end());
        if (spans.empty() || std::abs(spans.front().first) > 0.05)
            return "a row that does not start where it is drawn";
        for (std::size_t i = 1; i < spans.size(); ++i) {
            if (std::abs(spans[i].first - spans[i - 1].second) > 0.05)
                return "a gap in a row";
        }
    }
    return {};
}

// An upright model stands on the underside of its base: no part (a
// brick's body corner, a pin's shaft) reaches lower than the base's lowest.
QString checkSitsFlat(
    const std::vector<const Part *> &bricks, const std::vector<const Part *> &pins)
{
    double base = -1e9, lowest = -1e9; // y grows downward
    const Part *lowestPart = nullptr;
    for (const Part *part : bricks) {
        for (Vec corner : part->outline()) {
            if (legOf(part->colour) == BaseLeg)
                base = std::max(base, corner.y);
            if (corner.y > lowest) {
                lowest = corner.y;
                lowestPart = part;
            }
        }
    }
    for (const Part *pin : pins) {
        if (pin->position.y + 6 > lowest) {
            lowest = pin->position.y + 6;
            lowestPart = pin;
        }
    }
    if (lowest > base + 1e-6)
        return QString("%1 reaches %2 LDU below the base's underside")
            .arg(lowestPart->file)
            .arg(lowest - base);
    return {};
}

// Every check that the model of one row must pass: the first failure, or
// nothing.
QString checkModel(const Row &row, QString text = {})
{
    if (text.isEmpty())
        text = ldrawModel(row.row, "model.ldr");
    Model model;
    if (QString error = parse(text, model); !error.isEmpty())
        return error;
    if (model.header.size() < 3 || model.header[1] != "0 Name: model.ldr"
        || model.header[2] != "0 Author: Trigonix")
        return "header: " + model.header.join(" | ");
    if (QString error = checkSteps(model, row.values.studless); !error.isEmpty())
        return error;

    std::vector<const Part *> bricks;
    std::vector<const Part *> pins;
    for (const Part &part : model.parts)
        (part.isPin() ? pins : bricks).push_back(&part);
    std::vector<Hinge> hinges;
    if (QString error = checkNoOverlap(bricks); !error.isEmpty())
        return error;
    if (QString error = checkJoints(pins, bricks, row, hinges); !error.isEmpty())
        return error;
    if (QString error = checkStuds(bricks, hinges); !error.isEmpty())
        return error;
    if (QString error = checkRigid(bricks, hinges); !error.isEmpty())
        return error;
    if (QString error = checkSitsFlat(bricks, pins); !row.values.turned && !error.isEmpty())
        return error;
    return checkAgainstDrawing(bricks, row.values);
}

std::vector<Row> exactTableRows(bool studless, bool halfOffsets, int maxLength, int maxHeight)
{
    std::vector<Row> rows;
    for (const ExactRow &row : exactRows(studless, halfOffsets, maxLength, maxHeight))
        rows.push_back(
            tableRow(row.length, row.height, row.hypotenuse, row.angle, studless, row.heightLdu));
    return rows;
}

// The parts of one side, bricks and plates, as numbers in the file's order.
QStringList partsOfSide(const QString &text, int leg)
{
    Model model;
    parse(text, model);
    QStringList files;
    for (const Part &part : model.parts) {
        if (!part.isPin() && legOf(part.colour) == leg)
            files << part.file.chopped(4);
    }
    return files;
}

// The LDraw library the tests read parts from; CI lays it beside the
// checkout, so missing there it is a failure, elsewhere a skip.
QString partsLibrary()
{
    const QString library = qEnvironmentVariable("TRIGONIX_LDRAW_LIBRARY");
    if (!library.isEmpty() && QFileInfo::exists(library + "/parts"))
        return library;
    if (qEnvironmentVariable("CI") == QLatin1String("true"))
        QTest::qFail("no LDraw parts library at TRIGONIX_LDRAW_LIBRARY", __FILE__, __LINE__);
    else
        QTest::qSkip("no LDraw parts library at TRIGONIX_LDRAW_LIBRARY", __FILE__, __LINE__);
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(Row)
Q_DECLARE_METATYPE(std::vector<Row>)

class LDrawTest : public QObject
{
    Q_OBJECT

private slots:
    void workedExampleMatchesFixture();
    void header_data();
    void header();
    void nameCannotStartALine();
    void multiPartHasTheSameParts_data();
    void multiPartHasTheSameParts();
    void everyRowIsOneRigidBody_data();
    void everyRowIsOneRigidBody();
    void rigidityCheckSeesLooseParts();
    void sidesTakeFewestParts_data();
    void sidesTakeFewestParts();
    void partsListCountsEveryPart();
    void partNamesAreTheLibrarys();
    void holesAreTheLibrarys();
    void partsBySize_data();
    void partsBySize();
    void turnedModelStandsAtTheOtherAngle_data();
    void turnedModelStandsAtTheOtherAngle();
};

// 3, 10/3, 5 in normal mode, line by line against a file worked out by hand.
void LDrawTest::workedExampleMatchesFixture()
{
    QFile fixture(QStringLiteral(TRIGONIX_TEST_FIXTURES "/3_3.33333_5.ldr"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QStringList expected = QString::fromLatin1(fixture.readAll()).split("\r\n");

    const Row row = tableRow(3, 10 / 3.0f, 5, float(std::atan(4 / 3.0)), false, 80);
    const QStringList written = ldrawModel(row.row, "3_3.33333_5.ldr").split("\r\n");
    for (int i = 0; i < std::min(written.size(), expected.size()); ++i)
        QCOMPARE(written[i], expected[i]);
    QCOMPARE(written.size(), expected.size());
}

void LDrawTest::header_data()
{
    QTest::addColumn<Row>("row");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("deviationLine");

    QTest::newRow("normal, exact: no deviation")
        << tableRow(3, 10 / 3.0f, 5, float(std::atan(4 / 3.0)), false, 80)
        << "0 Triangle: length 3 holes, height 3.33333 bricks, hypotenuse 5 holes, angle 53.1301 "
           "degrees"
        << QString();
    QTest::newRow("studless: height in holes")
        << tableRow(12, 5, 13, float(std::atan(5 / 12.0)), true, 100)
        << "0 Triangle: length 12 holes, height 5 holes, hypotenuse 13 holes, angle 22.6199 degrees"
        << QString();
    QTest::newRow("one hole, singular")
        << tableRow(1, 1, float(std::sqrt(2.0)), float(std::atan(1.0)), true, 20)
        << "0 Triangle: length 1 hole, height 1 hole, hypotenuse 1.41421 holes, angle 45 degrees"
        << "0 // Deviation: 3313.68um, the hypotenuse lies that far above the nearest whole or "
           "half hole below it; its top pin sits in the hypotenuse's hole";
    QTest::newRow("tolerance row states its deviation")
        << tableRow(14, 1, float(std::sqrt(280.0 * 280 + 24 * 24) / 20),
               float(std::atan(24 / 280.0)), false, 24, true)
        << "0 Triangle: length 14 holes, height 1 brick, hypotenuse 14.0513 holes, angle 4.89909 "
           "degrees"
        << "0 // Deviation: 410.4um, the hypotenuse lies that far above the nearest whole or half "
           "hole below it; its top pin sits in the hypotenuse's hole";
}

void LDrawTest::header()
{
    QFETCH(Row, row);
    QFETCH(QString, title);
    QFETCH(QString, deviationLine);

    const QStringList lines = ldrawModel(row.row, "a name.ldr").split("\r\n");
    QCOMPARE(lines.value(0), title);
    QCOMPARE(lines.value(1), QString("0 Name: a name.ldr"));
    QCOMPARE(lines.value(2), QString("0 Author: Trigonix"));
    // The header LDraw recommends for a model outside its library.
    QCOMPARE(lines.value(3), QString("0 !LDRAW_ORG Unofficial_Model"));
    QVERIFY2(lines.value(4).startsWith("0 !LICENSE "), qPrintable(lines.value(4)));
    if (deviationLine.isEmpty())
        QVERIFY(lines.value(5).startsWith("1 "));
    else
        QCOMPARE(lines.value(5), deviationLine);
}

void LDrawTest::multiPartHasTheSameParts_data()
{
    QTest::addColumn<Row>("row");
    QTest::newRow("normal 3, 3.33, 5")
        << tableRow(3, 10 / 3.0f, 5, float(std::atan(4 / 3.0)), false, 80);
    QTest::newRow("studless 12, 5, 13")
        << tableRow(12, 5, 13, float(std::atan(5 / 12.0)), true, 100);
    QTest::newRow("long sides of several bricks")
        << tableRow(15, 50 / 3.0f, 25, float(std::atan(400 / 300.0)), false, 400);
}

// A multi-part file is the same model: resolving each side's reference gives
// the single file's part lines, step by step; each side's submodel holds
// that side's parts only (one colour each), and every pin stays in the main
// model.
void LDrawTest::multiPartHasTheSameParts()
{
    QFETCH(Row, row);
    const QString single = ldrawModel(row.row, "m.ldr");
    const QString multi = ldrawModel(row.row, "m.ldr", LDrawLayout::MultiPart);

    std::map<QString, QStringList> files; // name -> its lines
    QString current;
    QStringList order;
    for (const QString &line : multi.split("\r\n", Qt::SkipEmptyParts)) {
        if (line.startsWith("0 FILE ")) {
            current = line.mid(7);
            QVERIFY2(!files.count(current), qPrintable(current));
            order << current;
            files[current];
        } else if (line == "0 NOFILE") {
            current.clear();
        } else {
            QVERIFY2(!current.isEmpty(), qPrintable("outside every FILE: " + line));
            files[current] << line;
        }
    }
    QCOMPARE(order.value(0), QString("m.ldr"));
    QCOMPARE(order.size(), 4);
    for (const QString &name : order) {
        QVERIFY(files[name].contains("0 Name: " + name));
        QVERIFY(files[name].contains("0 !LDRAW_ORG Unofficial_Model"));
    }

    QStringList resolved;
    std::set<QString> referenced;
    for (const QString &line : files["m.ldr"]) {
        const QStringList fields = line.split(' ');
        if (fields.value(0) == "1" && fields.last().endsWith(".ldr")) {
            QCOMPARE(fields.mid(1, 13).join(' '), QString("16 0 0 0 1 0 0 0 1 0 0 0 1"));
            const QString side = fields.last();
            QVERIFY2(files.count(side), qPrintable(side));
            QVERIFY(referenced.insert(side).second);
            std::set<QString> colours;
            for (const QString &part : files[side]) {
                if (part.startsWith("1 ")) {
                    resolved << part;
                    colours.insert(part.section(' ', 1, 1));
                    QVERIFY2(!part.endsWith(" 2780.dat") && !part.endsWith(" 6558.dat"),
                        qPrintable(part));
                }
            }
            QCOMPARE(int(colours.size()), 1);
        } else if (!line.startsWith("0 Name:") && !line.startsWith("0 FILE")) {
            resolved << line;
        }
    }
    QCOMPARE(int(referenced.size()), 3);
    QStringList plain = single.split("\r\n", Qt::SkipEmptyParts);
    plain.removeAt(1); // the name line, skipped above too
    resolved.removeAll(QString());
    QCOMPARE(resolved, plain);
}

// A file name may hold any character but "/": none of them may add lines.
void LDrawTest::nameCannotStartALine()
{
    const Row row = tableRow(3, 10 / 3.0f, 5, float(std::atan(4 / 3.0)), false, 80);
    const QString part = "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat";
    const QString hostile =
        "a\n" + part + "\r\n" + part + QChar(0x2028) + part + QChar(0x85) + part + "\t\x01\x7f.ldr";
    const QStringList clean = ldrawModel(row.row, "a.ldr").split("\r\n");
    const QString text = ldrawModel(row.row, hostile);
    const QStringList lines = text.split("\r\n");
    QCOMPARE(lines.size(), clean.size());
    QCOMPARE(
        lines.value(1), "0 Name: a_" + part + "__" + part + "_" + part + "_" + part + "___.ldr");
    for (const QChar c : text) {
        if (c == '\r' || c == '\n')
            continue;
        QVERIFY2(c.category() != QChar::Other_Control && c.category() != QChar::Separator_Line
                && c.category() != QChar::Separator_Paragraph,
            qPrintable(QString("U+%1").arg(c.unicode(), 4, 16, QChar('0'))));
    }
    QCOMPARE(text.count('\n'), clean.size() - 1);
}

void LDrawTest::everyRowIsOneRigidBody_data()
{
    QTest::addColumn<std::vector<Row>>("rows");

    // Every row up to these sizes, multiples included.
    QTest::newRow("normal") << exactTableRows(false, false, 50, 40);
    QTest::newRow("normal with half offsets") << exactTableRows(false, true, 50, 40);
    QTest::newRow("studless") << exactTableRows(true, false, 50, 40);
    QTest::newRow("studless with half offsets") << exactTableRows(true, true, 50, 40);
    QTest::newRow("tolerance 10%") << toleranceRows(false, false, 14, 10, 10);
    QTest::newRow("tolerance 80% with half offsets") << toleranceRows(false, true, 8, 6, 80);
    QTest::newRow("studless, tolerance 80% with half offsets")
        << toleranceRows(true, true, 8, 8, 80);
}

// For every row: parts from the list, rotations only, each side and each
// set of pins in its step, colour and layer, no two parts in one place, the
// sides along their drawn rows, a pin through the hole centres at every
// point where sides meet, and all of it one rigid body.
void LDrawTest::everyRowIsOneRigidBody()
{
    QFETCH(std::vector<Row>, rows);
    QVERIFY(rows.size() >= 5);
    for (const Row &row : rows) {
        const QString error = checkModel(row);
        QVERIFY2(error.isEmpty(), qPrintable(describe(row) + ": " + error));
    }
}

// The check itself: without the plate across a joint, or with a stack
// stack, the model falls apart and the check says so.
void LDrawTest::rigidityCheckSeesLooseParts()
{
    auto without = [](const Row &row, const QString &file) {
        QStringList lines;
        for (const QString &line : ldrawModel(row.row, "model.ldr").split("\r\n")) {
            if (!line.endsWith(" " + file))
                lines << line;
        }
        return lines.join("\r\n");
    };
    const Row longBase = tableRow(15, 20 / 3.0f, 17, float(std::atan(160 / 300.0)), false, 160);
    QCOMPARE(checkModel(longBase), QString());
    QVERIFY(checkModel(longBase, without(longBase, "3710.dat")).contains("rigid bodies"));

    const Row halfUpright = tableRow(2, 1.5, 2.5, float(std::atan(0.75)), true, 30);
    QCOMPARE(checkModel(halfUpright), QString());
    QVERIFY(checkModel(halfUpright, without(halfUpright, "3710.dat")).contains("rigid bodies"));

    // Without the plate under it the stack stands on nothing and swings on
    // the top pin.
    const Row worked = tableRow(3, 10 / 3.0f, 5, float(std::atan(4 / 3.0)), false, 80);
    QVERIFY(checkModel(worked, without(worked, "3023b.dat")).contains("rigid bodies"));
}

void LDrawTest::sidesTakeFewestParts_data()
{
    QTest::addColumn<Row>("row");
    QTest::addColumn<QStringList>("base");
    QTest::addColumn<QStringList>("height");
    QTest::addColumn<QStringList>("hypotenuse");

    auto studless = [](float l, float h, float p) {
        return tableRow(l, h, p, float(std::atan(h / l)), true, 20 * double(h));
    };
    const QStringList worked = { "3023b", "3245c", "3700" };
    // Where the hypotenuse's lower corner reaches below the base, the base
    // stands on rows of plates as deep as that, each bridging the joints of
    // the row above.
    QTest::newRow("a 3-hole base is a 1 x 6, reaching under the stack, on two 1 x 6 plates; a "
                  "tall brick below the top one")
        << tableRow(3, 10 / 3.0f, 5, float(std::atan(4 / 3.0)), false, 80)
        << QStringList { "3894", "3666", "3666" } << worked << QStringList { "3702" };
    QTest::newRow("15-hole base on a row of plates: the stack's bottom plate, a 1 x 4, bridges "
                  "its joint on top, the plates below it")
        << tableRow(15, 20 / 3.0f, 17, float(std::atan(160 / 300.0)), false, 160)
        << QStringList { "3703", "3700", "3666", "3666", "3666" }
        << QStringList { "3710", "3023b", "22886", "3245c", "3700" }
        << QStringList { "3703", "3701", "3710" };
    QTest::newRow("no plate in the stack: a plate under the base's joint; 2 + 2 rather than 3 + 1")
        << tableRow(15, 5, 16.155f, float(std::atan(120 / 300.0)), false, 120, true)
        << QStringList { "3703", "3700", "3710" } << QStringList { "3245c", "3245c", "3700" }
        << QStringList { "3703", "3700", "3710" };
    QTest::newRow("a stack of 20: 19 bricks' height in 7 tall ones")
        << tableRow(7, 20, 25, float(std::atan(480 / 140.0)), false, 480)
        << QStringList { "2730", "3666", "3710", "3710", "3666" }
        << QStringList { "22886", "22886", "22886", "22886", "22886", "3245c", "3245c", "3700" }
        << QStringList { "3703", "3895", "3710" };
    QTest::newRow("a stack of 4 on half holes: two bricks 2 high under the offset brick")
        << tableRow(4.5f, 5, 7.5f, float(std::atan(120 / 90.0)), false, 120)
        << QStringList { "3702", "3666", "3023b", "3710", "3710" }
        << QStringList { "3245c", "3245c", "32000" } << QStringList { "3702", "32000", "3710" };
    QTest::newRow("studless, one brick each; the odd-length base a stud longer")
        << studless(3, 4, 5) << QStringList { "3894", "3666", "3666" } << QStringList { "3894" }
        << QStringList { "3702" };
    QTest::newRow("no joint on the corner: 16 + 2 would put one there")
        << studless(15, 8, 17) << QStringList { "32018", "3701", "3710" } << QStringList { "2730" }
        << QStringList { "3703", "3701", "3710" };
    QTest::newRow("longer than 32: a plate across each joint")
        << studless(40, 9, 41) << QStringList { "3703", "3703", "2730", "3710", "3710" }
        << QStringList { "3895" } << QStringList { "3703", "3703", "3895", "3710", "3710" };
    QTest::newRow("half holes end in a 1 x 2 with holes under its studs")
        << studless(2.5, 6, 6.5) << QStringList { "3700", "32000", "3710", "3710" }
        << QStringList { "3702" } << QStringList { "3894", "32000", "3710" };
    QTest::newRow("half-hole height")
        << studless(2, 1.5, 2.5) << QStringList { "3701", "3710", "3710" }
        << QStringList { "3700", "32000", "3710" } << QStringList { "3700", "32000", "3710" };
}

void LDrawTest::sidesTakeFewestParts()
{
    QFETCH(Row, row);
    QFETCH(QStringList, base);
    QFETCH(QStringList, height);
    QFETCH(QStringList, hypotenuse);

    const QString text = ldrawModel(row.row, "model.ldr");
    QCOMPARE(partsOfSide(text, BaseLeg), base);
    QCOMPARE(partsOfSide(text, HeightLeg), height);
    QCOMPARE(partsOfSide(text, HypotenuseLeg), hypotenuse);
    QCOMPARE(checkModel(row), QString());
}

// One line per part and colour, in building order, counting every part of
// the model once.
void LDrawTest::partsListCountsEveryPart()
{
    const Row row = tableRow(15, 20 / 3.0f, 17, float(std::atan(160 / 300.0)), false, 160);
    const TriangleModel model = triangleModel(row.values);
    QStringList lines;
    int counted = 0;
    for (const PartsListLine &line : partsList(model)) {
        lines << QString("%1 %2 x%3").arg(line.part->number).arg(line.colour).arg(line.count);
        counted += line.count;
    }
    QCOMPARE(lines,
        QStringList({ "3703 71 x1", "3700 71 x1", "3666 71 x3", "3710 4 x1", "3023b 4 x1",
            "22886 4 x1", "3245c 4 x1", "3700 4 x1", "2780 0 x2", "3703 14 x1", "3701 14 x1",
            "3710 14 x1" }));
    Model parsed;
    QCOMPARE(parse(ldrawModel(row.row, "model.ldr"), parsed), QString());
    QCOMPARE(counted, int(parsed.parts.size()));
}

// Each part's name is the first line of its file in the parts library, when
// the library is at hand.
void LDrawTest::partNamesAreTheLibrarys()
{
    const QString library = partsLibrary();
    if (library.isEmpty())
        return;
    for (const LDrawPart &part : ldrawParts()) {
        QFile file(library + "/parts/" + part.fileName());
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(part.fileName()));
        const QString first = QString::fromUtf8(file.readLine()).trimmed();
        QCOMPARE(first, "0 " + part.name);
        // A shop's number differs only where the library moved the part
        // to a variant's file and left a stub under the plain number.
        if (part.shopNumber() != part.number) {
            QFile stub(library + "/parts/" + part.shopNumber() + ".dat");
            QVERIFY2(stub.open(QIODevice::ReadOnly), qPrintable(part.shopNumber()));
            QCOMPARE(QString::fromUtf8(stub.readLine()).trimmed(), "0 ~Moved To " + part.number);
        }
    }
}

// Each brick's holes lie where its library file puts its peg holes (two a
// hole, one from each face): along its length, 10 below its top face.
void LDrawTest::holesAreTheLibrarys()
{
    const QString library = partsLibrary();
    if (library.isEmpty())
        return;
    int checked = 0;
    for (const LDrawPart &part : ldrawParts()) {
        if (part.kind != LDrawPart::Kind::TechnicBrick && part.kind != LDrawPart::Kind::OffsetBrick)
            continue;
        QFile file(library + "/parts/" + part.fileName());
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(part.fileName()));
        std::set<double> along;
        while (!file.atEnd()) {
            const QStringList fields =
                QString::fromUtf8(file.readLine()).split(' ', Qt::SkipEmptyParts);
            if (fields.size() != 15 || fields[0] != "1"
                || fields[14].trimmed().compare("peghole.dat", Qt::CaseInsensitive) != 0)
                continue;
            QCOMPARE(fields[3].toDouble(), double(Units::brickHeight - Units::holeCentreHeight));
            along.insert(fields[2].toDouble());
        }
        const std::vector<double> holes = part.holes();
        QCOMPARE(std::vector<double>(along.begin(), along.end()), holes);
        QCOMPARE(int(holes.size()), part.kind == LDrawPart::Kind::OffsetBrick ? 2 : part.size - 1);
        ++checked;
    }
    QCOMPARE(checked, int(std::size(Units::technicBrickLengths)) + 1);
}

// Every brick length a row may use has its part; a size with no part is
// refused, not answered with another part.
void LDrawTest::partsBySize_data()
{
    QTest::addColumn<bool>("isPlate");
    QTest::addColumn<int>("studs");
    QTest::addColumn<QString>("number"); // empty: no such part; "*": any

    for (int studs : Units::technicBrickLengths)
        QTest::addRow("listed brick 1 x %d", studs) << false << studs << "*";
    QTest::newRow("brick 1 x 2") << false << 2 << "3700";
    QTest::newRow("brick 1 x 16") << false << 16 << "3703";
    QTest::newRow("no brick 1 x 3") << false << 3 << "";
    QTest::newRow("no brick 1 x 1") << false << 1 << "";
    QTest::newRow("no brick 1 x 18") << false << 18 << "";
    QTest::newRow("no brick 1 x 0") << false << 0 << "";
    QTest::newRow("plate 1 x 2") << true << 2 << "3023b";
    QTest::newRow("plate 1 x 4") << true << 4 << "3710";
    QTest::newRow("plate 1 x 6") << true << 6 << "3666";
    QTest::newRow("no plate 1 x 8") << true << 8 << "";
    QTest::newRow("no plate 1 x 3") << true << 3 << "";
}

void LDrawTest::partsBySize()
{
    QFETCH(bool, isPlate);
    QFETCH(int, studs);
    QFETCH(QString, number);

    const LDrawPart *part = isPlate ? plate(studs) : technicBrick(studs);
    if (number.isEmpty()) {
        QVERIFY2(!part, qPrintable(part ? part->number : QString()));
        return;
    }
    QVERIFY(part);
    if (number != "*")
        QCOMPARE(part->number, number);
    QCOMPARE(part->size, studs);
    QCOMPARE(part->kind, isPlate ? LDrawPart::Kind::Plate : LDrawPart::Kind::TechnicBrick);
}

void LDrawTest::turnedModelStandsAtTheOtherAngle_data()
{
    QTest::addColumn<Row>("row");

    auto turned = [](Row row) {
        const double degrees = 90 - row.row.degrees;
        row.row = turnedRow(row.row, degrees);
        row.values = row.row.triangle();
        return row;
    };
    QTest::newRow("stack") << turned(
        tableRow(3, 10 / 3.0f, 5, float(std::atan(4 / 3.0)), false, 80));
    QTest::newRow("stack on a two-brick base")
        << turned(tableRow(15, 20 / 3.0f, 17, float(std::atan(160 / 300.0)), false, 160));
    QTest::newRow("studless, half holes")
        << turned(tableRow(2.5f, 6, 6.5f, float(std::atan(6 / 2.5)), true, 120));
    QTest::newRow("tolerance") << turned(
        tableRow(14, 1, float(std::sqrt(280.0 * 280 + 24 * 24) / 20), float(std::atan(24 / 280.0)),
            false, 24, true));
}

// The same parts as the upright model, each turned a quarter clockwise as
// seen in front (LDraw's y downward) about the first hole: the vertical leg
// then lies level and the hypotenuse rises from it at the other angle. The
// title names both angles.
void LDrawTest::turnedModelStandsAtTheOtherAngle()
{
    QFETCH(Row, row);
    Row upright = row;
    upright.row.turned = false;
    upright.values.turned = false;
    QCOMPARE(checkModel(upright), QString());

    Model plain, turned;
    QCOMPARE(parse(ldrawModel(upright.row, "model.ldr"), plain), QString());
    const QString text = ldrawModel(row.row, "model.ldr");
    QCOMPARE(parse(text, turned), QString());
    QVERIFY2(turned.header.value(0).endsWith(
                 QString("turned a quarter to stand at %1 degrees (the row's angle %2 degrees)")
                     .arg(row.row.turnedAngle, row.row.angle)),
        qPrintable(turned.header.value(0)));
    QVERIFY(turned.header.contains("0 // " + turnedNote(row.row)));
    QCOMPARE(turned.parts.size(), plain.parts.size());
    for (std::size_t i = 0; i < plain.parts.size(); ++i) {
        const Part &a = plain.parts[i];
        const Part &b = turned.parts[i];
        QCOMPARE(b.file, a.file);
        QCOMPARE(b.step, a.step);
        QVERIFY(isRotation(b.matrix));
        // Any point of the part goes from (x, y) to (20 - (y + 14), -14 + (x - 20)).
        for (Vec local : { Vec { 0, 0, 0 }, Vec { 10, 24, 5 } }) {
            const Vec p = a.place(local);
            const Vec q = b.place(local);
            QVERIFY(std::abs(q.x - (20 - (p.y + 14))) < 1e-3);
            QVERIFY(std::abs(q.y - (-14 + (p.x - 20))) < 1e-3);
            QVERIFY(std::abs(q.z - p.z) < 1e-3);
        }
    }
    // The hypotenuse now rises at the other angle against the horizontal.
    for (const Part &part : turned.parts) {
        if (part.colour != LDrawColour::hypotenuse || part.info.kind == PartInfo::Plate)
            continue;
        const Vec along = apply(part.matrix, { 1, 0, 0 });
        const double degrees = std::atan2(std::abs(along.y), std::abs(along.x)) * 180 / M_PI;
        QVERIFY2(
            std::abs(degrees - row.row.turnedDegrees) < 1e-4, qPrintable(QString::number(degrees)));
    }
}

QTEST_APPLESS_MAIN(LDrawTest)
#include "tst_ldraw.moc"
