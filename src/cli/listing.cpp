// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/listing.h"
#include "cli/output.h"

#include "core/brace/bentliftarms.h"
#include "core/brace/bracebuild.h"
#include "core/listing/listingwriter.h"
#include "core/triangles/shownrow.h"

#include <QMap>
#include <QStringList>

#include <array>

// The listing's texts are the table's (shownRow()), written without a
// QString: the fast number texts are Qt's byte for byte
// (bench/numbertext_check compares them on every row of the largest
// searches).

namespace Trigonix::Cli {

namespace {

// Turns search results into listings of three kinds: triangle rows, angle candidates and braces.
// Each public function hands the shared Trigonix::writeListing a row count, a format, one of the
// column tables below and a callback that fills the texts of row i. Texts and columns are matched
// by position alone, so a table and the callback that fills it must change together. The callbacks
// read the caller's vector by reference and change nothing but the texts they are given.
constexpr std::array<ListingColumn, ShownTexts::count> rowColumns = { {
    { "length" },
    { "height" },
    { "hypotenuse" },
    { "angle" },
    { "deviation_um" },
} };

// The second value is set for a column of words and left out for numbers and for turned, which
// holds true or false.
constexpr std::array<ListingColumn, 8> candidateColumns = { {
    { "length" },
    { "height" },
    { "hypotenuse" },
    { "angle" },
    { "angle_error" },
    { "kind", true },
    { "turned" },
    { "deviation_um" },
} };

// Part numbers and pins are marked like words, since a text such as 2x2780+6558 is no number;
// spacer, being true or false, is not marked.
constexpr std::array<ListingColumn, 13> braceColumns = { {
    { "p" },
    { "q" },
    { "c" },
    { "angle" },
    { "angle_error" },
    { "size" },
    { "beam_a", true },
    { "beam_b", true },
    { "brace", true },
    { "pins", true },
    { "spacer" },
    { "side", true },
    { "kind", true },
} };

// Every slot is overwritten, with an empty text for an empty field, so nothing of an earlier row
// can stay in texts. A braced list with fewer than N fields still compiles and leaves the last
// columns empty, so count them when adding a column.
template<std::size_t N>
void setTexts(WordTexts<N> &texts, const std::array<QString, N> &fields)
{
    for (std::size_t column = 0; column < N; ++column)
        texts[column] = fields[column].toStdString();
}

const char *trueOrFalse(bool value)
{
    return value ? "true" : "false";
}

} // namespace

void writeListing(Output &out, const std::vector<TriangleRow> &rows, ListingFormat format)
{
    // Triangle rows skip QString and setTexts(): writeShownTexts() fills the texts directly. Only
    // this listing passes a third callback, which checks a row against column widths without
    // formatting it here.
    Trigonix::writeListing<ShownTexts>(
        out, rows.size(), format, rowColumns,
        [&rows](std::size_t i, ShownTexts &texts) { writeShownTexts(rows[i], texts); },
        [&rows](std::size_t i, const std::array<int, ShownTexts::count> &widths) {
            return mayBeLonger(rows[i], widths);
        });
}

void writeBraces(
    Output &out, const std::vector<Brace::BraceCandidate> &candidates, ListingFormat format)
{
    constexpr std::size_t columnCount = braceColumns.size();
    Trigonix::writeListing<WordTexts<columnCount>>(out, candidates.size(), format, braceColumns,
        [&candidates](std::size_t i, WordTexts<columnCount> &texts) {
            const Brace::BraceCandidate &candidate = candidates[i];
            // A bent candidate is finished here, before its triangle is read or braceBuild() is
            // called. Its size comes from the candidate itself, not from the triangle as below.
            if (candidate.bent) {
                // One part: no triangle, no brace, no pins.
                setTexts<columnCount>(texts,
                    { QString(), QString(), QString(), shownNumber(candidate.angleDegrees),
                        shownNumber(candidate.errorDegrees), QString::number(candidate.size()),
                        candidate.bent->number(), QString(), QString(), QString(), QString(),
                        Brace::sideName(candidate.side), Brace::kindName(candidate.kind) });
                return;
            }
            const Brace::BraceTriangle &t = candidates[i].triangle;
            const Brace::BraceBuild build = Brace::braceBuild(candidates[i]);
            // The map counts the pins by part number but sorts its keys, so order keeps the
            // numbers as the joints first name them. Joints with 2780, 6558, 2780 give the order
            // 2780, 6558 and the counts 2 and 1, written as 2x2780+6558.
            QMap<QString, int> pins;
            QStringList order;
            for (const Brace::BraceJoint &joint : build.joints) {
                // Asked before the count goes up, because the [] below inserts a missing number
                // and contains() would then be true for it.
                if (!pins.contains(joint.pin->number()))
                    order << joint.pin->number();
                ++pins[joint.pin->number()];
            }
            QStringList pinTexts;
            for (const QString &pin : order)
                pinTexts << (pins[pin] == 1 ? pin
                                            : QStringLiteral("%1x%2").arg(pins[pin]).arg(pin));
            setTexts<columnCount>(texts,
                { QString::number(t.p), QString::number(t.q), QString::number(t.c),
                    shownNumber(candidates[i].angleDegrees),
                    shownNumber(candidates[i].errorDegrees), QString::number(t.size()),
                    Brace::liftarmOf(build, Brace::Member::BeamA).number(),
                    Brace::liftarmOf(build, Brace::Member::BeamB).number(),
                    Brace::liftarmOf(build, Brace::Member::Brace).number(),
                    pinTexts.join(QLatin1Char('+')), QLatin1String(trueOrFalse(build.spacer)),
                    Brace::sideName(candidates[i].side), Brace::kindName(candidates[i].kind) });
        });
}

void writeCandidates(
    Output &out, const std::vector<AngleCandidate> &candidates, ListingFormat format)
{
    constexpr std::size_t columnCount = candidateColumns.size();
    Trigonix::writeListing<WordTexts<columnCount>>(out, candidates.size(), format, candidateColumns,
        [&candidates](std::size_t i, WordTexts<columnCount> &texts) {
            const AngleCandidate &candidate = candidates[i];
            // Studless is taken from each candidate's own options, as candidates of one listing
            // may come from different searches. Only the three side texts are used from here; the
            // angle and deviation come from the candidate.
            const ShownRow shown = shownRow(candidate.row, candidate.options.studless);
            setTexts<columnCount>(texts,
                { shown.length, shown.height, shown.hypotenuse, shownNumber(candidate.angleDegrees),
                    shownNumber(candidate.errorDegrees), kindName(candidate.options),
                    QLatin1String(trueOrFalse(candidate.turned)),
                    shownNumber(candidate.deviationMicrometres) });
        });
}

} // namespace Trigonix::Cli
