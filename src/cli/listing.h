// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/commandline.h"
#include "core/brace/bracefront.h"
#include "core/finder/anglefinder.h"
#include "core/triangles/trianglesearch.h"

#include <vector>

namespace Trigonix::Cli {

class Output;

// Writes the rows with the texts the table shows; a search can list a
// million of them, so they are formatted in blocks on all cores. Stops at
// the first failed write (out says why).
void writeListing(Output &out, const std::vector<TriangleRow> &rows, ListingFormat format);

// The angle finder's candidates, in the columns length, height, hypotenuse
// (as the table shows them), angle, angle_error, kind, turned and
// deviation_um.
void writeCandidates(
    Output &out, const std::vector<AngleCandidate> &candidates, ListingFormat format);

// The brace front, in the columns p, q, c, angle, angle_error (degrees, as
// the table writes numbers), size (holes), beam_a, beam_b, brace (LDraw
// part numbers), pins (such as 2x2780+6558), spacer (whether a 1-hole
// liftarm fills the middle layer round the long pin), side (inside or
// through) and kind (brace or bent). Through, angle is the angle between the
// beams as asked, and p, q, c the triangle of the angle beside it. A bent
// liftarm's row names the part in beam_a, its longest run in size, and
// leaves p, q, c, beam_b, brace, pins and spacer empty (null in JSON).
void writeBraces(
    Output &out, const std::vector<Brace::BraceCandidate> &candidates, ListingFormat format);

} // namespace Trigonix::Cli
