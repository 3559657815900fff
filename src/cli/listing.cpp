#include "cli/listing.h"
#include "cli/output.h"

#include "core/search/shownrow.h"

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

constexpr std::size_t columnCount = ShownTexts::count;

constexpr std::array<const char *, columnCount> columnNames = { "length", "height", "hypotenuse",
    "angle", "deviation_um" };

void append(std::string &out, const char *text, int length)
{
    out.append(text, std::size_t(length));
}

using Widths = std::array<int, columnCount>;

// Formats rows [begin, end) into one block per part, all parts at once.
template<typename FormatRows>
void formatInBlocks(Output &out, std::size_t rowCount, FormatRows formatRows)
{
    // Rows per part and round: blocks of a few megabytes.
    constexpr std::size_t partRows = 1 << 15;
    const unsigned parts = rowCount < 2 * partRows
        ? 1
        : std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::string> blocks(parts);
    for (std::size_t first = 0; first < rowCount && !out.failed(); first += parts * partRows) {
        auto formatPart = [&](unsigned part) {
            const std::size_t begin = std::min(rowCount, first + part * partRows);
            const std::size_t end = std::min(rowCount, begin + partRows);
            blocks[part].clear();
            formatRows(begin, end, blocks[part]);
        };
        std::vector<std::thread> helpers;
        for (unsigned part = 1; part < parts; ++part)
            helpers.emplace_back(formatPart, part);
        formatPart(0);
        for (std::thread &helper : helpers)
            helper.join();
        for (const std::string &block : blocks)
            out.write(block.data(), block.size());
    }
}

// The widest text of each column, the names included.
Widths columnWidths(const std::vector<TriangleRow> &rows)
{
    Widths widths;
    for (std::size_t column = 0; column < columnCount; ++column)
        widths[column] = int(std::strlen(columnNames[column]));
    const unsigned parts = rows.size() < (1 << 16)
        ? 1
        : std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<Widths> partWidths(parts, widths);
    auto measure = [&](unsigned part) {
        ShownTexts texts;
        const std::size_t begin = rows.size() * part / parts;
        const std::size_t end = rows.size() * (part + 1) / parts;
        for (std::size_t i = begin; i < end; ++i) {
            writeShownTexts(rows[i], texts);
            for (std::size_t column = 0; column < columnCount; ++column)
                partWidths[part][column] = std::max(partWidths[part][column], texts.length[column]);
        }
    };
    std::vector<std::thread> helpers;
    for (unsigned part = 1; part < parts; ++part)
        helpers.emplace_back(measure, part);
    measure(0);
    for (std::thread &helper : helpers)
        helper.join();
    for (const Widths &part : partWidths)
        for (std::size_t column = 0; column < columnCount; ++column)
            widths[column] = std::max(widths[column], part[column]);
    return widths;
}

void appendRightAligned(std::string &line, const Widths &widths, const ShownTexts &texts)
{
    for (std::size_t column = 0; column < columnCount; ++column) {
        if (column > 0)
            line += "  ";
        line.append(std::size_t(widths[column] - texts.length[column]), ' ');
        append(line, texts.text[column].data(), texts.length[column]);
    }
    line += '\n';
}

// Right-aligned under the header, as the table aligns its cells.
void writeText(Output &out, const std::vector<TriangleRow> &rows)
{
    const Widths widths = columnWidths(rows);
    ShownTexts names;
    for (std::size_t column = 0; column < columnCount; ++column) {
        names.length[column] = int(std::strlen(columnNames[column]));
        std::memcpy(
            names.text[column].data(), columnNames[column], std::size_t(names.length[column]));
    }
    std::string header;
    appendRightAligned(header, widths, names);
    out.write(header.data(), header.size());

    formatInBlocks(out, rows.size(), [&](std::size_t begin, std::size_t end, std::string &block) {
        ShownTexts texts;
        for (std::size_t i = begin; i < end; ++i) {
            writeShownTexts(rows[i], texts);
            appendRightAligned(block, widths, texts);
        }
    });
}

void writeCsv(Output &out, const std::vector<TriangleRow> &rows)
{
    std::string header;
    for (std::size_t column = 0; column < columnCount; ++column) {
        if (column > 0)
            header += ',';
        header += columnNames[column];
    }
    header += '\n';
    out.write(header.data(), header.size());

    formatInBlocks(out, rows.size(), [&](std::size_t begin, std::size_t end, std::string &block) {
        ShownTexts texts;
        for (std::size_t i = begin; i < end; ++i) {
            writeShownTexts(rows[i], texts);
            for (std::size_t column = 0; column < columnCount; ++column) {
                if (column > 0)
                    block += ',';
                append(block, texts.text[column].data(), texts.length[column]);
            }
            block += '\n';
        }
    });
}

// Written by hand so that the numbers are the very texts of the other
// formats and the keys keep the column order. 'g' texts are valid JSON
// numbers (digits, a point, an exponent such as e-05).
void writeJson(Output &out, const std::vector<TriangleRow> &rows)
{
    if (rows.empty()) {
        out.write("[]\n", 3);
        return;
    }
    out.write("[\n", 2);
    formatInBlocks(out, rows.size(), [&](std::size_t begin, std::size_t end, std::string &block) {
        ShownTexts texts;
        for (std::size_t i = begin; i < end; ++i) {
            writeShownTexts(rows[i], texts);
            block += "  {";
            for (std::size_t column = 0; column < columnCount; ++column) {
                if (column > 0)
                    block += ", ";
                block += '"';
                block += columnNames[column];
                block += "\": ";
                append(block, texts.text[column].data(), texts.length[column]);
            }
            block += i + 1 < rows.size() ? "},\n" : "}\n";
        }
    });
    out.write("]\n", 2);
}

} // namespace

void writeListing(Output &out, const std::vector<TriangleRow> &rows, ListingFormat format)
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
