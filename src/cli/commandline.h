// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/brace/bracefront.h"
#include "core/finder/anglefinder.h"
#include "core/input/result.h"
#include "core/ldraw/ldrawtext.h"
#include "core/models/partslisting.h"
#include "core/triangles/trianglesearch.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace Trigonix::Cli {

// The command line's words (help, messages), in a translation context of
// their own; listings and files are never translated.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(Trigonix::Cli::CommandLine)
};

using ListingFormat = Trigonix::ListingFormat;

// What one invocation asks for, checked as far as the arguments alone allow;
// whether the row to draw exists is known only after the search.
struct Command
{
    enum class Action { List, Draw, ShowHelp, ShowVersion };

    Action action = Action::List;
    SearchOptions search;
    // With --angle the listing is the angle finder's front instead, and
    // the switches say which kinds it may use.
    bool findAngle = false;
    AngleQuery angleQuery;
    // With --brace the listing is the brace front instead.
    bool findBrace = false;
    Brace::BraceQuery braceQuery;
    // The angle of --angle or --brace as a slope RISE:RUN as typed; empty
    // when given in degrees.
    QString slope;
    ListingFormat format = ListingFormat::Text;
    int row = 0; // the row (candidate) to draw, counted from 1 in the listed order
    QString outputFile; // may be empty when listing the parts
    bool parts = false; // list the drawn row's parts, in format
    double scale = 1; // pixels per LDU
    bool force = false; // replace a read-only output file
    LDrawLayout ldrawLayout = LDrawLayout::SingleFile; // of an .ldr file
    QString helpText;
};

// arguments: as QCoreApplication::arguments() gives them, program name first.
// Refused with the reason, in the command line's words, when they ask for
// nothing that can be done.
Result<Command> parseCommandLine(const QStringList &arguments);

} // namespace Trigonix::Cli
