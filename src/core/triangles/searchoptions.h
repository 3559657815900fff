// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a search is asked for: the options, read from typed texts or given
// whole, and the grid of lengths and heights they span.

#include <optional>

class QString;

namespace Trigonix {

struct SearchOptions
{
    std::optional<int> maxLength; // holes; absent means the default range
    std::optional<int> maxHeight; // bricks, or holes when studless
    bool halfOffsets = false;
    bool multiples = false;
    bool studless = false;
    bool tolerance = false;
    double tolerancePercent = 0; // of a hole diameter
};

// The tolerance in LDU: its percentage of a hole diameter.
double toleranceLdu(const SearchOptions &options);

// What an empty field stands for, as the search's exclusive bounds: lengths
// in half holes below 30 (14 holes, or 14.5 with half offsets), heights in
// steps below 31 (10 bricks in plates, or 15 holes in half holes when
// studless).
constexpr int defaultLengthBound = 30;
constexpr int defaultHeightBound = 31;

// The longest length in holes and the tallest height in bricks (holes when
// studless) that an empty field stands for.
double defaultMaxLength(bool halfOffsets);
double defaultMaxHeight(bool studless);

// Reads the texts of the length, height and tolerance fields: an empty text
// leaves a maximum absent; any other, blanks too, is read by wholeNumber(),
// and the tolerance by decimalNumber() with the point only. What reads as
// no number counts as 0, and a number out of range is kept as it is:
// inputLeavingNothing() and searchAllowed() say what the options leave.
SearchOptions searchOptionsFromFields(const QString &lengthText, const QString &heightText,
    const QString &toleranceText, bool halfOffsets, bool multiples, bool studless, bool tolerance);

// The lengths and heights a search tries: it tests one triangle for each
// pair. Lengths count half holes from 2; heights count plates from one brick
// (3), or half holes from one hole (2) when studless.
struct SearchGrid
{
    int lengthStep = 2; // 1 with half offsets
    int firstHeight = 3; // also the steps per brick or hole
    int heightStep = 1; // the length step when studless
    long long lengths = 0; // how many
    long long heights = 0;
};
SearchGrid searchGrid(const SearchOptions &options);

} // namespace Trigonix
