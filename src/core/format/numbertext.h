// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The table's number texts, QString::number(value, 'g', 6), written into a
// char buffer without a QString: a listing formats millions of them.

#include <string>

namespace Trigonix {

// Enough for any text writeNumber() writes: sign, six digits, point,
// leading zeros or an exponent, with room to spare ("-1.23457e-308").
constexpr int maxNumberTextLength = 32;

// Writes the text QString::number(value, 'g', 6) gives, byte for byte: six
// significant digits, halves rounded away from zero, trailing zeros and
// point dropped, an exponent (at least two digits) below 1e-4 and from
// 1e+06. Returns one past the last character; writes no terminating zero.
char *writeNumber(char *out, double value);

std::string numberText(double value);

// At least the length of writeNumber()'s text for value, found without
// writing it: exact for whole and half numbers from 1 to 99999.5, 7 for
// other numbers in that range (six digits and a point), and
// maxNumberTextLength outside it. Enough to skip the values that cannot
// widen a column.
int numberTextLengthBound(double value);

// The value of that text as QString::toDouble reads it back.
double shownValue(double value);

} // namespace Trigonix
