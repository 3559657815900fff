// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/brace/bracecheck.h"

#include "core/geometry/matrix3.h"
#include "core/geometry/units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace Trigonix::Brace {

namespace {

using Units::pi;
constexpr double eps = 1e-6; // LDU: what counts as touching, not overlapping

QPointF plan(const Vec3 &v)
{
    return { v.x, v.z };
}

QString nameOf(const BracePart &part)
{
    const QString label = memberLabel(part.member);
    const QString number = part.number();
    return label.isEmpty() ? number : QStringLiteral("%1 (%2)").arg(label, number);
}

// A part as the check sees it: its span across the layers and, in the
// plane, its holes and body (a liftarm) or its axis (a pin).
struct Solid
{
    const BracePart *part;
    double top, bottom; // y
    bool square; // holes or axis along y
    std::vector<QPointF> holes;
    QPointF from, to; // the body's middle line; a pin's axis point twice
    double radius; // of the body round that line, or the pin's
};

Solid solidOf(const BracePart &part)
{
    Solid solid { &part, 0, 0, false, {}, {}, {}, 0 };
    if (part.liftarm) {
        const Liftarm &arm = *part.liftarm;
        const Vec3 up = part.point({ 0, -layerThickness / 2.0, 0 });
        const Vec3 down = part.point({ 0, layerThickness / 2.0, 0 });
        solid.top = std::min(up.y, down.y);
        solid.bottom = std::max(up.y, down.y);
        solid.square = std::fabs(std::fabs(up.y - down.y) - layerThickness) < eps;
        for (int i = 0; i < arm.holes; ++i)
            solid.holes.push_back(plan(part.point({ 0, 0, arm.holeZ(i) })));
        solid.from = solid.holes.front();
        solid.to = solid.holes.back();
        solid.radius = bodyWidth / 2;
    } else {
        const double half = part.pin->length() / 2;
        const Vec3 a = part.point({ -half, 0, 0 });
        const Vec3 b = part.point({ half, 0, 0 });
        solid.top = std::min(a.y, b.y);
        solid.bottom = std::max(a.y, b.y);
        solid.square = std::fabs(std::fabs(a.y - b.y) - part.pin->length()) < eps;
        solid.from = solid.to = plan(part.point({ 0, 0, 0 }));
        solid.radius = pinDiameter / 2;
    }
    return solid;
}

double overlap(const Solid &a, const Solid &b)
{
    return std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
}

double segmentDistance(const QPointF &a, const QPointF &b, const QPointF &c, const QPointF &d)
{
    const double d1 = cross(b - a, c - a), d2 = cross(b - a, d - a);
    const double d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return 0;
    return std::min({ distanceToSegment(a, c, d), distanceToSegment(b, c, d),
        distanceToSegment(c, a, b), distanceToSegment(d, a, b) });
}

double length(const QPointF &v)
{
    return std::hypot(v.x(), v.y());
}

// Where each pin goes, by the two liftarms it joins.
using Joins = std::map<std::pair<Member, Member>, std::vector<QPointF>>;

// Every part as a solid; a fault for each that does not lie square.
std::vector<Solid> solidsOf(const std::vector<BracePart> &parts, QStringList &faults)
{
    std::vector<Solid> solids;
    for (const BracePart &part : parts) {
        solids.push_back(solidOf(part));
        if (!solids.back().square) {
            faults << QStringLiteral("%1 does not lie square to the pins' axis").arg(nameOf(part));
        }
    }
    return solids;
}

// What a pin passes: holes of the parts it joins, clear of the rest; where
// it joins two liftarms, it is added to `joins`.
void checkPin(const Solid &pin, const std::vector<Solid> &solids, QStringList &faults, Joins &joins)
{
    std::vector<Member> through;
    bool topHeld = false, bottomHeld = false;
    for (const Solid &arm : solids) {
        if (!arm.part->liftarm || overlap(pin, arm) <= eps)
            continue;
        double nearest = 1e300;
        for (const QPointF &hole : arm.holes)
            nearest = std::min(nearest, length(hole - pin.from));
        if (nearest <= holeTolerance) {
            if (pin.top > arm.top + eps || pin.bottom < arm.bottom - eps) {
                faults << QStringLiteral("pin %1 fills only part of the hole in %2")
                              .arg(nameOf(*pin.part), nameOf(*arm.part));
            }
            topHeld = topHeld || (pin.top >= arm.top - eps && pin.top < arm.bottom);
            bottomHeld = bottomHeld || (pin.bottom <= arm.bottom + eps && pin.bottom > arm.top);
            if (arm.part->member != Member::Spacer)
                through.push_back(arm.part->member);
        } else if (distanceToSegment(pin.from, arm.from, arm.to) < pinClearance - eps) {
            faults << QStringLiteral("pin %1 passes through the body of %2")
                          .arg(nameOf(*pin.part), nameOf(*arm.part));
        }
    }
    if (!topHeld || !bottomHeld)
        faults << QStringLiteral("pin %1 sticks out of the parts it joins").arg(nameOf(*pin.part));
    if (through.size() != 2 || through[0] == through[1]) {
        faults << QStringLiteral("pin %1 joins %2 liftarms, not two")
                      .arg(nameOf(*pin.part))
                      .arg(through.size());
        return;
    }
    std::sort(through.begin(), through.end());
    joins[{ through[0], through[1] }].push_back(pin.from);
}

// No two solids in one layer overlap (a pin in its hole excepted).
void checkOverlaps(const std::vector<Solid> &solids, QStringList &faults)
{
    for (std::size_t i = 0; i < solids.size(); ++i) {
        for (std::size_t j = i + 1; j < solids.size(); ++j) {
            const Solid &a = solids[i];
            const Solid &b = solids[j];
            if (overlap(a, b) <= eps || (a.part->pin != nullptr) != (b.part->pin != nullptr))
                continue;
            if (segmentDistance(a.from, a.to, b.from, b.to) < a.radius + b.radius - eps)
                faults << QStringLiteral("%1 overlaps %2").arg(nameOf(*a.part), nameOf(*b.part));
        }
    }
}

// The three holes, where one pin joins each pair of the three liftarms:
// the meeting hole (A and B), A's hole p (A and the brace), B's hole q.
std::optional<std::array<QPointF, 3>> triangleHoles(const Joins &joins, QStringList &faults)
{
    const std::pair<Member, Member> pairs[] = { { Member::BeamA, Member::BeamB },
        { Member::BeamA, Member::Brace }, { Member::BeamB, Member::Brace } };
    std::array<QPointF, 3> at;
    bool whole = true;
    for (int k = 0; k < 3; ++k) {
        const auto found = joins.find(pairs[k]);
        const int count = found == joins.end() ? 0 : int(found->second.size());
        if (count != 1) {
            faults << QStringLiteral("%1 and %2 are joined by %3 pins, not one")
                          .arg(memberLabel(pairs[k].first), memberLabel(pairs[k].second))
                          .arg(count);
            whole = false;
            continue;
        }
        at[std::size_t(k)] = found->second.front();
    }
    if (!whole)
        return std::nullopt;
    return at;
}

// The triangle the holes make: its sides p, q and c holes long, not in a
// line, with the listed angle between the beams.
void checkTriangle(
    const std::array<QPointF, 3> &at, const BraceTriangle &triangle, QStringList &faults)
{
    const QPointF &meeting = at[0], &onA = at[1], &onB = at[2];
    const struct
    {
        const char *what;
        double measured;
        int holes;
    } sides[] = { { "p", length(onA - meeting), triangle.p },
        { "q", length(onB - meeting), triangle.q }, { "c", length(onB - onA), triangle.c } };
    for (const auto &side : sides) {
        if (std::fabs(side.measured - double(pitch) * side.holes) > holeTolerance) {
            faults << QStringLiteral("%1 measures %2 LDU, not %3 holes")
                          .arg(QLatin1String(side.what))
                          .arg(side.measured, 0, 'f', 4)
                          .arg(side.holes);
        }
    }
    if (std::fabs(cross(onA - meeting, onB - meeting)) < 1)
        faults << QStringLiteral("the three pins lie in a line");
    const QPointF a = onA - meeting, b = onB - meeting;
    const double angle = std::atan2(std::fabs(cross(a, b)), QPointF::dotProduct(a, b)) * 180 / pi;
    if (std::fabs(angle - triangle.angleDegrees) > 1e-6)
        faults << QStringLiteral("the angle is %1 degrees, not %2")
                      .arg(angle, 0, 'g', 10)
                      .arg(triangle.angleDegrees, 0, 'g', 10);
}

} // namespace

QStringList braceFaults(const std::vector<BracePart> &parts, const BraceTriangle &triangle)
{
    QStringList faults;
    const std::vector<Solid> solids = solidsOf(parts, faults);
    Joins joins;
    for (const Solid &solid : solids) {
        if (solid.part->pin)
            checkPin(solid, solids, faults, joins);
    }
    checkOverlaps(solids, faults);
    if (const auto holes = triangleHoles(joins, faults))
        checkTriangle(*holes, triangle, faults);
    return faults;
}

} // namespace Trigonix::Brace
