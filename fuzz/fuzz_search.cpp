// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the search from the window's point of view: any texts in the three
// fields and any state of the four switches go through
// searchOptionsFromFields() and findTriangles(), and the rows must equal,
// bit for bit, those of the plain reference loop.
//
// Input: byte 0 holds the switches (bit 0 half offsets, 1 multiples,
// 2 studless, 3 tolerance) and bit 4 picks how the texts are decoded
// (Latin-1 when set, else UTF-8, where bad bytes become U+FFFD). The rest
// is the length, height and tolerance texts separated by '\n', which a line
// edit cannot hold; missing texts are empty. Each text is cut to its field's
// maximum length (Limits: 4, 4 and 5 UTF-16 units), as the line edit would
// cut it.
// With '@' (0x40) as byte 0 plus the switch bits the files stay readable:
// "I30\n20\n10" is half offsets and tolerance, 30, 20 and 10 %.
//
// The reference is quadratic in the rows it keeps. Inputs whose loops would
// run more than maxIterations times are skipped, which leaves maxima of
// about 40 by 40 in normal mode, or a long thin range such as 1000 by 1;
// larger sizes are covered by the tests against the reference.

#include "core/input/fieldlimits.h"
#include "core/triangles/trianglesearch.h"
#include "referencesearch.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr long long maxIterations = 6000;

QString fieldText(const char *data, size_t size, bool latin1, int maxLength)
{
    const QString text =
        latin1 ? QString::fromLatin1(data, int(size)) : QString::fromUtf8(data, int(size));
    return text.left(maxLength);
}

void printRow(const char *what, const Trigonix::TriangleRow &row)
{
    std::fprintf(stderr, "%s: %.9g %.9g %.9g %.9g\n", what, double(row.length), double(row.height),
        double(row.hypotenuse), double(row.angle));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const unsigned switches = data[0];
    const bool latin1 = switches & 0x10;

    QString texts[3];
    const int maxLengths[3] = { Trigonix::Limits::maximumFieldChars,
        Trigonix::Limits::maximumFieldChars, Trigonix::Limits::toleranceFieldChars };
    const char *text = reinterpret_cast<const char *>(data + 1);
    const char *const end = reinterpret_cast<const char *>(data + size);
    for (int field = 0; field < 3 && text <= end; ++field) {
        const char *newline =
            static_cast<const char *>(std::memchr(text, '\n', size_t(end - text)));
        const char *stop = newline ? newline : end;
        texts[field] = fieldText(text, size_t(stop - text), latin1, maxLengths[field]);
        text = stop + 1;
    }

    const Trigonix::SearchOptions options = Trigonix::searchOptionsFromFields(
        texts[0], texts[1], texts[2], switches & 1, switches & 2, switches & 4, switches & 8);
    const Trigonix::SearchGrid grid = Trigonix::searchGrid(options);
    if (grid.lengths * grid.heights > maxIterations)
        return 0;

    const std::vector<Trigonix::TriangleRow> rows = Trigonix::findTriangles(options);
    const std::vector<Trigonix::TriangleRow> expected = TrigonixTest::referenceSearch(options);

    size_t mismatch = 0;
    while (mismatch < rows.size() && mismatch < expected.size()
        && std::memcmp(&rows[mismatch], &expected[mismatch], sizeof(Trigonix::TriangleRow)) == 0)
        ++mismatch;
    if (mismatch == rows.size() && rows.size() == expected.size())
        return 0;

    std::fprintf(stderr,
        "search and reference differ for \"%s\" \"%s\" \"%s\", switches %x: %zu rows, %zu "
        "expected, first difference at row %zu\n",
        qPrintable(texts[0]), qPrintable(texts[1]), qPrintable(texts[2]), switches & 0xf,
        rows.size(), expected.size(), mismatch);
    if (mismatch < rows.size())
        printRow("search", rows[mismatch]);
    if (mismatch < expected.size())
        printRow("reference", expected[mismatch]);
    std::abort();
}
