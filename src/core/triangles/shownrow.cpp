// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/triangles/shownrow.h"

#include <QCoreApplication>
#include <QLocale>

#include "core/geometry/units.h"
#include "core/triangles/deviation.h"

#include <QVariant>

namespace Trigonix {

namespace {

// The same double in both directions of the round trip.
using Units::pi;

} // namespace

QString shownNumber(double value)
{
    // QString::number(value, 'g', 6), byte for byte, without its detour
    // through double-conversion.
    char text[maxNumberTextLength];
    return QString::fromLatin1(text, int(writeNumber(text, value) - text));
}

QString localNumber(double value)
{
    return localText(shownNumber(value));
}

QString localText(const QString &number)
{
    return QString(number).replace(QLatin1Char('.'), QString(QLocale().decimalPoint()));
}

double shownDegrees(float angleRadians)
{
    return double(angleRadians) / pi * 180;
}

float selectedAngle(double degrees)
{
    // The cell's display data is the double itself; its text carries full
    // precision.
    const float cellDegrees = QVariant(degrees).toString().toFloat();
    return float(double(cellDegrees) * pi / 180);
}

ShownRow shownRow(const TriangleRow &row, bool studless)
{
    ShownRow shown;
    shown.length = shownNumber(double(row.length));
    shown.height = shownNumber(double(row.height));
    shown.hypotenuse = shownNumber(double(row.hypotenuse));
    shown.degrees = shownDegrees(row.angle);
    shown.angle = shownNumber(shown.degrees);
    shown.deviationMicrometres = shownDeviation(row.hypotenuse);
    shown.deviation = shownNumber(shown.deviationMicrometres);
    shown.studless = studless;
    return shown;
}

ShownRow turnedRow(ShownRow row, double turnedDegrees)
{
    row.turned = true;
    row.turnedDegrees = turnedDegrees;
    row.turnedAngle = shownNumber(turnedDegrees);
    return row;
}

QString turnedNote(const ShownRow &row, NoteWords words)
{
    if (!row.turned)
        return {};
    static const char text[] = QT_TRANSLATE_NOOP("BuildSheet",
        "Turned a quarter: the triangle of the row %1 x %2 x %3 "
        "(%4 degrees), standing at %5 degrees.");
    if (words == NoteWords::AsWritten) {
        return QString::fromLatin1(text).arg(
            row.length, row.height, row.hypotenuse, row.angle, row.turnedAngle);
    }
    return QCoreApplication::translate("BuildSheet", text)
        .arg(localText(row.length), localText(row.height), localText(row.hypotenuse),
            localText(row.angle), localText(row.turnedAngle));
}

double shownDeviation(float hypotenuseHoles)
{
    // The hypotenuse as read back from its text (QString::toFloat gives the
    // same float).
    return deviationMicrometres(float(shownValue(double(hypotenuseHoles))));
}

void writeShownTexts(const TriangleRow &row, ShownTexts &texts)
{
    const std::array<double, ShownTexts::count> values = { double(row.length), double(row.height),
        double(row.hypotenuse), shownDegrees(row.angle), shownDeviation(row.hypotenuse) };
    for (int i = 0; i < ShownTexts::count; ++i) {
        char *start = texts.text[std::size_t(i)].data();
        texts.length[std::size_t(i)] = int(writeNumber(start, values[std::size_t(i)]) - start);
    }
}

bool mayBeLonger(const TriangleRow &row, const std::array<int, ShownTexts::count> &lengths)
{
    // The deviation is never negative, and no text of a number that is not
    // negative is longer than 12 characters ("1.23457e-100").
    constexpr int longestDeviation = 12;
    return numberTextLengthBound(double(row.length)) > lengths[0]
        || numberTextLengthBound(double(row.height)) > lengths[1]
        || numberTextLengthBound(double(row.hypotenuse)) > lengths[2]
        || numberTextLengthBound(shownDegrees(row.angle)) > lengths[3]
        || longestDeviation > lengths[4];
}

TriangleValues ShownRow::triangle() const
{
    return { length.toFloat(), height.toFloat(), hypotenuse.toFloat(), selectedAngle(degrees),
        studless, turned };
}

} // namespace Trigonix
