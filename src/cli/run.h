// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QTextStream;

namespace Trigonix::Cli {

class Output;

constexpr int exitRejected = 2;

// One invocation, from the arguments (program name first) to the listing on
// out or the drawing in its file. Returns the exit status: 0, or
// exitRejected with a message on err: arguments rejected (nothing written),
// or a write to out failed (what was written may be cut off).
int run(const QStringList &arguments, Output &out, QTextStream &err);

} // namespace Trigonix::Cli
