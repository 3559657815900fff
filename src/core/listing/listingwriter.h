// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one writer of listings: aligned text for reading, CSV and JSON for
// programs, the same bytes in every locale. A listing is its columns and a
// function that writes row i's texts; a search can list a million rows, so
// they are formatted in blocks on all cores and no row is kept formatted.

#include "core/triangles/parallel.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Trigonix {

enum class ListingFormat { Text, Csv, Json };

// A column's name, and whether it holds words (left-aligned as text, quoted
// in CSV where they need it, a JSON string) or numbers and true and false
// (right-aligned as text, bare in CSV and JSON).
struct ListingColumn
{
    const char *name;
    bool words = false;
};

// A row's texts of any length, for listings of a few rows.
template<std::size_t N>
using WordTexts = std::array<std::string, N>;

// What a listing goes to: write(data, size) and failed(). This one gathers
// the bytes in memory.
struct StringSink
{
    std::string text;
    void write(const char *data, std::size_t size) { text.append(data, size); }
    bool failed() const { return false; }
};

namespace Listing {

// A column's text in a row: from fixed buffers (texts.text, texts.length,
// as numbers are written) or from strings.
template<typename Texts>
std::string_view field(const Texts &texts, std::size_t column)
{
    return { texts.text[column].data(), std::size_t(texts.length[column]) };
}
template<std::size_t N>
std::string_view field(const WordTexts<N> &texts, std::size_t column)
{
    return texts[column];
}

void appendCsvWord(std::string &out, std::string_view text);
void appendJsonString(std::string &out, std::string_view text);

// Parts that format at once: one for a short listing, else one per core.
inline unsigned partCount(std::size_t rowCount, std::size_t rowsWorthSplitting)
{
    return rowCount < rowsWorthSplitting
        ? 1
        : std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
}

// Formats rows [begin, end) into one block per part, all parts at once.
template<typename Sink, typename FormatRows>
void formatInBlocks(Sink &out, std::size_t rowCount, FormatRows formatRows)
{
    // Rows per part and round: blocks of a few megabytes.
    constexpr std::size_t partRows = 1 << 15;
    const unsigned parts = partCount(rowCount, 2 * partRows);
    std::vector<std::string> blocks(parts);
    for (std::size_t first = 0; first < rowCount && !out.failed(); first += parts * partRows) {
        runParallel(parts, [&](unsigned part) {
            const std::size_t begin = std::min(rowCount, first + part * partRows);
            const std::size_t end = std::min(rowCount, begin + partRows);
            blocks[part].clear();
            formatRows(begin, end, blocks[part]);
        });
        for (const std::string &block : blocks)
            out.write(block.data(), block.size());
    }
}

template<std::size_t N>
using Widths = std::array<int, N>;

// The widest text of each column, the names included. mayWiden(i, widths)
// says whether row i could widen one; the others are not formatted.
template<typename Texts, std::size_t N, typename Fill, typename MayWiden>
Widths<N> columnWidths(
    std::size_t rowCount, const std::array<ListingColumn, N> &columns, Fill fill, MayWiden mayWiden)
{
    Widths<N> widths;
    for (std::size_t column = 0; column < N; ++column)
        widths[column] = int(std::char_traits<char>::length(columns[column].name));
    const unsigned parts = partCount(rowCount, 1 << 16);
    std::vector<Widths<N>> partWidths(parts, widths);
    runParallel(parts, [&](unsigned part) {
        Texts texts;
        const std::size_t begin = rowCount * part / parts;
        const std::size_t end = rowCount * (part + 1) / parts;
        Widths<N> &found = partWidths[part];
        for (std::size_t i = begin; i < end; ++i) {
            if (!mayWiden(i, found))
                continue;
            fill(i, texts);
            for (std::size_t column = 0; column < N; ++column)
                found[column] = std::max(found[column], int(field(texts, column).size()));
        }
    });
    for (const Widths<N> &part : partWidths)
        for (std::size_t column = 0; column < N; ++column)
            widths[column] = std::max(widths[column], part[column]);
    return widths;
}

// One line of aligned text: numbers to the right of their column, words to
// the left, as the table aligns its cells; no blanks at the end.
template<std::size_t N, typename Text>
void appendAligned(std::string &line, const std::array<ListingColumn, N> &columns,
    const Widths<N> &widths, Text text)
{
    for (std::size_t column = 0; column < N; ++column) {
        if (column > 0)
            line += "  ";
        const std::string_view shown = text(column);
        const std::size_t padding = std::size_t(widths[column]) - shown.size();
        if (!columns[column].words)
            line.append(padding, ' ');
        line.append(shown);
        if (columns[column].words)
            line.append(padding, ' ');
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    line += '\n';
}

template<typename Texts, std::size_t N, typename Sink, typename Fill, typename MayWiden>
void writeText(Sink &out, std::size_t rowCount, const std::array<ListingColumn, N> &columns,
    Fill fill, MayWiden mayWiden)
{
    const Widths<N> widths = columnWidths<Texts>(rowCount, columns, fill, mayWiden);
    std::string header;
    appendAligned(header, columns, widths,
        [&](std::size_t column) { return std::string_view(columns[column].name); });
    out.write(header.data(), header.size());

    formatInBlocks(out, rowCount, [&](std::size_t begin, std::size_t end, std::string &block) {
        Texts texts;
        for (std::size_t i = begin; i < end; ++i) {
            fill(i, texts);
            appendAligned(
                block, columns, widths, [&](std::size_t column) { return field(texts, column); });
        }
    });
}

template<typename Texts, std::size_t N, typename Sink, typename Fill>
void writeCsv(
    Sink &out, std::size_t rowCount, const std::array<ListingColumn, N> &columns, Fill fill)
{
    std::string header;
    for (std::size_t column = 0; column < N; ++column) {
        if (column > 0)
            header += ',';
        header += columns[column].name;
    }
    header += '\n';
    out.write(header.data(), header.size());

    formatInBlocks(out, rowCount, [&](std::size_t begin, std::size_t end, std::string &block) {
        Texts texts;
        for (std::size_t i = begin; i < end; ++i) {
            fill(i, texts);
            for (std::size_t column = 0; column < N; ++column) {
                if (column > 0)
                    block += ',';
                if (columns[column].words)
                    appendCsvWord(block, field(texts, column));
                else
                    block.append(field(texts, column));
            }
            block += '\n';
        }
    });
}

// The keys keep the column order. Number texts ('g' style, true, false) are
// valid JSON as they stand; an empty field, one that does not apply to its
// row, is null.
template<typename Texts, std::size_t N, typename Sink, typename Fill>
void writeJson(
    Sink &out, std::size_t rowCount, const std::array<ListingColumn, N> &columns, Fill fill)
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
            for (std::size_t column = 0; column < N; ++column) {
                if (column > 0)
                    block += ", ";
                block += '"';
                block += columns[column].name;
                block += "\": ";
                if (field(texts, column).empty())
                    block += "null";
                else if (columns[column].words)
                    appendJsonString(block, field(texts, column));
                else
                    block.append(field(texts, column));
            }
            block += i + 1 < rowCount ? "},\n" : "}\n";
        }
    });
    out.write("]\n", 2);
}

} // namespace Listing

