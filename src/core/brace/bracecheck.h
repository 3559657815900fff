// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a placed brace holds, worked out from the parts alone: where each
// liftarm's holes and body and each pin's shaft lie once placed, not how
// the build chose them. A brace holds when its three liftarms are joined
// pairwise by one pin each, at three holes not in a line; every pin passes
// through the full depth of holes of the parts it joins and through no
// body; no two parts overlap; and the three holes lie p, q and c holes
// apart with the listed angle between the beams.

#include "core/brace/bracebuild.h"

#include <QStringList>

#include <vector>

namespace Trigonix::Brace {

constexpr double holeTolerance = 0.01; // LDU, a pin's axis from a hole's centre

// Every fault found, in words; empty when the brace holds.
QStringList braceFaults(const std::vector<BracePart> &parts, const BraceTriangle &triangle);

} // namespace Trigonix::Brace
