// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/input/result.h"
#include "core/triangles/trianglesearch.h"

#include <QString>

namespace Trigonix {

// About how many triangles pass the hypotenuse test in a search, repeated
// angles included: what the search holds in memory at once. Only the
// tolerance test can pass that many: a remainder below the threshold is
// about as likely as the threshold's share of the pitch. The exact test
// passes under a million even at the largest fields and counts as 0 here.
double estimatedPassingTriangles(const SearchOptions &options);

// A found row costs the search 16 bytes, a table row about 450 bytes and
// 4 us. The exact test lists under a million rows even at the largest
// fields; a large tolerance there would pass hundreds of millions, more than
// memory holds, so such a search is not run at all.
constexpr double maxPassingTriangles = 2'000'000;

// The smallest tolerance, in LDU, that the search can tell from a smaller
// one: a hypotenuse is at least 16 LDU long, so its remainder is a whole
// number of steps of 2^-48 LDU, the spacing of doubles there. Every
// tolerance up to one step passes the same triangles, those with no
// remainder at all.
constexpr double smallestToleranceStep = 0x1p-48;

// Whether a search with these options is run, or why not: a tolerance too
// small to matter, or more triangles than memory holds.
Check searchAllowed(const SearchOptions &options);

// The field that leaves a search nothing to try, whatever the others say:
// a maximum that reads as less than one length or one height, or, with the
// tolerance on, a tolerance that reads as no percentage above 0. The length
// is named first; None when every field leaves something. (A positive
// tolerance too small to pass anything is refused by searchAllowed.)
enum class EmptyingInput { None, MaxLength, MaxHeight, Tolerance };
EmptyingInput inputLeavingNothing(const SearchOptions &options);

} // namespace Trigonix
