#pragma once

#include "core/search/trianglesearch.h"

namespace Trigonix {

// About how many triangles pass the hypotenuse test in a search, repeated
// angles included: what the search holds in memory at once. Only the
// tolerance test can pass that many: a remainder below the threshold is
// about as likely as the threshold's share of the pitch. The exact test
// passes under a million even at the largest fields and counts as 0 here.
double estimatedPassingTriangles(const SearchOptions &options);

} // namespace Trigonix
