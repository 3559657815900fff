// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A result row as the table shows it, and what selecting it hands on. The
// table, the readout, the listings, the drawing and the files all take
// their numbers from here, so they agree to the last digit:
//
//   found row (floats) --> cell texts (six digits), angle cell (degrees)
//                      --> read back: texts as floats, degrees as radians
//                      --> the drawing, the readout of the read-back hypotenuse

#include "core/format/numbertext.h"
#include "core/geometry/trianglevalues.h"
#include "core/triangles/trianglesearch.h"

#include <QString>

#include <array>

namespace Trigonix {

// How the table, the readout and the listings write a number: at most six
// significant digits, no trailing zeros, always a decimal point.
QString shownNumber(double value);

// The same number as a person reads it in the window or on a sheet: the
// decimal separator of the user's language (3,33333 in German), never a
// group separator. Files and listings keep shownNumber().
QString localNumber(double value);
// A text of shownNumber() in that form.
QString localText(const QString &number);

// The angle cell's value: the found angle in degrees.
double shownDegrees(float angleRadians);

// The angle as the selection reads the angle cell back: the cell's double
// as text, read as a float, turned into radians and rounded to a float.
float selectedAngle(double degrees);

struct ShownRow
{
    QString length; // the cell texts
    QString height;
    QString hypotenuse;
    double degrees; // the angle cell's value
    QString angle; // the degrees with six significant digits
    // How far the hypotenuse, read back from its text, lies above the whole
    // or half hole below it: the readout's value and its text.
    double deviationMicrometres;
    QString deviation;
    bool studless;
    // Built turned a quarter, so that the row's other acute angle, in
    // degrees as the table would show it, lies against the horizontal.
    bool turned = false;
    double turnedDegrees = 0;
    QString turnedAngle;

    // What selecting the row hands to the drawing: the texts read back as
    // floats and the degrees back as radians. Worked out on demand, as a
    // listing of a million rows needs only the texts.
    TriangleValues triangle() const;
};

ShownRow shownRow(const TriangleRow &row, bool studless);

// The row turned a quarter, standing at turnedDegrees.
ShownRow turnedRow(ShownRow row, double turnedDegrees);

// What a turned row says about itself in the files: "Turned a quarter: the
// triangle of the row 3 x 3.33333 x 5 (53.1301 degrees), standing at
// 36.8699 degrees." Empty for a row that is not turned.
// Files (LDraw, PNG, SVG) keep the words as written; a sheet a person reads
// takes them in the user's language.
enum class NoteWords { AsWritten, Translated };
QString turnedNote(const ShownRow &row, NoteWords words = NoteWords::AsWritten);

// The readout's value for a hypotenuse as its cell shows it.
double shownDeviation(float hypotenuseHoles);

// A row's five texts (length, height, hypotenuse, angle, deviation), the
// very bytes of shownRow()'s texts, written without a QString: for
// listings of a million rows.
struct ShownTexts
{
    static constexpr int count = 5;
    std::array<std::array<char, maxNumberTextLength>, count> text;
    std::array<int, count> length;
};
void writeShownTexts(const TriangleRow &row, ShownTexts &texts);

// Whether any of the row's texts could be longer than lengths, mostly told
// without writing them: a listing's column widths need every row, and
// nearly all rows hold whole or half numbers or are plainly no wider.
bool mayBeLonger(const TriangleRow &row, const std::array<int, ShownTexts::count> &lengths);

} // namespace Trigonix
