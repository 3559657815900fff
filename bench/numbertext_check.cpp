// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the fast number texts against QString::number(value, 'g', 6) on
// every value a search up to 9999 x 9999 can put in a row, not a sample:
//
// - every float from 1 to 16384: all lengths, heights and hypotenuses (the
//   longest is under 15,620 holes), with their read-back values;
// - every six-digit text from 1 to 99999.9: all values the deviation
//   readout is computed from, with the readout itself;
// - every float from 2^-15 to 2 radians as the table's degrees: all angles
//   (the smallest is about 1e-4);
// - every row of the largest searches, all five listed texts, as the
//   listing writes them and as the table's row (shownRow) has them.
//
// Runs on all cores; a few minutes. Prints what it checked and exits 1 on
// the first difference.
//
//   numbertext_check [quick]     quick: every 64th float only

#include "core/format/numbertext.h"
#include "core/triangles/deviation.h"
#include "core/triangles/shownrow.h"
#include "core/triangles/trianglesearch.h"

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

namespace {

constexpr double pi = 3.141592653589793;

std::atomic<bool> failed { false };

bool sameText(double value, const char *what)
{
    char fast[Trigonix::maxNumberTextLength];
    const int length = int(Trigonix::writeNumber(fast, value) - fast);
    const QByteArray qt = QString::number(value, 'g', 6).toLatin1();
    if (length == qt.size() && std::memcmp(fast, qt.constData(), std::size_t(length)) == 0)
        return true;
    if (!failed.exchange(true))
        std::printf("DIFFERENT %s %a: fast \"%.*s\", Qt \"%s\"\n", what, value, length, fast,
            qt.constData());
    return false;
}

bool sameReadBack(double value)
{
    const float fast = float(Trigonix::shownValue(value));
    const float qt = QString::number(value, 'g', 6).toFloat();
    if (fast == qt)
        return true;
    if (!failed.exchange(true))
        std::printf("DIFFERENT read-back of %a: fast %a, Qt %a\n", value, double(fast), double(qt));
    return false;
}

// Runs check(i) for i in [begin, end) on all cores.
void forAll(std::uint64_t begin, std::uint64_t end, std::uint64_t step,
    const std::function<bool(std::uint64_t)> &check)
{
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<std::uint64_t> next { begin };
    constexpr std::uint64_t block = 1 << 16;
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            for (std::uint64_t first = next.fetch_add(block * step); first < end && !failed;
                 first = next.fetch_add(block * step)) {
                const std::uint64_t last = std::min(end, first + block * step);
                for (std::uint64_t i = first; i < last; i += step)
                    check(i);
            }
        });
    }
    for (std::thread &thread : pool)
        thread.join();
}

