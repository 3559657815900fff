// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/input/numberreader.h"

#include "core/geometry/units.h"
#include "core/input/searchtext.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace Trigonix {

// Base 10 is fixed, so "010" reads as 10 and "0x10" is refused; empty text and a number too large
// for int give nullopt as well.
std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

// Tries the C locale's decimal point first and the default locale only if that fails. With a
// decimal comma "2,5" is read on the second try, while "1.000" is already 1 after the first. An
// overflow comes back as infinity, so callers must check the range.
std::optional<double> decimalNumber(const QString &text, DecimalSeparators separators)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Qt reports an overflow as a failure that returns infinity.
    if (ok || std::isinf(value))
        return value;
    if (separators == DecimalSeparators::PointOrLocale) {
        QLocale locale;
        // "1,000" is no thousand: grouping would read a typo as a number.
        locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
        const double local = locale.toDouble(text, &ok);
        if (ok || std::isinf(local))
            return local;
    }
    return std::nullopt;
}

bool fits(const WholeField &field, int value)
{
    return value >= field.lowest && value <= field.highest;
}

// Both bounds are exclusive. NaN fails either comparison, and infinity fails even against a bound
// of noBound, so neither gets through.
bool fits(const DecimalField &field, double value)
{
    return value > field.above && value < field.below;
}

Result<int> readWhole(const QString &text, const WholeField &field)
{
    const std::optional<int> value = wholeNumber(text);
    if (value && fits(field, *value))
        return *value;
    return Result<int>::refused(numberRefusal(text, field));
}

Result<double> readDecimal(
    const QString &text, const DecimalField &field, DecimalSeparators separators)
{
    const std::optional<double> value = decimalNumber(text, separators);
    if (value && fits(field, *value))
        return *value;
    return Result<double>::refused(numberRefusal(text, field));
}

// A colon alone decides the reading. Plain degrees leave the slope text empty, which slopeNote()
// relies on to tell the two apart; a slope keeps its trimmed text beside the computed degrees.
Result<TypedAngle> readAngle(
    const QString &text, const DecimalField &field, DecimalSeparators separators)
{
    if (!isSlope(text)) {
        const Result<double> degrees = readDecimal(text, field, separators);
        if (!degrees.ok())
            return Result<TypedAngle>::refused(degrees.reason());
        return TypedAngle { degrees.value(), QString() };
    }
    const QString trimmed = text.trimmed();
    const QStringList parts = trimmed.split(QLatin1Char(':'));
    // "1:2:3" gives three parts and is refused here; "1:" gives two, but its empty half fails to
    // parse.
    if (parts.size() == 2) {
        const std::optional<double> rise = decimalNumber(parts[0], separators);
        const std::optional<double> run = decimalNumber(parts[1], separators);
        // Without the finite checks, two overflowing halves would compare equal and pass as 45
        // degrees.
        if (rise && run && *rise > 0 && *run > 0 && std::isfinite(*rise) && std::isfinite(*run)) {
            // 1:1 is 45 degrees exactly, as a builder means it.
            const double degrees = *rise == *run ? 45 : std::atan2(*rise, *run) * (180 / Units::pi);
            // For example, 3:4 gives about 36.87. An extreme ratio can round to 0 or 90 degrees,
            // so the field's bounds still apply.
            if (fits(field, degrees))
                return TypedAngle { degrees, trimmed };
        }
    }
    return Result<TypedAngle>::refused(
        Search::tr("expected a slope RISE:RUN of two numbers above 0, not \"%1\"").arg(text));
}

bool isSlope(const QString &text)
{
    return text.contains(QLatin1Char(':'));
}

QString capitalised(const QString &words)
{
    // front() must not be called on an empty string.
    if (words.isEmpty())
        return words;
    return words.front().toUpper() + words.mid(1);
}

QString slopeNote(const TypedAngle &angle, const QString &degreesText)
{
    if (angle.slope.isEmpty())
        return QString();
    return Search::tr("%1 = %2 degrees").arg(angle.slope, degreesText);
}

QString numberRefusal(const QString &text, const WholeField &field)
{
    // The typed text goes in last, so a "%1" inside it is not taken for a placeholder by a later
    // arg().
    return Search::tr("expected a whole number from %1 to %2, not \"%3\"")
        .arg(field.lowest)
        .arg(field.highest)
        .arg(text);
}

QString numberRefusal(const QString &text, const DecimalField &field)
{
    switch (field.kind) {
    case DecimalField::Kind::Angle:
        return Search::tr("expected an angle above %1 and below %2 degrees, not \"%3\"")
            .arg(field.above)
            .arg(field.below)
            .arg(text);
    case DecimalField::Kind::Tolerance:
        // The window's words since its first version; every tolerance is above 0.
        return Search::tr("Tolerance \"%1\" is not a percentage: enter a number above 0 with "
                          "a decimal point, such as 2.5, or turn it off")
            .arg(text);
    case DecimalField::Kind::Number:
        // Leaves for the return after the switch, whose message names the lower bound only.
        break;
    }
    return Search::tr("expected a number above %1, not \"%2\"").arg(field.above).arg(text);
}

} // namespace Trigonix
