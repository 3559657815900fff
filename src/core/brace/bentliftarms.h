// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Ready-made angles: the bent thick liftarms. Where one gives the angle a
// builder asks, it is a single part and needs no brace. Each part's holes
// lie where the parts library puts them (a test reads them back from the
// part files), in its own frame: the holes' axes along y, the plane x and z.
//
// A part gives an angle at each of its corners: between two of its straight
// runs of holes, where their lines meet (the bend hole, or for the double
// bend's two ends a point beside the part). Like a brace it gives it from
// either side: between its arms (inside), or between one arm and the other
// carried on through the corner (through, 180 less it).

#include "core/ldraw/ldrawparts.h"

#include <QPointF>
#include <QString>

#include <vector>

namespace Trigonix::Brace {

struct BraceQuery;
struct BraceCandidate;

// The closest a bent liftarm's angle must come to the asked one, degrees.
constexpr double bentTolerance = 1;

struct BentHole
{
    double x; // LDU, in the part's frame
    double z;
    bool axle; // a cross hole: it takes an axle, not a round pin
};

// Two straight runs of holes: arm A from hole aCorner to hole aEnd, arm B
// from bCorner to bEnd (indices into the part's holes).
struct BentCorner
{
    int aCorner;
    int aEnd;
    int bCorner;
    int bEnd;
};

struct BentLiftarm
{
    LDrawPart ldraw; // its number and name as the library gives them
    std::vector<BentHole> holes; // from one end to the other along the body
    std::vector<BentCorner> corners; // each angle it gives, once
    // An elongated hole between two centres (the double bend's middle), or
    // none where both are equal.
    QPointF slotFrom;
    QPointF slotTo;

    QString number() const { return ldraw.number; }
    QString name() const { return ldraw.name; }
    QString fileName() const { return ldraw.fileName(); }
    QPointF holeAt(int index) const;
    // Its longest straight run, in holes: its size as a brace's longest
    // liftarm is a brace's.
    int size() const;
    int armHoles(int from, int to) const { return (to > from ? to - from : from - to) + 1; }
};

// Every bent liftarm the program offers, smallest first.
const std::vector<BentLiftarm> &bentLiftarms();
const BentLiftarm *bentLiftarm(const QString &part);

// Where a corner's lines meet, in the part's frame, and each arm's way from
// there (unit vectors).
QPointF cornerVertex(const BentLiftarm &bent, const BentCorner &corner);
QPointF cornerDirection(const BentLiftarm &bent, int cornerHole, int endHole);

// The angle between a corner's arms, degrees; exactly 90 where they are
// square.
double cornerDegrees(const BentLiftarm &bent, const BentCorner &corner);

// Each bent liftarm within bentTolerance of the asked angle, on its closest
// corner and side (inside on a tie), no larger than the query's largest
// liftarm: by size, then the closest, then the fewest holes.
std::vector<BraceCandidate> findBentLiftarms(const BraceQuery &query);

} // namespace Trigonix::Brace
