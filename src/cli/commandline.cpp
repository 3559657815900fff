#include "cli/commandline.h"

#include "core/files/drawingfile.h"

#include <QCommandLineParser>

#include <cmath>

namespace Trigonix::Cli {

namespace {

constexpr int largestMaximum = 9999; // the window's fields take four digits

// Unlike the window's fields, which read anything unparsable as 0, the
// command line says what it could not use.
QString wholeNumberError(const QString &option, const QString &text, int &value)
{
    bool digitsOnly = !text.isEmpty();
    for (const QChar c : text)
        digitsOnly = digitsOnly && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    bool ok = false;
    value = digitsOnly ? text.toInt(&ok) : 0;
    if (ok && value >= 1 && value <= largestMaximum)
        return {};
    return CommandLine::tr("--%1: expected a whole number from 1 to %2, not \"%3\"")
        .arg(option)
        .arg(largestMaximum)
        .arg(text);
}

QString angleError(const QString &text, double &degrees)
{
    bool ok = false;
    degrees = text.toDouble(&ok);
    if (ok && isValidTargetAngle(degrees))
        return {};
    return CommandLine::tr("--angle: expected an angle above 0 and below 90 degrees, not \"%1\"")
        .arg(text);
}

QString braceAngleError(const QString &text, double &degrees)
{
    bool ok = false;
    degrees = text.toDouble(&ok);
    if (ok && Brace::isValidBraceAngle(degrees))
        return {};
    return CommandLine::tr("--brace: expected an angle above 0 and below 180 degrees, not \"%1\"")
        .arg(text);
}

QString positiveNumberError(const QString &option, const QString &text, double &value)
{
    bool ok = false;
    value = text.toDouble(&ok);
    if (ok && std::isfinite(value) && value > 0)
        return {};
    return CommandLine::tr("--%1: expected a number above 0, not \"%2\"").arg(option, text);
}

} // namespace

Command parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Lists the right-angle triangles that LEGO Technic bricks can build hole to hole,\n"
        "sorted by angle, as the Trigonix window does, and draws one of them from bricks."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();

    const QCommandLineOption angle(QStringLiteral("angle"),
        CommandLine::tr("List the triangles that come closest to DEG degrees for their size "
                       "instead: each is as close as no shorter one. The switches below say "
                       "which kinds of build may be used; with no maxima, up to %1 holes by %2 "
                       "bricks.")
            .arg(defaultFinderLength)
            .arg(defaultFinderHeight),
        QStringLiteral("DEG"));
    const QCommandLineOption anyKind(QStringLiteral("any-kind"),
        CommandLine::tr("With --angle: allow half offsets and studless builds at once."));
    const QCommandLineOption maxLength(QStringLiteral("max-length"),
        CommandLine::tr("Longest horizontal leg in holes, 1 to %1 (default %2, with --half-offsets "
                       "%3).")
            .arg(largestMaximum)
            .arg(defaultMaxLength(false))
            .arg(defaultMaxLength(true)),
        QStringLiteral("N"));
    const QCommandLineOption maxHeight(QStringLiteral("max-height"),
        CommandLine::tr("Tallest vertical leg in bricks, or in holes with --studless, 1 to %1 "
                       "(default %2, studless %3). With --angle always in bricks: a studless "
                       "beam may stand as high.")
            .arg(largestMaximum)
            .arg(defaultMaxHeight(false))
            .arg(defaultMaxHeight(true)),
        QStringLiteral("N"));
    const QCommandLineOption halfOffsets(QStringLiteral("half-offsets"),
        CommandLine::tr("Let the length and the hypotenuse end on half a hole."));
    const QCommandLineOption multiples(QStringLiteral("multiples"),
        CommandLine::tr("Also list triangles whose angle is already listed."));
    const QCommandLineOption studless(QStringLiteral("studless"),
        CommandLine::tr("Build the vertical leg from an upright brick, counted in holes."));
    const QCommandLineOption tolerance(QStringLiteral("tolerance"),
        CommandLine::tr("Also accept a hypotenuse that lies less than PERCENT of a hole diameter "
                       "above a legal hole distance."),
        QStringLiteral("PERCENT"));
    const QCommandLineOption format(QStringLiteral("format"),
        CommandLine::tr("Listing format: text, csv or json (default text)."),
        QStringLiteral("FORMAT"), QStringLiteral("text"));
    const QCommandLineOption draw(QStringLiteral("draw"),
        CommandLine::tr("Draw row ROW of the listing (counted from 1; with --angle or --brace, "
                       "that candidate) into the file given by -o instead of listing."),
        QStringLiteral("ROW"));
    const QCommandLineOption parts(QStringLiteral("parts"),
        CommandLine::tr("With --draw ROW: list the parts of that row's LDraw model (number, name, "
                       "colour, count) in the listing format; -o is then optional."));
    const QCommandLineOption output({ QStringLiteral("o"), QStringLiteral("output") },
        CommandLine::tr("File for the drawing; its suffix chooses the format: %1.")
            .arg(drawingSuffixes().join(QLatin1String(", "))),
        QStringLiteral("FILE"));
    const QCommandLineOption scale(QStringLiteral("scale"),
        CommandLine::tr("Pixels per LDU of the drawing (default 1)."), QStringLiteral("K"));
    const QCommandLineOption brace(QStringLiteral("brace"),
        CommandLine::tr("List the braces of liftarms that come closest to DEG degrees between "
                       "two beams instead: for each size, the closest of that size or smaller, "
                       "where it is closer than every smaller one."),
        QStringLiteral("DEG"));
    const QCommandLineOption maxLiftarm(QStringLiteral("max-liftarm"),
        CommandLine::tr("With --brace: the longest liftarm in holes, %1 to %2 (default %3).")
            .arg(Brace::smallestMaxLiftarm)
            .arg(Brace::largestMaxLiftarm)
            .arg(Brace::defaultMaxLiftarm),
        QStringLiteral("N"));
    const QList<QCommandLineOption> options = { angle, anyKind, maxLength, maxHeight, halfOffsets,
        multiples, studless, tolerance, brace, maxLiftarm, format, draw, parts, output, scale };
    parser.addOptions(options);

