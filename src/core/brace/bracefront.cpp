// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/brace/bracefront.h"

#include "core/brace/bentliftarms.h"
#include "core/brace/liftarms.h"
#include "core/geometry/units.h"
#include "core/input/fieldlimits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace Trigonix::Brace {

namespace {

using Units::pi;

// The table split by size: sizes[i] holds the triangles of the i-th liftarm
// length, sorted by angle, then as preferred on a tie.
struct SizedTable
{
    int holes;
    std::vector<BraceTriangle> triangles;
};

// Built once, on the first call, and then shared. The tables keep the order of liftarms(), and
// findBraces() relies on that order rising, since it stops at the first size too long.
const std::vector<SizedTable> &sizedTables()
{
    static const std::vector<SizedTable> tables = [] {
        std::vector<SizedTable> result;
        for (const Liftarm &arm : liftarms()) {
            if (arm.holes < smallestMaxLiftarm)
                continue;
            SizedTable table { arm.holes, {} };
            for (const BraceTriangle &t : braceTriangles()) {
                if (t.size() == arm.holes)
                    table.triangles.push_back(t);
            }
            std::sort(table.triangles.begin(), table.triangles.end(),
                [](const BraceTriangle &a, const BraceTriangle &b) {
                    // Angles are compared exactly here, without errorTieDegrees: a tolerance is
                    // not transitive and would give std::sort an invalid order.
                    if (a.angleDegrees != b.angleDegrees)
                        return a.angleDegrees < b.angleDegrees;
                    return preferredOnTie(a, b);
                });
            result.push_back(std::move(table));
        }
        return result;
    }();
    return tables;
}

// The closest triangle of one size, preferred on a tie, and its distance.
// The run of triangles within the tie of the closest lies around where the
// target would be inserted.
std::pair<const BraceTriangle *, double> closest(
    const std::vector<BraceTriangle> &sorted, double target)
{
    if (sorted.empty())
        return { nullptr, std::numeric_limits<double>::infinity() };
    // The first triangle at or above the target, so the closest is either this one or the one
    // before it. With angles 60, 90 and 120 and a target of 100, at is 120 (20 away) and the one
    // before is 90 (10 away), so best is 10.
    const auto at = std::lower_bound(sorted.begin(), sorted.end(), target,
        [](const BraceTriangle &t, double degrees) { return t.angleDegrees < degrees; });
    double best = std::numeric_limits<double>::infinity();
    if (at != sorted.end())
        best = std::fabs(at->angleDegrees - target);
    if (at != sorted.begin())
        best = std::min(best, std::fabs((at - 1)->angleDegrees - target));

    const BraceTriangle *chosen = nullptr;
    auto consider = [&](const BraceTriangle &t) {
        // Distances only grow going away from the target, so the first triangle outside the tie
        // ends the walk in that direction.
        if (std::fabs(t.angleDegrees - target) > best + errorTieDegrees)
            return false;
        if (!chosen || preferredOnTie(t, *chosen))
            chosen = &t;
        return true;
    };
    // Upwards from at, then downwards from the one before it, so no triangle is considered twice.
    // Both walks are needed, as the tie can reach to either side of the target.
    for (auto it = at; it != sorted.end() && consider(*it); ++it) { }
    for (auto it = at; it != sorted.begin() && consider(*(it - 1)); --it) { }
    return { chosen, best };
}

} // namespace

bool isValidBraceAngle(double degrees)
{
    return fits(Limits::braceAngle, degrees);
}

bool isValidMaxLiftarm(int holes)
{
    return fits(maxLiftarmField, holes);
}

double braceAngleDegrees(int p, int q, int c)
{
    // Widened to long long before multiplying, so the squares cannot overflow an int. For 3, 4, 5
    // this gives 9 + 16 - 25 = 0, a right angle.
    const long long numerator = 1LL * p * p + 1LL * q * q - 1LL * c * c;
    const long long denominator = 2LL * p * q;
    if (numerator == 0)
        return 90;
    // The cosine is tested against 1/2 in whole numbers, as acos could miss 60 by a rounding. For
    // 1, 1, 1 the numerator is 1 and the denominator 2; for 3, 5, 7 they are -15 and 30, which
    // gives 120 below.
    if (2 * numerator == denominator)
        return 60;
    if (2 * numerator == -denominator)
        return 120;
    // Both exact in a double, so equal fractions give equal angles.
    return std::acos(double(numerator) / double(denominator)) * (180 / pi);
}

int BraceTriangle::size() const
{
    return std::max({ beamAHoles, beamBHoles, braceHoles });
}

int BraceTriangle::holes() const
{
    return beamAHoles + beamBHoles + braceHoles;
}

