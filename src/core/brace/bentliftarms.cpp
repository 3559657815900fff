// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/brace/bentliftarms.h"

#include "core/brace/bracefront.h"
#include "core/geometry/units.h"

#include <algorithm>
#include <cmath>

namespace Trigonix::Brace {

namespace {

using Units::pi;

// A straight run of holes, pitch apart, from (x, z) along (dx, dz) pitches.
void addRun(std::vector<BentHole> &holes, double x, double z, double dx, double dz, int count)
{
    for (int i = 0; i < count; ++i)
        holes.push_back({ x + dx * i, z + dz * i, false });
}

std::vector<BentHole> withAxleEnds(std::vector<BentHole> holes, bool first, bool last)
{
    holes.front().axle = first;
    holes.back().axle = last;
    return holes;
}

LDrawPart bentPart(const char *number, const char *name, std::size_t holes)
{
    return { QLatin1String(number), QLatin1String(name), LDrawPart::Kind::Liftarm, int(holes) };
}

// An arm of `straight` holes along z from the origin, bent 53.13 degrees
// (a 3-4-5 triangle's) at its last hole into `bent` holes in all.
BentLiftarm bent53(const char *part, const char *name, int straight, int bent)
{
    std::vector<BentHole> holes;
    addRun(holes, 0, 0, 0, 20, straight);
    addRun(holes, 16, 20.0 * (straight - 1) + 12, 16, 12, bent - 1);
    const int corner = straight - 1;
    return { bentPart(part, name, holes.size()), withAxleEnds(holes, true, true),
        { { corner, 0, corner, int(holes.size()) - 1 } }, {}, {} };
}

} // namespace

QPointF BentLiftarm::holeAt(int index) const
{
    const BentHole &hole = holes[std::size_t(index)];
    return { hole.x, hole.z };
}

int BentLiftarm::size() const
{
    // The runs between the corners' holes: where the body turns.
    std::vector<int> turns { 0, int(holes.size()) - 1 };
    for (const BentCorner &corner : corners) {
        turns.push_back(corner.aCorner);
        turns.push_back(corner.bCorner);
    }
    std::sort(turns.begin(), turns.end());
    int longest = 1;
    for (std::size_t i = 1; i < turns.size(); ++i)
        longest = std::max(longest, armHoles(turns[i - 1], turns[i]));
    return longest;
}

const std::vector<BentLiftarm> &bentLiftarms()
{
    static const std::vector<BentLiftarm> all = [] {
        std::vector<BentLiftarm> result;
        {
            // 2 x 4, bent 90: four holes along z, the corner's neighbour
            // along x.
            std::vector<BentHole> holes;
            addRun(holes, 0, 0, 0, 20, 4);
            addRun(holes, 20, 60, 20, 0, 1);
            result.push_back(
                { bentPart("32140", "Technic Beam  2 x  4 Liftarm Bent 90", holes.size()),
                    withAxleEnds(holes, true, false), { { 3, 0, 3, 4 } }, {}, {} });
        }
        result.push_back(bent53("32348", "Technic Beam  4 x  4 Liftarm Bent 53.13", 4, 4));
        {
            // 3 x 5, bent 90, round holes only.
            std::vector<BentHole> holes;
            addRun(holes, 0, 0, 0, 20, 5);
            addRun(holes, 20, 80, 20, 0, 2);
            result.push_back({ bentPart("32526", "Technic Beam  3 x  5 Bent 90", holes.size()),
                holes, { { 4, 0, 4, 6 } }, {}, {} });
        }
        result.push_back(bent53("6629", "Technic Beam  4 x  6 Liftarm Bent 53.13", 6, 4));
        result.push_back(bent53("32271", "Technic Beam  3 x  7 Liftarm Bent 53.13", 7, 3));
        {
            // 3 x 3.8 x 7, bent 45 twice: seven holes along z ending 40
            // before the x axis, a middle run at 45 degrees with a slot and
            // no round hole of its own, three holes along x from 40. Its
            // ends' lines meet square at the origin, beside the part.
            std::vector<BentHole> holes;
            addRun(holes, 0, -160, 0, 20, 7);
            addRun(holes, 40, 0, 20, 0, 3);
            const double s = 10 * std::sqrt(2.0); // 20 along the middle run
            result.push_back(
                { bentPart(
                      "32009", "Technic Beam  3 x  3.8 x  7 Liftarm Bent 45 Double", holes.size()),
                    withAxleEnds(holes, true, true), { { 6, 0, 7, 9 }, { 6, 0, 6, 7 } },
                    QPointF(s, s - 40), QPointF(40 - s, -s) });
        }
        return result;
    }();
    return all;
}

const BentLiftarm *bentLiftarm(const QString &part)
{
    for (const BentLiftarm &bent : bentLiftarms()) {
        if (bent.number() == part)
            return &bent;
    }
    return nullptr;
}

QPointF cornerDirection(const BentLiftarm &bent, int cornerHole, int endHole)
{
    const QPointF d = bent.holeAt(endHole) - bent.holeAt(cornerHole);
    return d / std::hypot(d.x(), d.y());
}

QPointF cornerVertex(const BentLiftarm &bent, const BentCorner &corner)
{
    const QPointF a = bent.holeAt(corner.aCorner);
    const QPointF b = bent.holeAt(corner.bCorner);
    if (corner.aCorner == corner.bCorner)
        return a;
    // Where A's line meets B's: a + s da = b + t db.
    const QPointF da = cornerDirection(bent, corner.aCorner, corner.aEnd);
    const QPointF db = cornerDirection(bent, corner.bCorner, corner.bEnd);
    const double cross = da.x() * db.y() - da.y() * db.x();
    const QPointF ab = b - a;
    const double s = (ab.x() * db.y() - ab.y() * db.x()) / cross;
    return a + da * s;
}

double cornerDegrees(const BentLiftarm &bent, const BentCorner &corner)
{
    // From the holes' offsets, not the unit vectors: whole and exact.
    const QPointF a = bent.holeAt(corner.aEnd) - bent.holeAt(corner.aCorner);
    const QPointF b = bent.holeAt(corner.bEnd) - bent.holeAt(corner.bCorner);
    const double dot = QPointF::dotProduct(a, b);
    if (dot == 0)
        return 90;
    return std::atan2(std::fabs(a.x() * b.y() - a.y() * b.x()), dot) * (180 / pi);
}

std::vector<BraceCandidate> findBentLiftarms(const BraceQuery &query)
{
    std::vector<BraceCandidate> found;
    if (!isValidBraceAngle(query.targetDegrees) || !isValidMaxLiftarm(query.maxLiftarm))
        return found;
    for (const BentLiftarm &bent : bentLiftarms()) {
        if (bent.size() > query.maxLiftarm)
            continue;
        BraceCandidate best;
        double bestDistance = 0;
        for (int corner = 0; corner < int(bent.corners.size()); ++corner) {
            const double degrees = cornerDegrees(bent, bent.corners[std::size_t(corner)]);
            for (Side side : { Side::Inside, Side::Through }) {
                const double angle = sideAngle(degrees, side);
                const double distance = std::fabs(angle - query.targetDegrees);
                if (distance > bentTolerance + errorTieDegrees)
                    continue;
                // Strictly closer: a square corner is inside, not also through.
                if (best.bent && !(distance < bestDistance - errorTieDegrees))
                    continue;
                best = {};
                best.triangle.angleDegrees = degrees;
                best.side = side;
                best.angleDegrees = angle;
                best.errorDegrees = angle - query.targetDegrees;
                if (std::fabs(best.errorDegrees) <= errorTieDegrees)
                    best.errorDegrees = 0;
                best.kind = Kind::Bent;
                best.bent = &bent;
                best.corner = corner;
                bestDistance = distance;
            }
        }
        if (best.bent)
            found.push_back(best);
    }
    std::stable_sort(
        found.begin(), found.end(), [](const BraceCandidate &a, const BraceCandidate &b) {
            if (a.bent->size() != b.bent->size())
                return a.bent->size() < b.bent->size();
            const double ea = std::fabs(a.errorDegrees);
            const double eb = std::fabs(b.errorDegrees);
            if (std::fabs(ea - eb) > errorTieDegrees)
                return ea < eb;
            return a.bent->holes.size() < b.bent->holes.size();
        });
    return found;
}

} // namespace Trigonix::Brace
