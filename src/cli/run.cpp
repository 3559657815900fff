// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/run.h"

#include "cli/commandline.h"
#include "cli/listing.h"
#include "cli/output.h"
#include "core/fileformats/drawingfile.h"
#include "core/l10n/localencoding.h"
#include "core/models/bracemodel.h"
#include "core/models/partslisting.h"
#include "core/models/trianglemodel.h"
#include "core/pictures/bracepicture.h"
#include "core/triangles/searchsize.h"
#include "core/triangles/shownrow.h"
#include "core/version.h"

#include <QTextStream>

#include <functional>

namespace Trigonix::Cli {

namespace {

int reject(QTextStream &err, const QString &message)
{
    err << "trigonix-cli: " << message << '\n';
    err.flush();
    return exitRejected;
}

// Everything written has reached the stream, or the message says why not.
int finishOutput(Output &out, QTextStream &err, const QString &what)
{
    if (out.flush())
        return 0;
    return reject(err,
        CommandLine::tr("cannot write %1 to standard output: %2").arg(what, out.errorString()));
}

// A triangle's or a brace's parts list on standard output, the same bytes
// in every locale.
template<typename Lines>
Check listParts(const Lines &lines, ListingFormat format, Output &out)
{
    QString text;
    QTextStream stream(&text);
    writePartsList(stream, lines, format);
    stream.flush();
    out.write(text.toUtf8());
    return out.flush() ? Check::passed() : Check::refused(out.errorString());
}

// The drawn row's or brace's file and its parts list. The list goes out
// while the new file waits beside the old one, which it replaces only once
// the list is written: a command refused for either replaces nothing.
int writeDrawing(const Command &command, QTextStream &err,
    const std::function<Check(const SaveOptions &)> &writeFile,
    const std::function<Check()> &writeParts)
{
    Check parts = Check::passed();
    const auto refusedParts = [&] {
        return reject(err,
            CommandLine::tr("cannot write %1 to standard output: %2")
                .arg(CommandLine::tr("the parts list"), parts.reason()));
    };
    if (command.outputFile.isEmpty()) {
        parts = command.parts ? writeParts() : Check::passed();
        return parts.ok() ? 0 : refusedParts();
    }
    // The owner's "do not change" holds for root too, unless forced.
    if (!command.force && isReadOnlyFile(command.outputFile)) {
        return reject(err,
            CommandLine::tr("cannot write \"%1\": it is read-only; --force replaces it")
                .arg(command.outputFile));
    }
    SaveOptions options;
    options.replaceReadOnly = command.force;
    if (command.parts) {
        options.beforeReplacing = [&] {
            parts = writeParts();
            return parts;
        };
    }
    const Check written = writeFile(options);
    if (!parts.ok())
        return refusedParts();
    if (!written.ok())
        return reject(err,
            CommandLine::tr("cannot write \"%1\": %2").arg(command.outputFile, written.reason()));
    return 0;
}

// Draws the row into the output file, if one is given, and lists its parts
// if asked.
int draw(const Command &command, const ShownRow &row, Output &out, QTextStream &err)
{
    return writeDrawing(
        command, err,
        [&](const SaveOptions &options) {
            return writeDrawingFile(
                command.outputFile, row, command.scale, options, command.ldrawLayout);
        },
        [&] { return listParts(partsList(triangleModel(row.triangle())), command.format, out); });
}

// --draw N beyond the end of a front.
int noSuchCandidate(QTextStream &err, int row, std::size_t candidates)
{
    return reject(err,
        CommandLine::tr("--draw: there is no candidate %1; the front has %n candidate(s)", nullptr,
            int(candidates))
            .arg(row));
}

// A slope is read as its angle: both, before the listing.
void noteSlope(const Command &command, double degrees, QTextStream &err)
{
    if (command.slope.isEmpty())
        return;
    err << "trigonix-cli: " << slopeNote({ degrees, command.slope }, shownNumber(degrees)) << '\n';
    err.flush();
}

int findAngle(const Command &command, Output &out, QTextStream &err)
{
    const AngleQuery &query = command.angleQuery;
    noteSlope(command, query.targetDegrees, err);
    if (command.action == Command::Action::List && (!query.maxLength || !query.maxHeight)) {
        // The first search is on bricks, the last on a beam if any is.
        const std::vector<SearchOptions> searches = allowedSearches(query);
        const SearchOptions &first = searches.front();
        const QString range = query.studless
            ? CommandLine::tr("searching up to %1 holes long and %2 bricks high (studless: %3 "
                              "holes); --max-length and --max-height search further")
                  .arg(*first.maxLength)
                  .arg(*first.maxHeight)
                  .arg(*searches.back().maxHeight)
            : CommandLine::tr("searching up to %1 holes long and %2 bricks high; --max-length "
                              "and --max-height search further")
                  .arg(*first.maxLength)
                  .arg(*first.maxHeight);
        err << "trigonix-cli: " << range << '\n';
        err.flush();
    }
    const std::vector<AngleCandidate> candidates = Trigonix::findAngle(query);
    if (command.action == Command::Action::List) {
        writeCandidates(out, candidates, command.format);
        return finishOutput(out, err, CommandLine::tr("the candidates"));
    }
    if (command.row > int(candidates.size()))
        return noSuchCandidate(err, command.row, candidates.size());
    const AngleCandidate &candidate = candidates[std::size_t(command.row - 1)];
    return draw(command, shownCandidate(candidate), out, err);
}

// The bent liftarms and the brace front, or one of them drawn, exported or
// its parts listed.
int findBrace(const Command &command, Output &out, QTextStream &err)
{
    noteSlope(command, command.braceQuery.targetDegrees, err);
    const Result<std::vector<Brace::BraceCandidate>> found =
        Brace::findBraceList(command.braceQuery);
    if (!found.ok())
        return reject(err, found.reason());
    const std::vector<Brace::BraceCandidate> &candidates = found.value();
    if (command.action == Command::Action::List) {
        writeBraces(out, candidates, command.format);
        return finishOutput(out, err, CommandLine::tr("the candidates"));
    }
    if (command.row > int(candidates.size()))
        return noSuchCandidate(err, command.row, candidates.size());
    const Brace::BraceBuild build = Brace::braceBuild(candidates[std::size_t(command.row - 1)]);
    return writeDrawing(
        command, err,
        [&](const SaveOptions &options) {
            return Brace::writeBraceFile(
                command.outputFile, build, command.scale, options, command.ldrawLayout);
        },
        [&] { return listParts(Brace::braceParts(build), command.format, out); });
}

} // namespace

int run(const QStringList &arguments, Output &out, QTextStream &err)
{
    const Result<Command> parsed = parseCommandLine(arguments);
    if (!parsed.ok())
        return reject(err, parsed.reason());
    const Command &command = parsed.value();

    if (command.findAngle)
        return findAngle(command, out, err);
    if (command.findBrace)
        return findBrace(command, out, err);

    switch (command.action) {
    case Command::Action::ShowHelp:
        out.write(toLocalText(command.helpText));
        return finishOutput(out, err, CommandLine::tr("the help"));
    case Command::Action::ShowVersion:
        // The same version and build as the window's About box.
        out.write(QByteArray("trigonix-cli ") + version + ", build r"
            + QByteArray::number(buildNumber) + '\n');
        return finishOutput(out, err, CommandLine::tr("the version"));
    case Command::Action::List:
    case Command::Action::Draw:
        break;
    }

    // The engine's limits, in its words.
    if (const Check allowed = searchAllowed(command.search); !allowed.ok())
        return reject(err, allowed.reason());
    if (command.action == Command::Action::List) {
        writeListing(out, findTriangles(command.search), command.format);
        return finishOutput(out, err, CommandLine::tr("the listing"));
    }

    const std::vector<TriangleRow> rows = findTriangles(command.search);
    if (command.row > int(rows.size())) {
        return reject(err,
            CommandLine::tr(
                "--draw: there is no row %1; the listing has %n row(s)", nullptr, int(rows.size()))
                .arg(command.row));
    }
    return draw(command, shownRow(rows[command.row - 1], command.search.studless), out, err);
}

} // namespace Trigonix::Cli
