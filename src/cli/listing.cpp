#include "cli/listing.h"

#include "core/search/deviation.h"

#include <QStringList>
#include <QTextStream>
#include <QVariant>

#include <algorithm>
#include <array>

namespace Trigonix::Cli {

namespace {

constexpr double pi = 3.141592653589793;
constexpr std::size_t columnCount = 5;
using Fields = std::array<QString, columnCount>;

constexpr std::array<const char *, columnCount> columnNames = { "length", "height", "hypotenuse",
    "angle", "deviation_um" };

// The table's angle cell holds this double.
double degrees(float angle)
{
    return double(angle) / pi * 180;
}

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

Fields fields(const TriangleRow &row)
{
    const ListedRow listed = listedRow(row);
    return { listed.length, listed.height, listed.hypotenuse, listed.angle, listed.deviation };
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

ListedRow listedRow(const TriangleRow &row)
{
    ListedRow listed;
    listed.length = number(double(row.length));
    listed.height = number(double(row.height));
    listed.hypotenuse = number(double(row.hypotenuse));
    listed.angle = number(degrees(row.angle));
    // The readout measures the hypotenuse as read back from its cell.
    listed.deviation = number(deviationMicrometres(listed.hypotenuse.toFloat()));
    return listed;
}

TriangleValues selectedValues(const TriangleRow &row, bool studless)
{
    const ListedRow listed = listedRow(row);
    TriangleValues values;
    values.length = listed.length.toFloat();
    values.height = listed.height.toFloat();
    values.hypotenuse = listed.hypotenuse.toFloat();
    // The angle cell's display data is the double itself; its text carries
    // full precision and is read as a float, as the selection does.
    const float shownDegrees = QVariant(degrees(row.angle)).toString().toFloat();
    values.angle = float(double(shownDegrees) * pi / 180);
    values.studless = studless;
    return values;
}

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
