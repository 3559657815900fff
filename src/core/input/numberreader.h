// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every number a person types, read one way: whole numbers (lengths,
// heights, liftarm sizes, rows) and decimals (angles, tolerances, scales).
// Blanks around the number, a sign and, in decimals, an exponent are read
// as QString::toInt and QString::toDouble read them; digit grouping never.

#include "core/input/result.h"

#include <QString>

#include <optional>

namespace Trigonix {

// The point is a decimal separator everywhere: lists and scripts never
// change with the locale. A dialog that speaks the user's language also
// takes the locale's separator ("30,5" in German).
enum class DecimalSeparators { Point, PointOrLocale };

// What a field takes: whole numbers from lowest to highest, both included.
struct WholeField
{
    int lowest;
    int highest;
};

// Decimals strictly between above and below; kind picks the words of a
// refusal.
struct DecimalField
{
    enum class Kind { Number, Angle, Tolerance };
    Kind kind;
    double above;
    double below; // infinity for none
};

// The number a text stands for, whatever its field takes; empty when it is
// no number. A decimal too large for a double reads as infinity.
std::optional<int> wholeNumber(const QString &text);
std::optional<double> decimalNumber(const QString &text, DecimalSeparators separators);

bool fits(const WholeField &field, int value);
bool fits(const DecimalField &field, double value); // NaN never fits

// The number, or why the field does not take the text.
Result<int> readWhole(const QString &text, const WholeField &field);
Result<double> readDecimal(
    const QString &text, const DecimalField &field, DecimalSeparators separators);

// An angle as a person types it: degrees, or a slope RISE:RUN of two
// positive numbers ("3:4", 3 up in 4 along), the angle atan(RISE / RUN).
struct TypedAngle
{
    double degrees = 0;
    QString slope; // the slope as typed, blanks trimmed; empty for degrees
};

// The angle, or why the field does not take the text. A text with a colon
// is a slope: refused unless both numbers are above 0 and its angle fits.
Result<TypedAngle> readAngle(
    const QString &text, const DecimalField &field, DecimalSeparators separators);

// Whether a text is meant as a slope: it has a colon.
bool isSlope(const QString &text);

// A refusal as a sentence of its own: its first letter in capitals.
QString capitalised(const QString &words);

// "3:4 = 36.8699 degrees": a slope with its angle, given as text in the
// caller's number form; empty for an angle typed in degrees.
QString slopeNote(const TypedAngle &angle, const QString &degreesText);

// The words of a refusal: what the field takes, and the text it was given.
QString numberRefusal(const QString &text, const WholeField &field);
QString numberRefusal(const QString &text, const DecimalField &field);

} // namespace Trigonix