std::uint32_t floatBits(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float bitsFloat(std::uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void report(const char *what, std::uint64_t count, const QElapsedTimer &timer)
{
    std::printf("%-58s %11llu values  %6.1f s  %s\n", what, static_cast<unsigned long long>(count),
        timer.elapsed() / 1000.0, failed ? "FAILED" : "same");
    std::fflush(stdout);
}

void checkFloats(const char *what, float low, float high, std::uint64_t step,
    const std::function<bool(float)> &check)
{
    QElapsedTimer timer;
    timer.start();
    const std::uint64_t begin = floatBits(low);
    const std::uint64_t end = floatBits(high);
    forAll(begin, end, step,
        [&](std::uint64_t bits) { return check(bitsFloat(std::uint32_t(bits))); });
    report(what, (end - begin + step - 1) / step, timer);
}

enum class Texts { Fast, Shown, Qt };

// A row's five listed texts: from writeShownTexts(), from shownRow(), and
// worked out with Qt alone as the table always did.
std::string listed(const Trigonix::TriangleRow &row, Texts texts)
{
    if (texts == Texts::Fast) {
        Trigonix::ShownTexts shown;
        Trigonix::writeShownTexts(row, shown);
        std::string line;
        for (int i = 0; i < Trigonix::ShownTexts::count; ++i)
            line.append(shown.text[std::size_t(i)].data(),
                std::size_t(shown.length[std::size_t(i)])) += ' ';
        return line;
    }
    if (texts == Texts::Shown) {
        const Trigonix::ShownRow shown = Trigonix::shownRow(row, false);
        return (shown.length + ' ' + shown.height + ' ' + shown.hypotenuse + ' ' + shown.angle + ' '
            + shown.deviation + ' ')
            .toStdString();
    }
    const QString hypotenuse = QString::number(double(row.hypotenuse), 'g', 6);
    return (QString::number(double(row.length), 'g', 6) + ' '
        + QString::number(double(row.height), 'g', 6) + ' ' + hypotenuse + ' '
        + QString::number(double(row.angle) / pi * 180, 'g', 6) + ' '
        + QString::number(Trigonix::deviationMicrometres(hypotenuse.toFloat()), 'g', 6) + ' ')
        .toStdString();
}

void checkRows(const char *what, const Trigonix::SearchOptions &options)
{
    QElapsedTimer timer;
    timer.start();
    const std::vector<Trigonix::TriangleRow> rows = Trigonix::findTriangles(options);
    forAll(0, rows.size(), 1, [&](std::uint64_t i) {
        const std::string qt = listed(rows[i], Texts::Qt);
        if (listed(rows[i], Texts::Fast) == qt && listed(rows[i], Texts::Shown) == qt)
            return true;
        if (!failed.exchange(true))
            std::printf("DIFFERENT row %llu: fast \"%s\", shownRow \"%s\", Qt \"%s\"\n",
                static_cast<unsigned long long>(i), listed(rows[i], Texts::Fast).c_str(),
                listed(rows[i], Texts::Shown).c_str(), qt.c_str());
        return false;
    });
    report(what, rows.size(), timer);
}

} // namespace

int main(int argc, char *argv[])
{
    const bool quick = argc > 1 && std::strcmp(argv[1], "quick") == 0;
    const std::uint64_t step = quick ? 64 : 1;
    QElapsedTimer total;
    total.start();

    checkFloats("lengths, heights, hypotenuses: floats in [1, 16384)", 1.0f, 16384.0f, step,
        [](float value) { return sameText(value, "length") && sameReadBack(value); });

    {
        // value = digits * 10^(exponent - 5): every text from 1 to 99999.9.
        QElapsedTimer timer;
        timer.start();
        forAll(0, 5 * 900000, quick ? 7 : 1, [](std::uint64_t i) {
            const int exponent = int(i / 900000);
            const double digits = double(100000 + i % 900000);
            const double text = exponent >= 5 ? digits : digits / std::pow(10.0, 5 - exponent);
            const float hypotenuse = QString::number(text, 'g', 6).toFloat();
            return sameText(Trigonix::deviationMicrometres(hypotenuse), "deviation");
        });
        report("deviation readouts: every 6-digit text in [1, 100000)",
            5 * 900000 / (quick ? 7 : 1), timer);
    }

    checkFloats("angles in degrees: floats in [2^-15, 2) radians", std::ldexp(1.0f, -15), 2.0f,
        step, [](float angle) { return sameText(double(angle) / pi * 180, "angle"); });

    for (const auto &[name, half, studless] :
        { std::tuple { "rows 9999 x 9999, multiples", false, false },
            std::tuple { "rows 9999 x 9999, half offsets, multiples", true, false },
            std::tuple { "rows 9999 x 9999, studless, multiples", false, true },
            std::tuple { "rows 9999 x 9999, half offsets, studless, multiples", true, true } }) {
        Trigonix::SearchOptions options;
        options.maxLength = 9999;
        options.maxHeight = 9999;
        options.halfOffsets = half;
        options.studless = studless;
        options.multiples = true;
        checkRows(name, options);
    }

    std::printf(
        "%s in %.1f s\n", failed ? "DIFFERENCES FOUND" : "all the same", total.elapsed() / 1000.0);
    return failed ? 1 : 0;
}
