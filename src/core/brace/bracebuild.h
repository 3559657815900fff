// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A brace as it is built: three liftarms in three layers, pins square to
// the plane, in LDraw's frame (x and z in the plane, y down through the
// layers, layer 0 on top). Beam A runs from the meeting hole along +x; beam
// B leaves it at the angle, toward +z (up the page seen from above); each beam's first hole is the
// meeting hole. The brace's first hole is on A's hole p, its hole c on B's
// hole q. Beyond those holes a liftarm longer than its span just goes on.
//
// Two neighbouring layers are joined by a 2-long pin; the two outer ones by
// a 3-long pin that crosses the middle layer, where the middle liftarm must
// leave it room and, where there is more, a 1-hole liftarm fills the layer
// round it.

#include "core/brace/bentliftarms.h"
#include "core/brace/bracefront.h"
#include "core/brace/liftarms.h"
#include "core/ldraw/ldrawparts.h"
#include "core/ldraw/placedpart.h"

#include <QPointF>
#include <QString>

#include <array>
#include <vector>

namespace Trigonix::Brace {

// Bent: a bent liftarm, the one part of its build.
enum class Member { BeamA, BeamB, Brace, Spacer, ShortPin, LongPin, Bent };

// One part placed in the model, and what it is in the brace.
struct BracePart : PlacedPart
{
    Member member = Member::BeamA;
    const Liftarm *liftarm = nullptr; // or
    const Pin *pin = nullptr; // or
    const BentLiftarm *bent = nullptr;
};

// A pin joint: where it is in the plane (LDU), which two liftarms it joins
// and through which of their holes (counted from the meeting hole for the
// beams, from A's end for the brace).
struct BraceJoint
{
    QPointF at;
    Member first;
    int firstHole;
    Member second;
    int secondHole;
    const Pin *pin;
};

struct BraceStep
{
    enum class Adds { BeamA, BeamB, LongPin, Brace, Bent };
    Adds adds;
    std::vector<BracePart> parts;
};

struct BraceBuild
{
    BraceTriangle triangle;
    // Through, the parts are those of the triangle inside; the drawing and
    // the sheet show the asked angle, beside it, B's near side dashed.
    Side side = Side::Inside;
    std::array<Member, 3> layers; // top to bottom
    // The three holes, in the plane (LDU): the meeting hole, A's hole p and
    // B's hole q.
    QPointF meeting;
    QPointF onA;
    QPointF onB;
    std::array<BraceJoint, 3> joints; // the meeting hole, A's hole p, B's hole q
    bool spacer = false; // the middle layer round the long pin is filled
    std::vector<BraceStep> steps; // in building order
    // A bent liftarm's build: the part, its corner at the meeting point,
    // arm A along +x and arm B at the triangle's angle; no joints, one step.
    const BentLiftarm *bent = nullptr;
    int corner = 0;

    Kind kind() const { return bent ? Kind::Bent : Kind::Brace; }
    double askedDegrees() const { return sideAngle(triangle.angleDegrees, side); }
    int layerOf(Member member) const;
    std::vector<BracePart> parts() const; // every step's, in order
};

// The colours: beams grey and red, the brace yellow, the spacer dark grey,
// the pins as made (the 2-long black, the 3-long blue), a bent liftarm grey.
namespace BraceColour {
constexpr int beamA = LDrawColour::base;
constexpr int beamB = LDrawColour::height;
constexpr int brace = LDrawColour::hypotenuse;
constexpr int spacer = LDrawColour::spacer;
constexpr int shortPin = LDrawColour::pin;
constexpr int longPin = LDrawColour::longPin;
constexpr int bent = LDrawColour::base;
} // namespace BraceColour

// The build of a triangle: the first layer order that fits, of A and B
// side by side with B in the middle, then with A in the middle, then the
// brace in the middle (which always fits).
BraceBuild braceBuild(const BraceTriangle &triangle, Side side = Side::Inside);
BraceBuild braceBuild(const BraceCandidate &candidate); // a bent one's too

// A bent liftarm laid with the corner's meeting point at the origin, arm A
// along +x and arm B toward +z, turned over where that needs it.
BraceBuild bentBuild(const BentLiftarm &bent, int corner, Side side = Side::Inside);

// Where a point of a bent build's part (in the part's frame), and its hole
// index, lie in the plane (LDU).
QPointF bentPlanePoint(const BraceBuild &build, const QPointF &own);
QPointF bentHoleAt(const BraceBuild &build, int index);

// The plane's direction of a member's holes, from its first (unit vector).
QPointF memberDirection(const BraceBuild &build, Member member);
// Where hole index of a liftarm member lies in the plane (LDU).
QPointF holeAt(const BraceBuild &build, Member member, int index);
const Liftarm &liftarmOf(const BraceBuild &build, Member member);

// Shortest distance from a point to a segment (any units).
double distanceToSegment(const QPointF &point, const QPointF &from, const QPointF &to);

// The letter the drawing and the sheets label a member with, and its words.
QString memberLabel(Member member);

} // namespace Trigonix::Brace
