/*
 * Writes rows of text fields as an aligned table, CSV or JSON. writePartsList turns each parts
 * line into such a row and hands the rows to writeFields, which also takes rows made elsewhere.
 * The fields are text even for numbers; columnNames and numeric give each column its heading and
 * treatment by position, so their order must match the order in which fields fills a row.
 */
#include "core/files/partslisting.h"

#include <QStringList>
#include <QTextStream>

#include <array>

namespace Trigonix {

namespace {

// Taken from the row type, so the loops follow its number of columns; a column added there needs
// an entry in both tables below, or its heading is a null pointer.
constexpr std::size_t columnCount = std::tuple_size_v<PartsListFields>;
using Fields = PartsListFields;

constexpr std::array<const char *, columnCount> columnNames = { "part", "name", "colour",
    "ldraw_colour", "count" };

// Which columns are numbers: right-aligned as text, bare in JSON.
constexpr std::array<bool, columnCount> numeric = { false, false, false, true, true };

Fields fields(const PartsListLine &line)
{
    // line.part is read unchecked, so it must not be null.
    return { line.part->shopNumber(), line.part->name, ldrawColourName(line.colour),
        QString::number(line.colour), QString::number(line.count) };
}

QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')))
        return text;
    // Inner quotes are doubled before the outer ones go on: 2"x4, a becomes "2""x4, a".
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString jsonString(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\') + QString(c);
        else if (c.unicode() < 0x20)
            escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            escaped += c;
    }
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

} // namespace

void writePartsList(QTextStream &out, const std::vector<PartsListLine> &lines, ListingFormat format)
{
    std::vector<Fields> rows;
    for (const PartsListLine &line : lines)
        rows.push_back(fields(line));
    writeFields(out, rows, format);
}

void writeFields(QTextStream &out, const std::vector<PartsListFields> &rows, ListingFormat format)
{
    switch (format) {
    case ListingFormat::Text: {
        std::array<int, columnCount> widths;
        for (std::size_t column = 0; column < columnCount; ++column) {
            // Starting from the heading's length keeps a column at least that wide: "count" takes
            // 5, so a count of 12 gets three spaces of padding.
            widths[column] = int(qstrlen(columnNames[column]));
            for (const Fields &row : rows)
                widths[column] = std::max(widths[column], int(row[column].size()));
        }
        auto writeLine = [&](const Fields &texts) {
            QString line;
            for (std::size_t column = 0; column < columnCount; ++column) {
                if (column > 0)
                    line += QLatin1String("  ");
                line += numeric[column] ? texts[column].rightJustified(widths[column])
                                        : texts[column].leftJustified(widths[column]);
            }
            out << line.trimmed() << '\n';
        };
        Fields names;
        for (std::size_t column = 0; column < columnCount; ++column)
            names[column] = QLatin1String(columnNames[column]);
        writeLine(names);
        for (const Fields &row : rows)
            writeLine(row);
        break;
    }
    case ListingFormat::Csv: {
        QStringList names;
        for (const char *name : columnNames)
            names << QLatin1String(name);
        out << names.join(QLatin1Char(',')) << '\n';
        for (const Fields &row : rows) {
            QStringList texts;
            for (const QString &text : row)
                texts << csvField(text);
            out << texts.join(QLatin1Char(',')) << '\n';
        }
        break;
    }
    case ListingFormat::Json: {
        // No rows give "[]" on one line, while text and CSV still write their headings.
        if (rows.empty()) {
            out << "[]\n";
            break;
        }
        out << "[\n";
        for (std::size_t i = 0; i < rows.size(); ++i) {
            out << "  {";
            for (std::size_t column = 0; column < columnCount; ++column) {
                if (column > 0)
                    out << ", ";
                // A numeric field goes out without quotes or escaping, so its text must itself be
                // a JSON number.
                out << '"' << columnNames[column]
                    << "\": " << (numeric[column] ? rows[i][column] : jsonString(rows[i][column]));
            }
            out << (i + 1 < rows.size() ? "},\n" : "}\n");
        }
        out << "]\n";
        break;
    }
    }
}

} // namespace Trigonix