// Writes rowCount rows in the format: fill(i, texts) writes row i's texts.
// mayWiden(i, widths) may say that row i cannot widen any column of an
// aligned text, so that it need not be formatted twice.
template<typename Texts, std::size_t N, typename Sink, typename Fill, typename MayWiden>
void writeListing(Sink &out, std::size_t rowCount, ListingFormat format,
    const std::array<ListingColumn, N> &columns, Fill fill, MayWiden mayWiden)
{
    switch (format) {
    case ListingFormat::Text:
        Listing::writeText<Texts>(out, rowCount, columns, fill, mayWiden);
        break;
    case ListingFormat::Csv:
        Listing::writeCsv<Texts>(out, rowCount, columns, fill);
        break;
    case ListingFormat::Json:
        Listing::writeJson<Texts>(out, rowCount, columns, fill);
        break;
    }
}

// The same for listings of a few rows, each formatted when it is measured.
template<typename Texts, std::size_t N, typename Sink, typename Fill>
void writeListing(Sink &out, std::size_t rowCount, ListingFormat format,
    const std::array<ListingColumn, N> &columns, Fill fill)
{
    writeListing<Texts>(out, rowCount, format, columns, fill,
        [](std::size_t, const Listing::Widths<N> &) { return true; });
}

} // namespace Trigonix
