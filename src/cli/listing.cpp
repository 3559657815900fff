#include "cli/listing.h"

#include "core/search/shownrow.h"

#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <array>

namespace Trigonix::Cli {

namespace {

// A listing's columns: their names, and which hold text (quoted in JSON)
// rather than numbers or true and false.
template<std::size_t N>
struct Columns
{
    std::array<const char *, N> names;
    std::array<bool, N> text;
};
template<std::size_t N>
using Fields = std::array<QString, N>;

template<std::size_t N>
Fields<N> header(const Columns<N> &columns)
{
    Fields<N> names;
    std::transform(columns.names.begin(), columns.names.end(), names.begin(),
        [](const char *name) { return QString::fromLatin1(name); });
    return names;
}

template<std::size_t N, typename Row, typename Format>
void writeText(
    QTextStream &out, const std::vector<Row> &rows, const Columns<N> &columns, Format fields)
{
    // Right-aligned under the header, as the table aligns its cells. The
    // widths take a pass of their own, so no row is kept formatted.
    std::array<int, N> widths;
    const Fields<N> names = header(columns);
    for (std::size_t column = 0; column < N; ++column)
        widths[column] = names[column].size();
    for (const Row &row : rows) {
        const Fields<N> texts = fields(row);
        for (std::size_t column = 0; column < N; ++column)
            widths[column] = std::max(widths[column], int(texts[column].size()));
    }

    auto writeLine = [&out, &widths](const Fields<N> &texts) {
        for (std::size_t column = 0; column < N; ++column) {
            if (column > 0)
                out << "  ";
            out << texts[column].rightJustified(widths[column]);
        }
        out << '\n';
    };
    writeLine(names);
    for (const Row &row : rows)
        writeLine(fields(row));
}

template<std::size_t N, typename Row, typename Format>
void writeCsv(
    QTextStream &out, const std::vector<Row> &rows, const Columns<N> &columns, Format fields)
{
    auto writeLine = [&out](const Fields<N> &texts) {
        out << QStringList(texts.begin(), texts.end()).join(QLatin1Char(',')) << '\n';
    };
    writeLine(header(columns));
    for (const Row &row : rows)
        writeLine(fields(row));
}

// Written by hand so that the numbers are the very texts of the other
// formats and the keys keep the column order. 'g' texts are valid JSON
// numbers (digits, a point, an exponent such as e-05). Text columns hold
// plain words that need no escapes.
template<std::size_t N, typename Row, typename Format>
void writeJson(
    QTextStream &out, const std::vector<Row> &rows, const Columns<N> &columns, Format fields)
{
    if (rows.empty()) {
        out << "[]\n";
        return;
    }
    out << "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Fields<N> texts = fields(rows[i]);
        out << "  {";
        for (std::size_t column = 0; column < N; ++column) {
            if (column > 0)
                out << ", ";
            out << '"' << columns.names[column] << "\": ";
            if (columns.text[column])
                out << '"' << texts[column] << '"';
            else
                out << texts[column];
        }
        out << (i + 1 < rows.size() ? "},\n" : "}\n");
    }
    out << "]\n";
}

template<std::size_t N, typename Row, typename Format>
void writeRows(QTextStream &out, const std::vector<Row> &rows, ListingFormat format,
    const Columns<N> &columns, Format fields)
{
    switch (format) {
    case ListingFormat::Text:
        writeText(out, rows, columns, fields);
        break;
    case ListingFormat::Csv:
        writeCsv(out, rows, columns, fields);
        break;
    case ListingFormat::Json:
        writeJson(out, rows, columns, fields);
        break;
    }
}

const Columns<5> rowColumns = { { "length", "height", "hypotenuse", "angle", "deviation_um" }, {} };

const Columns<8> candidateColumns = { { "length", "height", "hypotenuse", "angle", "angle_error",
                                          "kind", "turned", "deviation_um" },
    { false, false, false, false, false, true, false, false } };

Fields<5> rowFields(const TriangleRow &row)
{
    // The listing shows no drawing, so the mode does not matter here.
    const ShownRow shown = shownRow(row, false);
    return { shown.length, shown.height, shown.hypotenuse, shown.angle, shown.deviation };
}

Fields<8> candidateFields(const AngleCandidate &candidate)
{
    const ShownRow shown = shownRow(candidate.row, candidate.options.studless);
    return { shown.length, shown.height, shown.hypotenuse, shownNumber(candidate.angleDegrees),
        shownNumber(candidate.errorDegrees), kindName(candidate.options),
        candidate.turned ? QStringLiteral("true") : QStringLiteral("false"),
        shownNumber(candidate.deviationMicrometres) };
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

void writeListing(QTextStream &out, const std::vector<TriangleRow> &rows, ListingFormat format)
{
    writeRows(out, rows, format, rowColumns, rowFields);
}

void writeCandidates(
    QTextStream &out, const std::vector<AngleCandidate> &candidates, ListingFormat format)
{
    writeRows(out, candidates, format, candidateColumns, candidateFields);
}

} // namespace Trigonix::Cli
