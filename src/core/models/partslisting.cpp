// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/models/partslisting.h"

#include <QTextStream>

#include <array>

namespace Trigonix {

namespace {

using Fields = PartsListFields;

// Counted parts become rows of texts, which the shared listing writer formats in memory before
// they go to the stream in one piece. The count comes from the row type, so a field added there
// needs a column here too.
constexpr std::size_t columnCount = std::tuple_size_v<Fields>;
constexpr std::array<ListingColumn, columnCount> columns = { {
    { "part", true },
    { "name", true },
    { "colour", true },
    { "ldraw_colour" },
    { "count" },
} };

// The order must match columns, as texts and names are paired by position alone; line.part must
// not be null.
Fields fields(const PartsListLine &line)
{
    return { line.part->shopNumber(), line.part->name, ldrawColourName(line.colour),
        QString::number(line.colour), QString::number(line.count) };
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
    // The writer needs a sink taking bytes, which QTextStream is not. Texts pass through as UTF-8
    // and are decoded once at the end.
    StringSink sink;
    writeListing<WordTexts<columnCount>>(
        sink, rows.size(), format, columns, [&rows](std::size_t i, WordTexts<columnCount> &texts) {
            // The writer reuses texts from row to row, so every column is assigned, empty ones
            // included.
            for (std::size_t column = 0; column < columnCount; ++column)
                texts[column] = rows[i][column].toStdString();
        });
    out << QString::fromStdString(sink.text);
}

} // namespace Trigonix