const std::vector<BraceTriangle> &braceTriangles()
{
    static const std::vector<BraceTriangle> all = [] {
        std::vector<BraceTriangle> result;
        const int longest = longestSpan();
        for (int p = 1; p <= longest; ++p) {
            for (int q = 1; q <= longest; ++q) {
                for (int c = 1; c <= longest; ++c) {
                    // Strictly: three holes in a line hold nothing.
                    if (c >= p + q || p >= q + c || q >= p + c)
                        continue;
                    // Both of a mirrored pair go in, 3, 4, 5 as well as 4, 3, 5; preferredOnTie()
                    // chooses between them later.
                    result.push_back({ p, q, c, braceAngleDegrees(p, q, c), holesForSpan(p),
                        holesForSpan(q), holesForSpan(c) });
                }
            }
        }
        return result;
    }();
    return all;
}

bool preferredOnTie(const BraceTriangle &a, const BraceTriangle &b)
{
    // Compared from left to right, the first difference deciding. As p, q and c come last, two
    // different triangles never compare equal, so the choice does not depend on the order they are
    // met in.
    return std::make_tuple(a.holes(), a.p + a.q + a.c, a.p, a.q, a.c)
        < std::make_tuple(b.holes(), b.p + b.q + b.c, b.p, b.q, b.c);
}

QString sideName(Side side)
{
    return side == Side::Through ? QStringLiteral("through") : QStringLiteral("inside");
}

QString kindName(Kind kind)
{
    return kind == Kind::Bent ? QStringLiteral("bent") : QStringLiteral("brace");
}

int BraceCandidate::size() const
{
    return bent ? bent->size() : triangle.size();
}

double sideAngle(double triangleDegrees, Side side)
{
    // Its own inverse on either side: 130 through gives a triangle of 50, and 50 through gives 130
    // back. findBraces() uses it in both directions.
    return side == Side::Through ? 180 - triangleDegrees : triangleDegrees;
}

Check checkBraceQuery(const BraceQuery &query)
{
    // The angle is checked first, so a query wrong in both fields is refused for its angle.
    if (!isValidBraceAngle(query.targetDegrees))
        return Check::refused(
            numberRefusal(QString::number(query.targetDegrees), Limits::braceAngle));
    if (!isValidMaxLiftarm(query.maxLiftarm))
        return Check::refused(numberRefusal(QString::number(query.maxLiftarm), maxLiftarmField));
    return Check::passed();
}

Result<std::vector<BraceCandidate>> findBraces(const BraceQuery &query)
{
    if (const Check valid = checkBraceQuery(query); !valid.ok())
        return Result<std::vector<BraceCandidate>>::refused(valid.reason());
    std::vector<BraceCandidate> front;
    double smallerBest = std::numeric_limits<double>::infinity();
    for (const SizedTable &table : sizedTables()) {
        if (table.holes > query.maxLiftarm)
            break;
        // Through, the triangle holds the angle beside the asked one.
        auto [triangle, distance] = closest(table.triangles, query.targetDegrees);
        Side side = Side::Inside;
        const auto [through, throughDistance] =
            closest(table.triangles, sideAngle(query.targetDegrees, Side::Through));
        // Through wins when there is no inside triangle, when it is closer by more than the tie,
        // or when it ties with a preferred triangle. For a target of 90 both sides find the same
        // triangle, which is not preferred to itself, so inside stays.
        if (through
            && (!triangle || throughDistance < distance - errorTieDegrees
                || (throughDistance <= distance + errorTieDegrees
                    && preferredOnTie(*through, *triangle)))) {
            triangle = through;
            distance = throughDistance;
            side = Side::Through;
        }
        // Larger sizes must be closer by more than the tie to be listed: distances of 4, 4 and 1.5
        // list the first and third. The first size with a triangle gets in because smallerBest
        // starts at infinity.
        if (!triangle || !(distance < smallerBest - errorTieDegrees))
            continue;
        smallerBest = distance;
        const double angle = sideAngle(triangle->angleDegrees, side);
        // Negative when the brace falls short: for a target of 127, triangle 3, 5, 4 holds about
        // 53.13, through gives 126.87, and the error is about -0.13.
        double error = angle - query.targetDegrees;
        // Within the tie, the angle is the one asked: a slope's or 180 less
        // an exact angle's rounding is no error.
        if (std::fabs(error) <= errorTieDegrees)
            error = 0;
        front.push_back({ *triangle, side, angle, error });
    }
    return front;
}

Result<std::vector<BraceCandidate>> findBraceList(const BraceQuery &query)
{
    // Run first because it checks the query, so the bent liftarms are searched only for a valid
    // one.
    const Result<std::vector<BraceCandidate>> braces = findBraces(query);
    if (!braces.ok())
        return braces;
    std::vector<BraceCandidate> list = findBentLiftarms(query);
    list.insert(list.end(), braces.value().begin(), braces.value().end());
    return list;
}

} // namespace Trigonix::Brace
