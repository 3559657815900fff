// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Braces: beam A and beam B meet at a pin (the meeting hole); a third
// liftarm, the brace, is pinned to A's hole p places from the meeting hole
// and to B's hole q places from it, its own pins c holes apart. Whole holes
// only, so the angle at the meeting hole is fixed by the three distances:
// cos(angle) = (p^2 + q^2 - c^2) / (2pq).
//
// A brace holds the asked angle from one of two sides: inside it, both beams
// ending at the meeting hole; or through, beam B carried on through the
// meeting hole and the brace in the angle beside the asked one (180 less
// it), between A and B's far side. Either way B's liftarm holds the meeting
// hole and the q holes beyond it, so a side takes the same liftarms.
//
// For a target angle the builder gets a Pareto front of closeness against
// size (the longest of the three liftarms, in holes): for each size, the
// triangle closest to the angle among all of that size or smaller, listed
// only where it is strictly closer than every smaller size's.

#include "core/input/numberreader.h"

#include <QString>

#include <vector>

namespace Trigonix::Brace {

constexpr int smallestMaxLiftarm = 2;
constexpr int defaultMaxLiftarm = 15;
constexpr int largestMaxLiftarm = 15;
constexpr WholeField maxLiftarmField { smallestMaxLiftarm, largestMaxLiftarm };

// Errors closer than this count as equal (degrees): far below any real
// difference between two triangles on the hole grid, far above rounding.
constexpr double errorTieDegrees = 1e-9;

bool isValidBraceAngle(double degrees); // Limits::braceAngle: strictly between 0 and 180
bool isValidMaxLiftarm(int holes); // 2 ... 15

// The angle at the meeting hole in degrees; exactly 60, 90 or 120 where the
// cosine is 1/2, 0 or -1/2, the only whole-degree angles with a rational
// cosine that three whole distances give. p, q, c must form a triangle.
double braceAngleDegrees(int p, int q, int c);

struct BraceTriangle
{
    int p = 0; // holes from the meeting hole along beam A
    int q = 0; // along beam B
    int c = 0; // between the brace's pins
    double angleDegrees = 0;
    int beamAHoles = 0; // the shortest liftarm spanning each distance
    int beamBHoles = 0;
    int braceHoles = 0;

    int size() const; // the longest liftarm, holes
    int holes() const; // all three liftarms' holes
};

// Every triangle the liftarms can build (p, q, c from 1 to the longest span,
// not in a line), as a table the front is taken from.
const std::vector<BraceTriangle> &braceTriangles();

// Which of two triangles equally close to the target is listed: fewest
// holes in all, then the smallest p + q + c, then the smallest p, q and c in
// that order (so of a mirrored pair, p <= q).
bool preferredOnTie(const BraceTriangle &a, const BraceTriangle &b);

enum class Side { Inside, Through };

// "inside" or "through", as listings write it.
QString sideName(Side side);

// The angle between the beams as asked, of a triangle built on a side.
double sideAngle(double triangleDegrees, Side side);

// What holds the angle: a brace of three liftarms, or one bent liftarm
// (core/brace/bentliftarms.h) that needs none.
enum class Kind { Brace, Bent };

// "brace" or "bent", as listings write it.
QString kindName(Kind kind);

struct BentLiftarm;

struct BraceQuery
{
    double targetDegrees = 0; // above 0, below 180
    int maxLiftarm = defaultMaxLiftarm; // holes, 2 ... 15
};

struct BraceCandidate
{
    BraceTriangle triangle;
    Side side = Side::Inside;
    double angleDegrees = 0; // between the beams as asked: sideAngle() of the triangle's
    double errorDegrees = 0; // signed: the angle less the target; exactly 0 when equal
    Kind kind = Kind::Brace;
    // A bent liftarm's part and which of its corners; its triangle holds
    // only the corner's angle between the arms (angleDegrees).
    const BentLiftarm *bent = nullptr;
    int corner = 0;

    int size() const; // the longest liftarm, or the bent one's longest run, holes
};

// Why a query cannot be searched (an angle or a longest liftarm out of
// range), in the words the fields refuse it with.
Check checkBraceQuery(const BraceQuery &query);

// The front over both sides, smallest size first; of a size, the closer
// side, on a tie the triangle preferredOnTie(), then inside; refused for a
// query checkBraceQuery() refuses.
Result<std::vector<BraceCandidate>> findBraces(const BraceQuery &query);

// What the listings offer: the bent liftarms that give the angle
// (findBentLiftarms()), above the front of braces.
Result<std::vector<BraceCandidate>> findBraceList(const BraceQuery &query);

} // namespace Trigonix::Brace