    Command command;
    if (!parser.parse(arguments)) {
        command.error = parser.errorText();
        return command;
    }
    // Only one value of an option is used; the others would be dropped
    // without a word (two -o, two files asked for, one written).
    for (const QCommandLineOption &option : options) {
        if (!option.valueName().isEmpty() && parser.values(option).size() > 1) {
            const QString name = option.names().constFirst();
            command.error = CommandLine::tr("%1%2 is given %3 times; give it once")
                                .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"),
                                    name)
                                .arg(parser.values(option).size());
            return command;
        }
    }
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        command.action = Command::Action::ShowHelp;
        command.helpText = parser.helpText();
        return command;
    }
    if (parser.isSet(versionOption)) {
        command.action = Command::Action::ShowVersion;
        return command;
    }
    if (!parser.positionalArguments().isEmpty()) {
        command.error = CommandLine::tr("unexpected argument \"%1\"")
                            .arg(parser.positionalArguments().constFirst());
        return command;
    }

    if (parser.isSet(brace)) {
        command.findBrace = true;
        command.error = braceAngleError(parser.value(brace), command.braceQuery.targetDegrees);
        if (!command.error.isEmpty())
            return command;
        for (const QCommandLineOption &option : { angle, anyKind, maxLength, maxHeight,
                 halfOffsets, multiples, studless, tolerance }) {
            if (parser.isSet(option)) {
                command.error = CommandLine::tr("--%1 does not apply to --brace")
                                    .arg(option.names().constFirst());
                return command;
            }
        }
        if (parser.isSet(maxLiftarm)) {
            const QString text = parser.value(maxLiftarm);
            bool ok = false;
            const int holes = text.toInt(&ok);
            if (!ok || !Brace::isValidMaxLiftarm(holes)) {
                command.error =
                    CommandLine::tr("--max-liftarm: expected a whole number from %1 to %2, not "
                                   "\"%3\"")
                        .arg(Brace::smallestMaxLiftarm)
                        .arg(Brace::largestMaxLiftarm)
                        .arg(text);
                return command;
            }
            command.braceQuery.maxLiftarm = holes;
        }
    } else if (parser.isSet(maxLiftarm)) {
        command.error = CommandLine::tr("--max-liftarm needs --brace DEG");
        return command;
    }

    SearchOptions &search = command.search;
    search.halfOffsets = parser.isSet(halfOffsets);
    search.multiples = parser.isSet(multiples);
    search.studless = parser.isSet(studless);
    // Leaves an absent maximum absent; false, with the error set, on a bad one.
    const auto readMaximum = [&](const QCommandLineOption &option, std::optional<int> &maximum) {
        if (!parser.isSet(option))
            return true;
        int value;
        command.error = wholeNumberError(option.names().constFirst(), parser.value(option), value);
        if (!command.error.isEmpty())
            return false;
        maximum = value;
        return true;
    };
    if (!readMaximum(maxLength, search.maxLength) || !readMaximum(maxHeight, search.maxHeight))
        return command;
    if (parser.isSet(tolerance)) {
        search.tolerance = true;
        command.error = positiveNumberError(
            tolerance.names().constFirst(), parser.value(tolerance), search.tolerancePercent);
        if (!command.error.isEmpty())
            return command;
    }

    if (parser.isSet(angle)) {
        command.findAngle = true;
        AngleQuery &query = command.angleQuery;
        command.error = angleError(parser.value(angle), query.targetDegrees);
        if (!command.error.isEmpty())
            return command;
        query.maxLength = search.maxLength;
        query.maxHeight = search.maxHeight;
        query.halfOffsets = search.halfOffsets || parser.isSet(anyKind);
        query.studless = search.studless || parser.isSet(anyKind);
        query.tolerance = search.tolerance;
        query.tolerancePercent = search.tolerancePercent;
        query.multiples = search.multiples;
    } else if (parser.isSet(anyKind)) {
        command.error = CommandLine::tr("--any-kind needs --angle DEG");
        return command;
    }

    const QString formatName = parser.value(format);
    if (formatName == QLatin1String("text")) {
        command.format = ListingFormat::Text;
    } else if (formatName == QLatin1String("csv")) {
        command.format = ListingFormat::Csv;
    } else if (formatName == QLatin1String("json")) {
        command.format = ListingFormat::Json;
    } else {
        command.error =
            CommandLine::tr("--format: expected text, csv or json, not \"%1\"").arg(formatName);
        return command;
    }

    // -o and --scale only make sense for a drawing; ignoring them would let a
    // user wait for a file that never comes.
    if (!parser.isSet(draw)) {
        if (parser.isSet(parts))
            command.error = CommandLine::tr("--parts needs --draw ROW");
        else if (parser.isSet(output))
            command.error = CommandLine::tr("-o needs --draw ROW");
        else if (parser.isSet(scale))
            command.error = CommandLine::tr("--scale needs --draw ROW");
        return command;
    }
    command.action = Command::Action::Draw;
    const QString rowText = parser.value(draw);
    bool rowOk = false;
    command.row = rowText.toInt(&rowOk);
    if (!rowOk || command.row < 1) {
        command.error =
            CommandLine::tr("--draw: expected a %1 number from 1, not \"%2\"")
                .arg(command.findAngle || command.findBrace ? CommandLine::tr("candidate")
                                                            : CommandLine::tr("row"),
                    rowText);
        return command;
    }
    command.parts = parser.isSet(parts);
    if (!parser.isSet(output)) {
        if (!command.parts)
            command.error = CommandLine::tr("--draw needs -o FILE or --parts");
        else if (parser.isSet(scale))
            command.error = CommandLine::tr("--scale needs -o FILE");
        return command;
    }
    command.outputFile = parser.value(output);
    if (!drawingFormatFor(command.outputFile)) {
        command.error = CommandLine::tr("-o: cannot tell the format of \"%1\"; use a file name "
                                       "ending in %2")
                            .arg(command.outputFile, drawingSuffixes().join(QLatin1String(" or ")));
        return command;
    }
    if (parser.isSet(scale)) {
        command.error =
            positiveNumberError(scale.names().constFirst(), parser.value(scale), command.scale);
    }
    return command;
}

} // namespace Trigonix::Cli
