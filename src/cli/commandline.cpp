// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commandline.h"

#include "core/fileformats/drawingfile.h"
#include "core/input/fieldlimits.h"

#include <QCommandLineParser>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

namespace Trigonix::Cli {

namespace {

// The command line reads every number with the point only: scripts never
// change with the locale.
constexpr auto separators = DecimalSeparators::Point;

// Reads an option's value into the command it fills. A refusal is in words
// that follow the option's name: "--max-length: expected ...".
using ValueReader = Check (*)(const QString &value, Command &command);

// When an option is read: the kind of listing first, then what depends on
// it. Within a stage, in the order of the help.
enum class Stage { Brace, Search, Finder, Listing, Drawing };

// Every option, in the order of the help.
enum class OptionId {
    // The values run from 0 without gaps: optionRules() casts a counter to them and ruleOf() uses
    // them as an index, so giving an enumerator a number of its own would break both. Moving one
    // changes the help and the reading order within its stage.
    Angle,
    AnyKind,
    MaxLength,
    MaxHeight,
    HalfOffsets,
    Multiples,
    Studless,
    Tolerance,
    Brace,
    MaxLiftarm,
    Format,
    Draw,
    Parts,
    Output,
    Scale,
    Force,
    // Has to come after Output: both are read in the Drawing stage in this order, and this
    // option's reader looks at the file name that Output's reader has stored.
    LDrawMpd,
};
// Taken from the last enumerator, here 16 + 1 = 17. An option appended after LDrawMpd has to be
// named here instead, or optionRules() would stop short of it and the parser would not know it.
constexpr int optionCount = int(OptionId::LDrawMpd) + 1;

// What the parser needs to recognise an option, together with what readOption() needs to check and
// apply it. A new option gets its enumerator and its case in optionRule(); parseCommandLine()
// picks it up from there.
struct OptionRule
{
    OptionId id;
    QCommandLineOption option;
    Stage stage;
    // A plain function pointer, so a lambda given here cannot capture anything; whatever it needs
    // from options read earlier it has to find in the Command.
    ValueReader read;
    // The default lets rules without a dependency leave this member out. readOption() follows
    // these links from rule to rule until one is empty, so they must not form a circle.
    std::optional<OptionId> needs = std::nullopt; // refused without it
};

// Writes the field on success and leaves it as it was on a refusal, whose reason goes back to the
// caller. The two types may differ: an int read here can fill an optional<int>.
template<typename T, typename Field>
Check store(const Result<T> &read, Field &field)
{
    if (read.ok())
        field = read.value();
    return read.check();
}

// A switch of the search, set by its presence.
template<bool SearchOptions::*flag>
Check switchOn(const QString &, Command &command)
{
    // The member is a template argument, so each instance is an ordinary function that fits
    // ValueReader. The value is ignored, as a switch has none.
    command.search.*flag = true;
    return Check::passed();
}

// The same range serves both maxima. The field is an optional, so a maximum that was not given
// stays distinct from one typed with the default's number.
template<std::optional<int> SearchOptions::*maximum>
Check readMaximum(const QString &value, Command &command)
{
    return store(readWhole(value, Limits::maximum), command.search.*maximum);
}

// An angle in degrees or as a slope RISE:RUN, and the slope as typed.
Check readTarget(const QString &value, const DecimalField &field, double &degrees, QString &slope)
{
    // The field sets the range of the angle and differs between callers: one for triangles, one
    // for braces. Degrees and slope are written together or, on a refusal, not at all.
    const Result<TypedAngle> read = readAngle(value, field, separators);
    if (read.ok()) {
        degrees = read.value().degrees;
        slope = read.value().slope;
    }
    return read.check();
}

// Goes by the first name an option was declared with, not by what the user typed: "draw" gives
// "--", while the output option, declared as "o" and then "output", is called -o in messages even
// when --output was typed.
QString dashes(const QCommandLineOption &option)
{
    return option.names().constFirst().size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
}

QString dashed(const QCommandLineOption &option)
{
    return dashes(option) + option.names().constFirst();
}

// One rule per option; the switch has a case for each.
OptionRule optionRule(OptionId id)
{
    // Shared by the two maxima, which differ in name, help and the member they fill. It captures
    // the id, which is fine because the lambda itself is not stored in the rule; the reader passed
    // in is.
    const auto maximum = [id](const QString &name, const QString &help, ValueReader read) {
        return OptionRule { id, QCommandLineOption(name, help, QStringLiteral("N")), Stage::Search,
            read };
    };
    // There is no default case, so that a compiler can warn about an enumerator without a rule.
    switch (id) {
    case OptionId::Angle:
        return { id,
            QCommandLineOption(QStringLiteral("angle"),
                CommandLine::tr(
                    "List the triangles that come closest to DEG degrees (or a slope "
                    "RISE:RUN, such as 3:4) for their size instead: each is as close as "
                    "no shorter one. The switches "
                    "below say which kinds of build may be used; with no maxima, up to "
                    "%1 holes by %2 bricks.")
                    .arg(defaultFinderLength)
                    .arg(defaultFinderHeight),
                QStringLiteral("DEG")),
            Stage::Finder, [](const QString &value, Command &command) {
                // Besides choosing the finder, the flag is looked at by --draw's reader for its
                // wording and at the end of parseCommandLine(), where the search switches are
                // carried over into the query.
                command.findAngle = true;
                return readTarget(
                    value, Limits::triangleAngle, command.angleQuery.targetDegrees, command.slope);
            } };
    case OptionId::AnyKind:
        return { id,
            QCommandLineOption(QStringLiteral("any-kind"),
                CommandLine::tr("With --angle: allow half offsets and studless builds at once.")),
            Stage::Finder,
            [](const QString &, Command &command) {
                // Written straight into the query rather than into command.search.
                // parseCommandLine() later combines these two with the search's own switches and
                // must not overwrite them.
                command.angleQuery.halfOffsets = command.angleQuery.studless = true;
                return Check::passed();
            },
            OptionId::Angle };
    case OptionId::MaxLength:
        return maximum(QStringLiteral("max-length"),
            CommandLine::tr("Longest horizontal leg in holes, 1 to %1 (default %2, with "
                            "--half-offsets %3).")
                .arg(Limits::largestMaximum)
                .arg(defaultMaxLength(false))
                .arg(defaultMaxLength(true)),
            readMaximum<&SearchOptions::maxLength>);
    case OptionId::MaxHeight:
        return maximum(QStringLiteral("max-height"),
            CommandLine::tr("Tallest vertical leg in bricks, or in holes with --studless, 1 to "
                            "%1 (default %2, studless %3). With --angle always in bricks: a "
                            "studless beam may stand as high.")
                .arg(Limits::largestMaximum)
                .arg(defaultMaxHeight(false))
                .arg(defaultMaxHeight(true)),
            readMaximum<&SearchOptions::maxHeight>);
    case OptionId::HalfOffsets:
        return { id,
            QCommandLineOption(QStringLiteral("half-offsets"),
                CommandLine::tr("Let the length and the hypotenuse end on half a hole.")),
            Stage::Search, switchOn<&SearchOptions::halfOffsets> };
    case OptionId::Multiples:
        return { id,
            QCommandLineOption(QStringLiteral("multiples"),
                CommandLine::tr("Also list triangles whose angle is already listed.")),
            Stage::Search, switchOn<&SearchOptions::multiples> };
    case OptionId::Studless:
        return { id,
            QCommandLineOption(QStringLiteral("studless"),
                CommandLine::tr("Build the vertical leg from an upright brick, counted in holes.")),
            Stage::Search, switchOn<&SearchOptions::studless> };
    case OptionId::Tolerance:
        return { id,
            QCommandLineOption(QStringLiteral("tolerance"),
                CommandLine::tr("Also accept a hypotenuse that lies less than PERCENT of a hole "
                                "diameter above a legal hole distance."),
                QStringLiteral("PERCENT")),
            Stage::Search, [](const QString &value, Command &command) {
                // One option sets two fields: that a tolerance applies, and how large it is. If
                // the number is refused, the whole command is refused, so the flag is not left
                // standing with a percentage nobody typed.
                command.search.tolerance = true;
                return store(readDecimal(value, Limits::positive, separators),
                    command.search.tolerancePercent);
            } };
    case OptionId::Brace:
        return { id,
            QCommandLineOption(QStringLiteral("brace"),
                CommandLine::tr(
                    "List the braces of liftarms that come closest to DEG degrees "
                    "(or a slope RISE:RUN) between two beams instead: for each size, the "
                    "closest of that size or smaller, where it is closer than every "
                    "smaller one; above them each bent liftarm that gives the angle "
                    "within 1 degree, a single part."),
                QStringLiteral("DEG")),
            Stage::Brace, [](const QString &value, Command &command) {
                command.findBrace = true;
                return readTarget(
                    value, Limits::braceAngle, command.braceQuery.targetDegrees, command.slope);
            } };
    case OptionId::MaxLiftarm:
        return { id,
            QCommandLineOption(QStringLiteral("max-liftarm"),
                CommandLine::tr(
                    "With --brace: the longest liftarm in holes, %1 to %2 (default %3).")
                    .arg(Brace::smallestMaxLiftarm)
                    .arg(Brace::largestMaxLiftarm)
                    .arg(Brace::defaultMaxLiftarm),
                QStringLiteral("N")),
            Stage::Brace,
            [](const QString &value, Command &command) {
                // No finder stage is needed for this one: it shares the Brace stage with --brace
                // and writes to another field of the same query, so it does not matter which of
                // the two is read first.
                return store(
                    readWhole(value, Brace::maxLiftarmField), command.braceQuery.maxLiftarm);
            },
            OptionId::Brace };
    case OptionId::Format:
        return { id,
            QCommandLineOption(QStringLiteral("format"),
                CommandLine::tr("Listing format: text, csv or json (default text)."),
                QStringLiteral("FORMAT"), QStringLiteral("text")),
            Stage::Listing, [](const QString &value, Command &command) {
                // Names are compared exactly, so "CSV" is refused. This reader runs when --format
                // was given; without it the format that Command starts with stands, and the "text"
                // declared above serves the parser and its help. A change of default has to keep
                // the two alike.
                const std::pair<const char *, ListingFormat> formats[] = {
                    { "text", ListingFormat::Text }, { "csv", ListingFormat::Csv },
                    { "json", ListingFormat::Json }
                };
                for (const auto &[name, format] : formats) {
                    if (value == QLatin1String(name)) {
                        command.format = format;
                        return Check::passed();
                    }
                }
                return Check::refused(
                    CommandLine::tr("expected text, csv or json, not \"%1\"").arg(value));
            } };
    case OptionId::Draw:
        return { id,
            QCommandLineOption(QStringLiteral("draw"),
                CommandLine::tr("Draw row ROW of the listing (counted from 1; with --angle or "
                                "--brace, that candidate) into the file given by -o instead of "
                                "listing."),
                QStringLiteral("ROW")),
            Stage::Drawing, [](const QString &value, Command &command) {
                command.action = Command::Action::Draw;
                // Zero, negative numbers and anything above INT_MAX are refused here. Whether the
                // listing has that many rows cannot be known yet, as no search has run.
                const Result<int> row = readWhole(value, WholeField { 1, INT_MAX });
                if (row.ok()) {
                    command.row = row.value();
                    return Check::passed();
                }
                // A row or a candidate: the number as the listing counts it.
                return Check::refused(
                    CommandLine::tr("expected a %1 number from 1, not \"%2\"")
                        .arg(command.findAngle || command.findBrace ? CommandLine::tr("candidate")
                                                                    : CommandLine::tr("row"),
                            value));
            } };
    case OptionId::Parts:
        return { id,
            QCommandLineOption(QStringLiteral("parts"),
                CommandLine::tr(
                    "With --draw ROW: list the parts of that row's LDraw model (number, "
                    "name, colour, count) in the listing format; -o is then optional.")),
            Stage::Drawing,
            [](const QString &, Command &command) {
                command.parts = true;
                return Check::passed();
            },
            OptionId::Draw };
    case OptionId::Output:
        return { id,
            QCommandLineOption({ QStringLiteral("o"), QStringLiteral("output") },
                CommandLine::tr("File for the drawing; its suffix chooses the format: %1.")
                    .arg(drawingSuffixes().join(QLatin1String(", "))),
                QStringLiteral("FILE")),
            Stage::Drawing,
            [](const QString &value, Command &command) {
                // Kept before the suffix is checked; a refusal ends the parsing, so a name without
                // a known format does not reach the caller. For the options read after it, a
                // stored name is one that has a format.
                command.outputFile = value;
                if (drawingFormatFor(value))
                    return Check::passed();
                return Check::refused(
                    CommandLine::tr("cannot tell the format of \"%1\"; use a file name ending "
                                    "in one of %2")
                        .arg(value, drawingSuffixes().join(QLatin1String(", "))));
            },
            OptionId::Draw };
    // -o and --scale only make sense for a drawing; ignoring them would
    // let a user wait for a file that never comes.
    case OptionId::Scale:
        return { id,
            QCommandLineOption(QStringLiteral("scale"),
                CommandLine::tr("Pixels per LDU of the drawing (default 1)."), QStringLiteral("K")),
            Stage::Drawing,
            [](const QString &value, Command &command) {
                return store(readDecimal(value, Limits::positive, separators), command.scale);
            },
            OptionId::Output };
    case OptionId::Force:
        return { id,
            QCommandLineOption(QStringLiteral("force"),
                CommandLine::tr("Replace the file given by -o even if it is read-only.")),
            Stage::Drawing,
            [](const QString &, Command &command) {
                command.force = true;
                return Check::passed();
            },
            OptionId::Output };
    case OptionId::LDrawMpd:
        return { id,
            QCommandLineOption(QStringLiteral("ldraw-mpd"),
                CommandLine::tr("With -o FILE.ldr: write a multi-part LDraw file, each side a "
                                "submodel.")),
            Stage::Drawing,
            [](const QString &, Command &command) {
                // The file name is in place by now: this option needs Output, which is read
                // earlier in the same stage. "plan.ldr" passes, while "plan.svg" has a format but
                // is refused, since it has no submodels to write.
                const DrawingFormat *format = drawingFormatFor(command.outputFile);
                if (!format || format->suffix != QLatin1String("ldr"))
                    return Check::refused(CommandLine::tr(
                        "only an LDraw model (.ldr) is written as a multi-part file"));
                command.ldrawLayout = LDrawLayout::MultiPart;
                return Check::passed();
            },
            OptionId::Output };
    }
    // Reached by no id from optionRules(), whose counter stays within the enumerators, each of
    // which returns from its case above. It also tells the compiler that no return value is
    // lacking here.
    Q_UNREACHABLE();
}

// The options in the order of the help, each at its id's place.
std::vector<OptionRule> optionRules()
{
    std::vector<OptionRule> rules;
    // The id doubles as the position in the vector, so rules have to be appended in this order
    // without skipping one; ruleOf() does no search and no check.
    for (int id = 0; id < optionCount; ++id)
        rules.push_back(optionRule(OptionId(id)));
    return rules;
}

// Each rule stands at its id's place (optionRules()).
const OptionRule &ruleOf(const std::vector<OptionRule> &rules, OptionId id)
{
    return rules[std::size_t(id)];
}

// One option given: what it needs, its value, and the rule it brings.
Check readOption(const OptionRule &rule, const std::vector<OptionRule> &rules,
    const QCommandLineParser &parser, Command &command)
{
    const auto given = [&parser](const OptionRule &other) { return parser.isSet(other.option); };
    // Refused without what it needs, named as far back as it is missing:
    // --scale needs -o, which needs --draw.
    const OptionRule *missing = nullptr;
    // The walk goes on after the first gap, so the last one found is named. "--scale 2" alone
    // passes -o and then --draw, both missing, and says that --scale needs --draw ROW; with
    // "--draw 3" present it stops at -o FILE. The user is thus told first what the rest depends
    // on.
    for (std::optional<OptionId> need = rule.needs; need; need = ruleOf(rules, *need).needs) {
        if (!given(ruleOf(rules, *need)))
            missing = &ruleOf(rules, *need);
    }
    if (missing) {
        // The value name is appended without a check, which holds as long as the options others
        // depend on take a value, as --angle, --brace, --draw and -o do. A needed switch would
        // leave a blank at the end.
        return Check::refused(
            CommandLine::tr("%1 needs %2")
                .arg(dashed(rule.option),
                    dashed(missing->option) + QLatin1Char(' ') + missing->option.valueName()));
    }
    // For a switch the value is empty and its reader ignores it. The reader's reason starts after
    // the colon, as in "--draw: expected a row number from 1", so readers leave out the option's
    // name.
    if (const Check read = rule.read(parser.value(rule.option), command); !read.ok())
        return Check::refused(CommandLine::tr("%1: %2").arg(dashed(rule.option), read.reason()));
    // A brace is no triangle: the triangles' options do not apply.
    if (rule.id == OptionId::Brace) {
        // As --brace is in the first stage, the conflict is reported before the triangle options'
        // values are looked at: "--brace 30 --max-length x" complains of the combination, not of
        // the x. With several such options, the first in the order of the help is named.
        for (const OptionRule &triangle : rules) {
            if ((triangle.stage == Stage::Search || triangle.stage == Stage::Finder)
                && given(triangle)) {
                return Check::refused(CommandLine::tr("--%1 does not apply to --brace")
                                          .arg(triangle.option.names().constFirst()));
            }
        }
    }
    // A drawing goes to a file, or its parts are listed.
    if (rule.id == OptionId::Draw && !given(ruleOf(rules, OptionId::Output))
        && !given(ruleOf(rules, OptionId::Parts)))
        return Check::refused(CommandLine::tr("--draw needs -o FILE or --parts"));
    return Check::passed();
}

} // namespace

// Turns the arguments, program name first as QCommandLineParser expects, into a Command or the
// reason for refusing them. Nothing is printed or run here; the caller acts on the result. Syntax
// errors and repeated values are refused even beside --help, while the values themselves are not
// read once help or version is asked for.
Result<Command> parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        CommandLine::tr("Lists the right-angle triangles that LEGO Technic bricks can build hole "
                        "to hole,\nsorted by angle, as the Trigonix window does, and draws one of "
                        "them from bricks."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const std::vector<OptionRule> rules = optionRules();
    // The order of adding is the order in the help text, which is why the rules follow the
    // enumerators.
    for (const OptionRule &rule : rules)
        parser.addOption(rule.option);

    // parse() rather than process(): the latter would print the error, the help or the version and
    // end the program itself, leaving the caller no Result.
    if (!parser.parse(arguments))
        return Result<Command>::refused(parser.errorText());
    // Only one value of an option is used; the others would be dropped
    // without a word (two -o, two files asked for, one written).
    for (const OptionRule &rule : rules) {
        // Counts by option and not by name, so "-o a.svg --output b.svg" makes two. An absent
        // option with a default, such as --format, yields that one default and passes. Repeated
        // switches are let through, since setting a flag twice changes nothing.
        const int times = int(parser.values(rule.option).size());
        if (!rule.option.valueName().isEmpty() && times > 1) {
            return Result<Command>::refused(
                CommandLine::tr("%1%2 is given %3 times; give it once")
                    .arg(dashes(rule.option), rule.option.names().constFirst())
                    .arg(times));
        }
    }
    Command command;
    // Asked by name as well, because addHelpOption() returns the option for --help, while
    // --help-all is registered beside it. Help is looked at first, so it wins when --version is
    // given too.
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        command.action = Command::Action::ShowHelp;
        // Taken as text now, since the parser lives no longer than this function.
        command.helpText = parser.helpText();
        return command;
    }
    if (parser.isSet(versionOption)) {
        command.action = Command::Action::ShowVersion;
        return command;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Result<Command>::refused(CommandLine::tr("unexpected argument \"%1\"")
                                            .arg(parser.positionalArguments().constFirst()));
    }

