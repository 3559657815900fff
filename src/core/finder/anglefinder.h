// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The builder's first question, "which triangle gives me this angle?", as a
// query over every list the window can show: the triangles worth choosing
// between, closest to the angle for their size.

#include "core/triangles/trianglesearch.h"

#include <optional>
#include <vector>

namespace Trigonix {

// The space searched when a maximum is not given: what fits a model.
constexpr int defaultFinderLength = 60; // holes
constexpr int defaultFinderHeight = 40; // bricks

struct AngleQuery
{
    double targetDegrees = 0; // above 0, below 90
    std::optional<int> maxLength; // holes
    // Bricks. A studless build may stand as high: its upright beam gets the
    // whole holes that fit, at most Limits::largestMaximum.
    std::optional<int> maxHeight;
    // What may be used; whole holes on stacked bricks always may.
    bool halfOffsets = false;
    bool studless = false;
    bool tolerance = false;
    double tolerancePercent = 0;
    // Never changes the answer: a repeated angle always belongs to a longer
    // copy of a triangle that is listed. Taken so that the query reads like
    // the window's switches.
    bool multiples = false;
};

bool isValidTargetAngle(double degrees);

struct ShownRow;

struct AngleCandidate
{
    TriangleRow row; // as the table lists it
    // The switches it needs, and the smallest maxima whose list holds it;
    // with a tolerance, about the smallest that lists it (a short number).
    SearchOptions options;
    // Used turned a quarter: the height leg lies along the base line, and
    // the angle is the row's other acute angle, as the table would show it
    // for the triangle with its legs swapped. Turned, it fits the query's
    // maxima as it stands: its height leg no longer than the largest
    // length, its length leg no higher than the largest height.
    bool turned = false;
    double angleDegrees = 0;
    double errorDegrees = 0; // signed: angle less the target
    // How far the hypotenuse lies above a legal hole distance, as the
    // readout shows it; 0 unless the candidate needs the tolerance.
    double deviationMicrometres = 0;
};

// The builds a candidate's switches ask for, in the order they are named:
// studless, half offsets, or whole holes where it needs neither; then
// tolerance if it needs one.
enum class BuildKind { Studless, HalfOffsets, WholeHoles, Tolerance };
std::vector<BuildKind> buildKinds(const SearchOptions &options);

// Those builds as listings name them, in one word: whole-holes,
// half-offsets, studless or studless+half-offsets, then +tolerance.
QString kindName(const SearchOptions &options);

// The searches whose lists the query chooses from, fewest switches first;
// a triangle listed by several counts as needing the first of them.
std::vector<SearchOptions> allowedSearches(const AngleQuery &query);

// The Pareto front of angle error against size (the hypotenuse in holes):
// a candidate is left out only if another is no longer and no further from
// the angle, and strictly better in one of the two. Sorted by size, then by
// error. Empty for a target that is not above 0 and below 90 degrees.
std::vector<AngleCandidate> findAngle(const AngleQuery &query);

// Whether two candidates stand as the same triangle, built by different
// kinds (a stack of 1 2/3 bricks and an upright beam of 2 holes are both
// 40 LDU high): the same legs in LDU, the same way up.
bool sameGeometry(const AngleCandidate &a, const AngleCandidate &b);

// The candidate's row as the table shows it, turned when the candidate is:
// what its drawing, model, sheet and parts list are made from.
ShownRow shownCandidate(const AngleCandidate &candidate);

} // namespace Trigonix
