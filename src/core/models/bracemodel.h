// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A brace's LDraw model and its parts list.

#include "core/brace/bracebuild.h"
#include "core/ldraw/ldrawtext.h"
#include "core/models/partslisting.h"

#include <QString>

#include <vector>

namespace Trigonix::Brace {

// "p 3, q 4, c 5 holes, 90 degrees": the brace in a line, its angle
// between the beams as the listings write numbers; "..., through" for the
// side through the meeting hole.
QString braceTitle(const BraceTriangle &triangle, Side side = Side::Inside);

// A bent liftarm in a line: "32348, 53.1301 degrees", "..., through" where
// the asked angle is beside the one between its arms.
QString bentTitle(const BraceBuild &build);

// A build's line, a brace's or a bent liftarm's, and the stem its files are
// offered under ("brace_3_4_5", "bent_32348_through").
QString buildTitle(const BraceBuild &build);
QString buildFileStem(const BraceBuild &build);

// The .ldr text named fileName: a header with p, q, c and the angle, then
// the parts, one building step each; as one model or with each liftarm a
// submodel. A bent liftarm's names its part and angle.
QString braceLDraw(
    const BraceBuild &build, const QString &fileName, LDrawLayout layout = LDrawLayout::SingleFile);

// The parts to gather, pins and spacer included: one line per part and
// colour, in the order the building first needs them.
std::vector<PartsListLine> braceParts(const BraceBuild &build);

} // namespace Trigonix::Brace
