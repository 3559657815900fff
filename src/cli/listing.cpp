#include "cli/listing.h"
#include "cli/output.h"

#include "core/brace/bracebuild.h"
#include "core/format/numbertext.h"
#include "core/search/parallel.h"
#include "core/search/shownrow.h"

#include <QMap>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <thread>

// The listing's texts are the table's (shownRow()), written without a
// QString: the fast number texts are Qt's byte for byte
// (bench/numbertext_check compares them on every row of the largest
// searches).

namespace Trigonix::Cli {

namespace {

// A listing's columns: their names, and which hold words (quoted in JSON)
// rather than numbers or true and false.
template<std::size_t N>
struct Columns
{
    std::array<const char *, N> names;
    std::array<bool, N> quoted;
};

// A candidate's eight texts, laid out as ShownTexts lays out a row's five.
struct CandidateTexts
{
    static constexpr int count = 8;
    std::array<std::array<char, maxNumberTextLength>, count> text;
    std::array<int, count> length;
};

// A brace candidate's eleven texts.
struct BraceTexts
{
    static constexpr int count = 11;
    std::array<std::array<char, maxNumberTextLength>, count> text;
    std::array<int, count> length;
};

template<typename Texts>
constexpr std::size_t columnCount = std::size_t(Texts::count);

template<typename Texts>
using Widths = std::array<int, columnCount<Texts>>;

template<typename Texts>
Texts columnNames(const Columns<columnCount<Texts>> &columns)
{
    Texts names;
    for (std::size_t column = 0; column < columnCount<Texts>; ++column) {
        names.length[column] = int(std::strlen(columns.names[column]));
        std::memcpy(
            names.text[column].data(), columns.names[column], std::size_t(names.length[column]));
    }
    return names;
}

void append(std::string &out, const std::array<char, maxNumberTextLength> &text, int length)
{
    out.append(text.data(), std::size_t(length));
}

// Parts that format at once: one for a short listing, else one per core.
unsigned partCount(std::size_t rowCount, std::size_t rowsWorthSplitting)
{
    return rowCount < rowsWorthSplitting
        ? 1
        : std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
}

// Formats rows [begin, end) into one block per part, all parts at once.
template<typename FormatRows>
void formatInBlocks(Output &out, std::size_t rowCount, FormatRows formatRows)
{
    // Rows per part and round: blocks of a few megabytes.
    constexpr std::size_t partRows = 1 << 15;
    const unsigned parts = partCount(rowCount, 2 * partRows);
    std::vector<std::string> blocks(parts);
    for (std::size_t first = 0; first < rowCount && !out.failed(); first += parts * partRows) {
        auto formatPart = [&](unsigned part) {
            const std::size_t begin = std::min(rowCount, first + part * partRows);
            const std::size_t end = std::min(rowCount, begin + partRows);
            blocks[part].clear();
            formatRows(begin, end, blocks[part]);
        };
        runParallel(parts, formatPart);
        for (const std::string &block : blocks)
            out.write(block.data(), block.size());
    }
}

// The widest text of each column, the names included. mayWiden(i, widths)
// says whether row i could widen one; the others are not formatted.
template<typename Texts, typename Fill, typename MayWiden>
Widths<Texts> columnWidths(
    std::size_t rowCount, const Texts &names, Fill fill, MayWiden mayWiden)
{
    Widths<Texts> widths = names.length;
    const unsigned parts = partCount(rowCount, 1 << 16);
    std::vector<Widths<Texts>> partWidths(parts, widths);
    auto measure = [&](unsigned part) {
        Texts texts;
        const std::size_t begin = rowCount * part / parts;
        const std::size_t end = rowCount * (part + 1) / parts;
        Widths<Texts> &found = partWidths[part];
        for (std::size_t i = begin; i < end; ++i) {
            if (!mayWiden(i, found))
                continue;
            fill(i, texts);
            for (std::size_t column = 0; column < columnCount<Texts>; ++column)
                found[column] = std::max(found[column], texts.length[column]);
        }
    };
    runParallel(parts, measure);
    for (const Widths<Texts> &part : partWidths)
        for (std::size_t column = 0; column < columnCount<Texts>; ++column)
            widths[column] = std::max(widths[column], part[column]);
    return widths;
}

template<typename Texts>
void appendRightAligned(std::string &line, const Widths<Texts> &widths, const Texts &texts)
{
    for (std::size_t column = 0; column < columnCount<Texts>; ++column) {
        if (column > 0)
            line += "  ";
        line.append(std::size_t(widths[column] - texts.length[column]), ' ');
        append(line, texts.text[column], texts.length[column]);
    }
    line += '\n';
}

// Right-aligned under the header, as the table aligns its cells. The widths
// take a pass of their own, so no row is kept formatted.
template<typename Texts, typename Fill, typename MayWiden>
void writeText(Output &out, std::size_t rowCount, const Columns<columnCount<Texts>> &columns,
    Fill fill, MayWiden mayWiden)
{
    const Texts names = columnNames<Texts>(columns);
    const Widths<Texts> widths = columnWidths(rowCount, names, fill, mayWiden);
    std::string header;
    appendRightAligned(header, widths, names);
    out.write(header.data(), header.size());

    formatInBlocks(out, rowCount, [&](std::size_t begin, std::size_t end, std::string &block) {
        Texts texts;
        for (std::size_t i = begin; i < end; ++i) {
            fill(i, texts);
            appendRightAligned(block, widths, texts);
        }
    });
}

template<typename Texts, typename Fill>
void writeCsv(
    Output &out, std::size_t rowCount, const Columns<columnCount<Texts>> &columns, Fill fill)
{
    std::string header;
    for (std::size_t column = 0; column < columnCount<Texts>; ++column) {
        if (column > 0)
            header += ',';
        header += columns.names[column];
    }
    header += '\n';
    out.write(header.data(), header.size());

    formatInBlocks(out, rowCount, [&](std::size_t begin, std::size_t end, std::string &block) {
        Texts texts;
        for (std::size_t i = begin; i < end; ++i) {
            fill(i, texts);
            for (std::size_t column = 0; column < columnCount<Texts>; ++column) {
                if (column > 0)
                    block += ',';
                append(block, texts.text[column], texts.length[column]);
            }
            block += '\n';
        }
    });
}

// Written by hand so that the numbers are the very texts of the other
// formats and the keys keep the column order. 'g' texts are valid JSON
// numbers (digits, a point, an exponent such as e-05). Quoted columns hold
// plain words that need no escapes.
template<typename Texts, typename Fill>
void writeJson(
    Output &out, std::size_t rowCount, const Columns<columnCount<Texts>> &columns, Fill fill)
{
    if (rowCount == 0) {
        out.write("[]\n", 3);
        return;
    }
    out.write("[\n", 2);
    formatInBlocks(out, rowCount, [&](std::size_t begin, std::size_t end, std::string &block) {
        Texts texts;
        for (std::size_t i = begin; i < end; ++i) {
            fill(i, texts);
            block += "  {";
            for (std::size_t column = 0; column < columnCount<Texts>; ++column) {
                if (column > 0)
                    block += ", ";
                block += '"';
                block += columns.names[column];
                block += "\": ";
                if (columns.quoted[column])
                    block += '"';
                append(block, texts.text[column], texts.length[column]);
                if (columns.quoted[column])
                    block += '"';
            }
            block += i + 1 < rowCount ? "},\n" : "}\n";
        }
    });
    out.write("]\n", 2);
}

// mayWiden as for columnWidths().
template<typename Texts, typename Fill, typename MayWiden>
void writeRows(Output &out, std::size_t rowCount, ListingFormat format,
    const Columns<columnCount<Texts>> &columns, Fill fill, MayWiden mayWiden)
{
    switch (format) {
    case ListingFormat::Text:
        writeText<Texts>(out, rowCount, columns, fill, mayWiden);
        break;
    case ListingFormat::Csv:
        writeCsv<Texts>(out, rowCount, columns, fill);
        break;
    case ListingFormat::Json:
        writeJson<Texts>(out, rowCount, columns, fill);
        break;
    }
}

const Columns<columnCount<ShownTexts>> rowColumns = {
    { "length", "height", "hypotenuse", "angle", "deviation_um" }, {}
};

const Columns<columnCount<CandidateTexts>> candidateColumns = {
    { "length", "height", "hypotenuse", "angle", "angle_error", "kind", "turned",
        "deviation_um" },
    { false, false, false, false, false, true, false, false }
};

const Columns<columnCount<BraceTexts>> braceColumns = {
    { "p", "q", "c", "angle", "angle_error", "size", "beam_a", "beam_b", "brace", "pins",
        "spacer" },
    { false, false, false, false, false, false, true, true, true, true, false }
};

template<typename Texts>
void setText(Texts &texts, int column, const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    const int length = std::min(int(bytes.size()), maxNumberTextLength);
    std::memcpy(texts.text[std::size_t(column)].data(), bytes.constData(), std::size_t(length));
    texts.length[std::size_t(column)] = length;
}

} // namespace

QString kindName(const SearchOptions &options)
{
    QStringList parts;
    if (options.studless)
        parts << QStringLiteral("studless");
    if (options.halfOffsets)
        parts << QStringLiteral("half-offsets");
    if (parts.isEmpty())
        parts << QStringLiteral("whole-holes");
    if (options.tolerance)
        parts << QStringLiteral("tolerance");
    return parts.join(QLatin1Char('+'));
}

void writeListing(Output &out, const std::vector<TriangleRow> &rows, ListingFormat format)
{
    writeRows<ShownTexts>(
        out, rows.size(), format, rowColumns,
        [&rows](std::size_t i, ShownTexts &texts) { writeShownTexts(rows[i], texts); },
        [&rows](std::size_t i, const Widths<ShownTexts> &widths) {
            return mayBeLonger(rows[i], widths);
        });
}

void writeBraces(
    Output &out, const std::vector<Brace::BraceCandidate> &candidates, ListingFormat format)
{
    writeRows<BraceTexts>(out, candidates.size(), format, braceColumns,
        [&candidates](std::size_t i, BraceTexts &texts) {
            const Brace::BraceTriangle &t = candidates[i].triangle;
            const Brace::BraceBuild build = Brace::braceBuild(t);
            QMap<QString, int> pins;
            QStringList order;
            for (const Brace::BraceJoint &joint : build.joints) {
                if (!pins.contains(joint.pin->number()))
                    order << joint.pin->number();
                ++pins[joint.pin->number()];
            }
            QStringList pinTexts;
            for (const QString &pin : order)
                pinTexts << (pins[pin] == 1 ? pin : QStringLiteral("%1x%2").arg(pins[pin]).arg(pin));
            const std::array<QString, columnCount<BraceTexts>> fields = { QString::number(t.p),
                QString::number(t.q), QString::number(t.c), shownNumber(t.angleDegrees),
                shownNumber(candidates[i].errorDegrees), QString::number(t.size()),
                Brace::liftarmWithHoles(t.beamAHoles)->number(),
                Brace::liftarmWithHoles(t.beamBHoles)->number(),
                Brace::liftarmWithHoles(t.braceHoles)->number(),
                pinTexts.join(QLatin1Char('+')),
                build.spacer ? QStringLiteral("true") : QStringLiteral("false") };
            for (int column = 0; column < BraceTexts::count; ++column)
                setText(texts, column, fields[std::size_t(column)]);
        },
        [](std::size_t, const Widths<BraceTexts> &) { return true; }); // a few rows
}

void writeCandidates(
    Output &out, const std::vector<AngleCandidate> &candidates, ListingFormat format)
{
    writeRows<CandidateTexts>(out, candidates.size(), format, candidateColumns,
        [&candidates](std::size_t i, CandidateTexts &texts) {
            const AngleCandidate &candidate = candidates[i];
            const ShownRow shown = shownRow(candidate.row, candidate.options.studless);
            const std::array<QString, columnCount<CandidateTexts>> fields = { shown.length,
                shown.height, shown.hypotenuse, shownNumber(candidate.angleDegrees),
                shownNumber(candidate.errorDegrees), kindName(candidate.options),
                candidate.turned ? QStringLiteral("true") : QStringLiteral("false"),
                shownNumber(candidate.deviationMicrometres) };
            for (int column = 0; column < CandidateTexts::count; ++column)
                setText(texts, column, fields[std::size_t(column)]);
        },
        [](std::size_t, const Widths<CandidateTexts> &) { return true; }); // a few rows
}

} // namespace Trigonix::Cli