    // Goes through the rules once per stage, so the order on the command line does not matter, and
    // the first refusal ends it. A new Stage has to be added to this list, or its options would be
    // accepted by the parser and then not read.
    for (const Stage stage :
        { Stage::Brace, Stage::Search, Stage::Finder, Stage::Listing, Stage::Drawing }) {
        for (const OptionRule &rule : rules) {
            if (rule.stage != stage || !parser.isSet(rule.option))
                continue;
            if (const Check read = readOption(rule, rules, parser, command); !read.ok())
                return Result<Command>::refused(read.reason());
        }
    }

    // The finder chooses among the searches the switches allow.
    if (command.findAngle) {
        // Runs after the loop because the switches may have been read into command.search by then,
        // in whichever combination. The target angle is already in the query from --angle's reader
        // and is left alone.
        AngleQuery &query = command.angleQuery;
        const SearchOptions &search = command.search;
        // A maximum that was not given is handed on as empty rather than replaced by the listing's
        // default, as the finder's limits differ from the listing's.
        query.maxLength = search.maxLength;
        query.maxHeight = search.maxHeight;
        // Combined with "or" because --any-kind may have set these in the query already; a plain
        // copy would undo it. "--angle 30 --any-kind" keeps both true though neither search switch
        // was given, and "--angle 30 --studless" turns on studless alone.
        query.halfOffsets = query.halfOffsets || search.halfOffsets;
        query.studless = query.studless || search.studless;
        query.tolerance = search.tolerance;
        query.tolerancePercent = search.tolerancePercent;
        query.multiples = search.multiples;
    }
    return command;
}

} // namespace Trigonix::Cli
