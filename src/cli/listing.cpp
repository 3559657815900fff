#include "cli/listing.h"

#include "core/search/shownrow.h"

#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <array>

namespace Trigonix::Cli {

namespace {

constexpr std::size_t columnCount = 5;
using Fields = std::array<QString, columnCount>;

constexpr std::array<const char *, columnCount> columnNames = { "length", "height", "hypotenuse",
    "angle", "deviation_um" };

Fields fields(const TriangleRow &row)
{
    // The listing shows no drawing, so the mode does not matter here.
    const ShownRow shown = shownRow(row, false);
    return { shown.length, shown.height, shown.hypotenuse, shown.angle, shown.deviation };
}

Fields header()
{
    Fields names;
    std::transform(columnNames.begin(), columnNames.end(), names.begin(),
        [](const char *name) { return QString::fromLatin1(name); });
    return names;
}

void writeText(QTextStream &out, const std::vector<TriangleRow> &rows)
{
    // Right-aligned under the header, as the table aligns its cells. The
    // widths take a pass of their own, so no row is kept formatted.
    std::array<int, columnCount> widths;
    const Fields names = header();
    for (std::size_t column = 0; column < columnCount; ++column)
        widths[column] = names[column].size();
    for (const TriangleRow &row : rows) {
        const Fields texts = fields(row);
        for (std::size_t column = 0; column < columnCount; ++column)
            widths[column] = std::max(widths[column], int(texts[column].size()));
    }

    auto writeLine = [&out, &widths](const Fields &texts) {
        for (std::size_t column = 0; column < columnCount; ++column) {
            if (column > 0)
                out << "  ";
            out << texts[column].rightJustified(widths[column]);
        }
        out << '\n';
    };
    writeLine(names);
    for (const TriangleRow &row : rows)
        writeLine(fields(row));
}

void writeCsv(QTextStream &out, const std::vector<TriangleRow> &rows)
{
    auto writeLine = [&out](const Fields &texts) {
        out << QStringList(texts.begin(), texts.end()).join(QLatin1Char(',')) << '\n';
    };
    writeLine(header());
    for (const TriangleRow &row : rows)
        writeLine(fields(row));
}

// Written by hand so that the numbers are the very texts of the other
// formats and the keys keep the column order. 'g' texts are valid JSON
// numbers (digits, a point, an exponent such as e-05).
void writeJson(QTextStream &out, const std::vector<TriangleRow> &rows)
{
    if (rows.empty()) {
        out << "[]\n";
        return;
    }
    out << "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Fields texts = fields(rows[i]);
        out << "  {";
        for (std::size_t column = 0; column < columnCount; ++column) {
            if (column > 0)
                out << ", ";
            out << '"' << columnNames[column] << "\": " << texts[column];
        }
        out << (i + 1 < rows.size() ? "},\n" : "}\n");
    }
    out << "]\n";
}

} // namespace

void writeListing(QTextStream &out, const std::vector<TriangleRow> &rows, ListingFormat format)
{
    switch (format) {
    case ListingFormat::Text:
        writeText(out, rows);
        break;
    case ListingFormat::Csv:
        writeCsv(out, rows);
        break;
    case ListingFormat::Json:
        writeJson(out, rows);
        break;
    }
}

} // namespace Trigonix::Cli
