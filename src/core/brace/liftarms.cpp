// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/brace/liftarms.h"

#include "core/input/searchtext.h"

#include <algorithm>

namespace Trigonix::Brace {

namespace {

// For an odd length the first hole lies half the whole span below the middle: five holes give -20
// * 4 / 2 = -40, and holeZ(4) then ends at +40. The even branch centres a length of 2 only (-10
// and +10), the one even length in the table.
constexpr double centredFirstHole(int holes)
{
    return holes % 2 == 1 ? -pitch * (holes - 1) / 2.0 : -pitch / 2.0;
}

Liftarm liftarm(int holes, const char *part, const char *name)
{
    return { holes, centredFirstHole(holes),
        { QLatin1String(part), QLatin1String(name), LDrawPart::Kind::Liftarm, holes } };
}

} // namespace

const std::array<Liftarm, 9> &liftarms()
{
    // The names keep the library's padding of one-digit lengths.
    static const std::array<Liftarm, 9> all = {
        liftarm(1, "18654", "Technic Beam  1"),
        liftarm(2, "43857", "Technic Beam  2"),
        liftarm(3, "32523", "Technic Beam  3"),
        liftarm(5, "32316", "Technic Beam  5"),
        liftarm(7, "32524", "Technic Beam  7"),
        liftarm(9, "40490", "Technic Beam  9"),
        liftarm(11, "32525", "Technic Beam 11"),
        liftarm(13, "41239", "Technic Beam 13"),
        liftarm(15, "32278", "Technic Beam 15"),
    };
    return all;
}

Result<const Liftarm *> liftarmWithHoles(int holes)
{
    for (const Liftarm &arm : liftarms()) {
        if (arm.holes == holes)
            return &arm;
    }
    return Result<const Liftarm *>::refused(
        Search::tr("no liftarm of %n hole(s) is made", nullptr, holes));
}

// The table runs from short to long, so the first arm that reaches is the shortest. A distance of
// 3 would need 4 holes, which the table lacks, so it gets the 5-hole arm. Distances below 1 are
// turned away first, as the 1-hole arm would otherwise match 0.
const Liftarm *shortestLiftarmSpanning(int distance)
{
    if (distance < 1)
        return nullptr;
    for (const Liftarm &arm : liftarms()) {
        if (arm.holes - 1 >= distance)
            return &arm;
    }
    return nullptr;
}

// Relies on the table's order, as spacer() does at its other end.
int longestLiftarm()
{
    return liftarms().back().holes;
}

int longestSpan()
{
    return longestLiftarm() - 1;
}

int holesForSpan(int distance)
{
    const Liftarm *arm = shortestLiftarmSpanning(distance);
    return arm ? arm->holes : 0;
}

const Liftarm &spacer()
{
    return liftarms().front();
}

const Pin &shortPin()
{
    static const Pin pin { &Trigonix::pin(2), 2 };
    return pin;
}

const Pin &longPin()
{
    static const Pin pin { &Trigonix::pin(3), 3 };
    return pin;
}

} // namespace Trigonix::Brace
