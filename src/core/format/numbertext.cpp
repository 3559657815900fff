// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format/numbertext.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

// Qt formats through double-conversion, which is exact but slow for a
// million rows. Here the six digits come from integer arithmetic on the
// double's own bits: the value is m * 2^q exactly, so m * 10^s / 2^-q (or
// m / (10^-s * 2^-q)) is the value scaled to six digits, and its integer
// part and remainder say how to round without any error. Exact halves
// round up, as Qt does (std::to_chars rounds them to even). Values
// outside the range the integers cover go to Qt itself.

namespace Trigonix {

namespace {

#if defined(__SIZEOF_INT128__)
#define TRIGONIX_FAST_NUMBERS 1
using Wide = unsigned __int128;
#endif

constexpr std::uint64_t powersOfTen[] = { 1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL,
    1000000ULL, 10000000ULL, 100000000ULL, 1000000000ULL, 10000000000ULL, 100000000000ULL,
    1000000000000ULL, 10000000000000ULL, 100000000000000ULL, 1000000000000000ULL,
    10000000000000000ULL };

// A positive value rounded to six significant digits: digits * 10^(exponent - 5),
// digits from 100000 to 999999.
struct Rounded
{
    std::uint32_t digits;
    int exponent;
};

#if defined(TRIGONIX_FAST_NUMBERS)

// Binary exponents of the fast range, about 6e-11 to 1e15.
constexpr int lowestPowerOfTwo = -34;
constexpr int highestPowerOfTwo = 49;

// Rounds a positive normal double within the fast range.
Rounded roundPositive(std::uint64_t mantissa, int binaryExponent)
{
    const int q = binaryExponent - 52; // value = mantissa * 2^q, q <= -3 here
    // floor(k * log10(2)), exact for these k; the decimal exponent is this or one more.
    const int k = binaryExponent;
    int exponent = k >= 0 ? (k * 78913) >> 18 : -((-k * 78913 + (1 << 18) - 1) >> 18);
    for (;;) {
        const int s = 5 - exponent;
        std::uint64_t digits;
        bool roundUp;
        if (s >= 0) {
            const Wide scaled = Wide(mantissa) * powersOfTen[s];
            const int shift = -q;
            digits = std::uint64_t(scaled >> shift);
            const Wide remainder = scaled & ((Wide(1) << shift) - 1);
            roundUp = remainder >= (Wide(1) << (shift - 1));
        } else {
            const Wide divisor = Wide(powersOfTen[-s]) << -q;
            digits = std::uint64_t(Wide(mantissa) / divisor);
            const Wide remainder = Wide(mantissa) % divisor;
            roundUp = 2 * remainder >= divisor;
        }
        if (digits >= 1000000) {
            ++exponent;
            continue;
        }
        if (roundUp && ++digits == 1000000) {
            digits = 100000;
            ++exponent;
        }
        return { std::uint32_t(digits), exponent };
    }
}

// True for a finite nonzero value in the fast range; its magnitude rounded.
bool roundMagnitude(double value, Rounded &rounded)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = int((bits >> 52) & 0x7ff);
    const int binaryExponent = biased - 1023;
    if (biased == 0 || biased == 0x7ff || binaryExponent < lowestPowerOfTwo
        || binaryExponent > highestPowerOfTwo)
        return false;
    const std::uint64_t mantissa =
        (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
    rounded = roundPositive(mantissa, binaryExponent);
    return true;
}

#else

bool roundMagnitude(double, Rounded &)
{
    return false;
}

#endif

char *writeFromQt(char *out, double value)
{
    const QByteArray text = QString::number(value, 'g', 6).toLatin1();
    std::memcpy(out, text.constData(), std::size_t(text.size()));
    return out + text.size();
}

} // namespace

char *writeNumber(char *out, double value)
{
    Rounded rounded;
    if (!roundMagnitude(value, rounded))
        return writeFromQt(out, value);
    if (value < 0)
        *out++ = '-';

    // The six digits, and how many are left without trailing zeros.
    char text[6];
    std::uint32_t digits = rounded.digits;
    for (int i = 5; i >= 0; --i) {
        text[i] = char('0' + digits % 10);
        digits /= 10;
    }
    int count = 6;
    while (text[count - 1] == '0')
        --count;
    auto copy = [&out, &text](int from, int to) {
        for (int i = from; i < to; ++i)
            *out++ = text[i];
    };

    const int exponent = rounded.exponent;
    if (exponent < -4 || exponent >= 6) {
        copy(0, 1);
        if (count > 1) {
            *out++ = '.';
            copy(1, count);
        }
        *out++ = 'e';
        *out++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude >= 100)
            *out++ = char('0' + magnitude / 100);
        *out++ = char('0' + magnitude / 10 % 10);
        *out++ = char('0' + magnitude % 10);
        return out;
    }
    if (exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = exponent + 1; i < 0; ++i)
            *out++ = '0';
        copy(0, count);
        return out;
    }
    // Digits before the point, padded with zeros; the rest after it.
    const int whole = exponent + 1;
    copy(0, std::min(count, whole));
    for (int i = count; i < whole; ++i)
        *out++ = '0';
    if (count > whole) {
        *out++ = '.';
        copy(whole, count);
    }
    return out;
}

int numberTextLengthBound(double value)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1 && magnitude < 1e5))
        return maxNumberTextLength;
    const int sign = value < 0 ? 1 : 0;
    const int whole =
        1 + (magnitude >= 10) + (magnitude >= 100) + (magnitude >= 1000) + (magnitude >= 10000);
    // Up to 99999.5 both need at most six digits, so they are written as
    // they are: the whole digits, then ".5" for a half.
    if (magnitude == std::floor(magnitude))
        return sign + whole;
    if (2 * magnitude == std::floor(2 * magnitude))
        return sign + whole + 2;
    // Six digits round up at most to 100000, six characters.
    return sign + 7;
}

std::string numberText(double value)
{
    char text[maxNumberTextLength];
    return std::string(text, writeNumber(text, value));
}

double shownValue(double value)
{
    Rounded rounded;
    if (!roundMagnitude(value, rounded))
        return QString::number(value, 'g', 6).toDouble();
    // Both operands are exact, so the one rounding of the product or the
    // quotient gives the double nearest the text, as reading it does.
    const int scale = rounded.exponent - 5;
    const double magnitude = scale >= 0 ? double(rounded.digits) * double(powersOfTen[scale])
                                        : double(rounded.digits) / double(powersOfTen[-scale]);
    return value < 0 ? -magnitude : magnitude;
}

} // namespace Trigonix
