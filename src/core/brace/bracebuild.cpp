// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/brace/bracebuild.h"

#include "core/geometry/matrix3.h"
#include "core/geometry/units.h"

#include <cmath>

namespace Trigonix::Brace {

namespace {

using Units::pi;

// A liftarm's holes (its z) along the plane direction (ux, uz), their axes
// kept along y.
Matrix3 liftarmMatrix(const QPointF &direction)
{
    const double ux = direction.x();
    const double uz = direction.y();
    return { uz, 0, ux, 0, 1, 0, -ux, 0, uz };
}

// A pin's own axis (x) along y, down through the layers.
const Matrix3 pinAcrossLayers { 0, -1, 0, 1, 0, 0, 0, 0, 1 };

double layerCentre(int layer)
{
    return double(layerThickness) * layer;
}

int colourOf(Member member)
{
    switch (member) {
    case Member::BeamA:
        return BraceColour::beamA;
    case Member::BeamB:
        return BraceColour::beamB;
    case Member::Brace:
        return BraceColour::brace;
    case Member::Spacer:
        return BraceColour::spacer;
    case Member::ShortPin:
        return BraceColour::shortPin;
    case Member::LongPin:
        return BraceColour::longPin;
    case Member::Bent:
        return BraceColour::bent;
    }
    return 0;
}

BracePart placeLiftarm(const BraceBuild &build, Member member)
{
    const Liftarm &arm = liftarmOf(build, member);
    const QPointF direction = memberDirection(build, member);
    const QPointF origin = holeAt(build, member, 0) - arm.firstHoleZ * direction;
    BracePart part;
    part.part = &arm.ldraw;
    part.colour = colourOf(member);
    part.x = origin.x();
    part.y = layerCentre(build.layerOf(member));
    part.z = origin.y();
    part.matrix = liftarmMatrix(direction);
    part.member = member;
    part.liftarm = &arm;
    return part;
}

// A pin at a point of the plane, from the top of layer `top` through
// `layers` layers.
BracePart placePin(const Pin &pin, const QPointF &at, int top)
{
    const bool isLong = &pin == &longPin();
    const double centre = layerCentre(top) - layerThickness / 2.0 + pin.length() / 2;
    BracePart part;
    part.part = pin.ldraw;
    part.member = isLong ? Member::LongPin : Member::ShortPin;
    part.colour = colourOf(part.member);
    part.x = at.x();
    part.y = centre;
    part.z = at.y();
    part.matrix = pinAcrossLayers;
    part.pin = &pin;
    return part;
}

} // namespace

int BraceBuild::layerOf(Member member) const
{
    for (int layer = 0; layer < 3; ++layer) {
        if (layers[std::size_t(layer)] == member)
            return layer;
    }
    return -1;
}

std::vector<BracePart> BraceBuild::parts() const
{
    std::vector<BracePart> all;
    for (const BraceStep &step : steps)
        all.insert(all.end(), step.parts.begin(), step.parts.end());
    return all;
}

QPointF memberDirection(const BraceBuild &build, Member member)
{
    switch (member) {
    case Member::BeamA:
        return { 1, 0 };
    case Member::BeamB: {
        const double radians = build.triangle.angleDegrees * pi / 180;
        // Exact where the angle is: a quarter turn is (0, 1), not 6e-17 off.
        if (build.triangle.angleDegrees == 90)
            return { 0, 1 };
        return { std::cos(radians), std::sin(radians) };
    }
    case Member::Brace: {
        const QPointF span = build.onB - build.onA;
        return span / (pitch * double(build.triangle.c));
    }
    default:
        return { 0, 0 };
    }
}

const Liftarm &liftarmOf(const BraceBuild &build, Member member)
{
    const BraceTriangle &t = build.triangle;
    switch (member) {
    case Member::BeamA:
        return *liftarmWithHoles(t.beamAHoles).value();
    case Member::BeamB:
        return *liftarmWithHoles(t.beamBHoles).value();
    case Member::Brace:
        return *liftarmWithHoles(t.braceHoles).value();
    default:
        return spacer();
    }
}

QPointF holeAt(const BraceBuild &build, Member member, int index)
{
    const QPointF first = member == Member::Brace ? build.onA : build.meeting;
    return first + memberDirection(build, member) * (double(pitch) * index);
}

double distanceToSegment(const QPointF &point, const QPointF &from, const QPointF &to)
{
    const QPointF d = to - from;
    const double length2 = QPointF::dotProduct(d, d);
    double t = length2 > 0 ? QPointF::dotProduct(point - from, d) / length2 : 0;
    t = std::max(0.0, std::min(1.0, t));
    const QPointF nearest = from + d * t;
    return std::hypot(point.x() - nearest.x(), point.y() - nearest.y());
}

QString memberLabel(Member member)
{
    switch (member) {
    case Member::BeamA:
        return QStringLiteral("A");
    case Member::BeamB:
        return QStringLiteral("B");
    case Member::Brace:
        return QStringLiteral("C");
    default:
        return {};
    }
}

namespace {

// The layers, top down: A and B side by side, the brace below them. The
// long pin joins A's hole p to the brace and passes B's layer: on whole
// holes up to the longest liftarm it clears B's body (by at least 0.75
// holes), which the tests check for every brace from its placed parts.
// The spacer fills the middle layer round it where there is room.
void chooseLayers(BraceBuild &build)
{
    build.layers = { Member::BeamA, Member::BeamB, Member::Brace };
    const Liftarm &beamB = liftarmOf(build, Member::BeamB);
    const double room = distanceToSegment(
        build.onA, holeAt(build, Member::BeamB, 0), holeAt(build, Member::BeamB, beamB.holes - 1));
    build.spacer = room >= bodyWidth; // the spacer's half width and the beam's
}

// The joints: the meeting hole, A's hole p, B's hole q; a short pin between
// neighbouring layers, the long one across the middle layer.
std::array<BraceJoint, 3> jointsOf(const BraceBuild &build)
{
    const BraceTriangle &triangle = build.triangle;
    auto pinBetween = [&](Member a, Member b) {
        return std::abs(build.layerOf(a) - build.layerOf(b)) == 1 ? &shortPin() : &longPin();
    };
    return { BraceJoint { build.meeting, Member::BeamA, 0, Member::BeamB, 0,
                 pinBetween(Member::BeamA, Member::BeamB) },
        BraceJoint { build.onA, Member::BeamA, triangle.p, Member::Brace, 0,
            pinBetween(Member::BeamA, Member::Brace) },
        BraceJoint { build.onB, Member::BeamB, triangle.q, Member::Brace, triangle.c,
            pinBetween(Member::BeamB, Member::Brace) } };
}

// A joint's pin, from the top of the upper of the two layers it joins.
BracePart pinAt(const BraceBuild &build, const BraceJoint &joint)
{
    const int top = std::min(build.layerOf(joint.first), build.layerOf(joint.second));
    return placePin(*joint.pin, joint.at, top);
}

// The long pin, and the spacer round it in the middle layer if any.
std::vector<BracePart> longPinParts(const BraceBuild &build, const BracePart &longOne)
{
    std::vector<BracePart> parts { longOne };
    if (build.spacer) {
        BracePart filler;
        filler.part = &spacer().ldraw;
        filler.colour = colourOf(Member::Spacer);
        filler.x = longOne.x;
        filler.y = layerCentre(1);
        filler.z = longOne.z;
        filler.matrix = liftarmMatrix({ 1, 0 });
        filler.member = Member::Spacer;
        filler.liftarm = &spacer();
        parts.push_back(filler);
    }
    return parts;
}

// The building steps, each liftarm put on with the pin that holds it.
std::vector<BraceStep> stepsOf(const BraceBuild &build)
{
    const BracePart meetingPin = pinAt(build, build.joints[0]);
    const BracePart pinOnA = pinAt(build, build.joints[1]);
    const BracePart pinOnB = pinAt(build, build.joints[2]);
    const BracePart *longOne = nullptr;
    for (const BracePart *pin : { &meetingPin, &pinOnA, &pinOnB }) {
        if (pin->pin == &longPin())
            longOne = pin;
    }
    const std::vector<BracePart> longPinStep = longPinParts(build, *longOne);

    const BracePart beamA = placeLiftarm(build, Member::BeamA);
    const BracePart beamB = placeLiftarm(build, Member::BeamB);
    const BracePart brace = placeLiftarm(build, Member::Brace);
    using Adds = BraceStep::Adds;
    // A; B and the pin at the meeting hole; the long pin (on A's hole p) and
    // the spacer; the brace and its other pin.
    const BracePart &bracePin = longOne == &pinOnA ? pinOnB : pinOnA;
    return { { Adds::BeamA, { beamA } }, { Adds::BeamB, { beamB, meetingPin } },
        { Adds::LongPin, longPinStep }, { Adds::Brace, { brace, bracePin } } };
}

} // namespace

BraceBuild braceBuild(const BraceCandidate &candidate)
{
    if (candidate.bent)
        return bentBuild(*candidate.bent, candidate.corner, candidate.side);
    return braceBuild(candidate.triangle, candidate.side);
}

BraceBuild bentBuild(const BentLiftarm &bent, int corner, Side side)
{
    BraceBuild build;
    build.bent = &bent;
    build.corner = corner;
    build.side = side;
    build.joints = {};
    build.layers = { Member::Bent, Member::Bent, Member::Bent };
    const BentCorner &c = bent.corners[std::size_t(corner)];
    build.triangle.angleDegrees = cornerDegrees(bent, c);
    // The part's frame into the plane: A's way onto +x, then B's onto the
    // side of +z, turning the part over (y to -y) where it lies the other
    // way.
    const QPointF a = cornerDirection(bent, c.aCorner, c.aEnd);
    const QPointF b = cornerDirection(bent, c.bCorner, c.bEnd);
    const double over = cross(a, b) < 0 ? -1 : 1;
    const double m[4] = { a.x(), a.y(), -over * a.y(), over * a.x() };
    const QPointF vertex = cornerVertex(bent, c);
    const QPointF origin(
        -(m[0] * vertex.x() + m[1] * vertex.y()), -(m[2] * vertex.x() + m[3] * vertex.y()));
    BracePart part;
    part.part = &bent.ldraw;
    part.member = Member::Bent;
    part.colour = colourOf(Member::Bent);
    part.x = origin.x();
    part.z = origin.y();
    part.matrix = { m[0], 0, m[1], 0, over, 0, m[2], 0, m[3] };
    part.bent = &bent;
    build.meeting = QPointF(0, 0);
    build.steps = { { BraceStep::Adds::Bent, { part } } };
    // The arms' far ends, read from the step's part.
    build.onA = bentHoleAt(build, c.aEnd);
    build.onB = bentHoleAt(build, c.bEnd);
    return build;
}

QPointF bentPlanePoint(const BraceBuild &build, const QPointF &own)
{
    const BracePart &part = build.steps.front().parts.front();
    const auto &m = part.matrix;
    return { part.x + m[0] * own.x() + m[2] * own.y(), part.z + m[6] * own.x() + m[8] * own.y() };
}

QPointF bentHoleAt(const BraceBuild &build, int index)
{
    return bentPlanePoint(build, build.bent->holeAt(index));
}

BraceBuild braceBuild(const BraceTriangle &triangle, Side side)
{
    BraceBuild build;
    build.triangle = triangle;
    build.side = side;
    build.meeting = QPointF(0, 0);
    build.onA = holeAt(build, Member::BeamA, triangle.p);
    build.onB = holeAt(build, Member::BeamB, triangle.q);
    // The brace's far hole is B's hole q; taken from there, not rounded twice.
    chooseLayers(build);
    build.joints = jointsOf(build);
    build.steps = stepsOf(build);
    return build;
}

} // namespace Trigonix::Brace
