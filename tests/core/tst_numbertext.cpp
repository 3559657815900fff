// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format/numbertext.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

// The fast texts must be Qt's, byte for byte. bench/numbertext_check goes
// through every value a search can list; this keeps the edges and a spread
// of other values in the suite.
class tst_NumberText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the function with the _data suffix first, then calls sameAsQt() once for each
    // row it added.
    void sameAsQt_data();
    void sameAsQt();
    void spreadOfValues();
    void readBack();
    void lengthBound();
};

namespace {

QByteArray fast(double value)
{
    return QByteArray::fromStdString(Trigonix::numberText(value));
}

// The reference for the whole test: six significant digits in 'g' form, which drops trailing zeros
// and picks plain or exponent notation by size.
QByteArray qt(double value)
{
    return QString::number(value, 'g', 6).toLatin1();
}

double fromBits(quint64 bits)
{
    double value;
    // Copying the bytes reinterprets them without breaking the aliasing rules. Any 64-bit pattern
    // is accepted, so random input also yields infinities, NaNs and subnormals.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

void tst_NumberText::sameAsQt_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("whole") << 3.0 << QByteArray("3");
    QTest::newRow("half hole") << 14.5 << QByteArray("14.5");
    // The division is done in float and only then widened, so the double is about 3.33333325, not
    // the double nearest to ten thirds.
    QTest::newRow("ten thirds") << double(10.0f / 3) << QByteArray("3.33333");
    QTest::newRow("largest length") << 9999.0 << QByteArray("9999");
    QTest::newRow("six digits, trailing zeros") << 100000.0 << QByteArray("100000");
    // Eighths are exact in binary, so what follows the sixth digit here is exactly one half.
    // Rounding halves to even would give 1234.12; the expected text rounds away from zero.
    QTest::newRow("exact half rounds up") << 1234.125 << QByteArray("1234.13");
    // The digit before the half is 7, so rounding to even and rounding away from zero agree on
    // this one.
    QTest::newRow("exact half of an odd digit") << 1234.375 << QByteArray("1234.38");
    QTest::newRow("exact half, six-digit whole") << 123456.5 << QByteArray("123457");
    // One step below the tie, about 2.3e-13 less, must already round down. Scaling that loses the
    // last bits would turn it back into a tie.
    QTest::newRow("just below a half") << std::nextafter(1234.125, 0.0) << QByteArray("1234.12");
    // The carry makes 1000000, whose exponent 6 is no longer below the precision of 6, so the
    // notation changes too. The form has to be chosen after rounding, not before.
    QTest::newRow("rounds up to a new digit") << 999999.5 << QByteArray("1e+06");
    QTest::newRow("rounds up to ten") << 9.999996 << QByteArray("10");
    QTest::newRow("million") << 1e6 << QByteArray("1e+06");
    QTest::newRow("seven digits") << 1234567.0 << QByteArray("1.23457e+06");
    QTest::newRow("smallest without exponent") << 1e-4 << QByteArray("0.0001");
    QTest::newRow("largest with negative exponent") << 9.999994e-5 << QByteArray("9.99999e-05");
    // Same rule at the small end: the value starts with exponent -5, but rounding lifts it to -4,
    // the lowest exponent still written plainly.
    QTest::newRow("rounds up to 1e-4") << 9.999996e-5 << QByteArray("0.0001");
    QTest::newRow("small angle") << 0.006876184 << QByteArray("0.00687618");
    QTest::newRow("negative") << -2.5 << QByteArray("-2.5");
    QTest::newRow("negative half") << -1234.125 << QByteArray("-1234.13");
    // Where the expected text comes from qt(), the first comparison in sameAsQt() holds by itself,
    // and only the one with fast() tests anything.
    QTest::newRow("edge of the fast range, low")
        << std::ldexp(1.0, -34) << qt(std::ldexp(1.0, -34));
    QTest::newRow("below the fast range") << std::ldexp(1.0, -35) << qt(std::ldexp(1.0, -35));
    QTest::newRow("edge of the fast range, high") << std::ldexp(1.9, 49) << qt(std::ldexp(1.9, 49));
    QTest::newRow("above the fast range") << std::ldexp(1.0, 50) << qt(std::ldexp(1.0, 50));
    QTest::newRow("three-digit exponent") << 1.5e-300 << QByteArray("1.5e-300");
    QTest::newRow("zero") << 0.0 << QByteArray("0");
    QTest::newRow("negative zero") << -0.0 << qt(-0.0);
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min()
                                        << qt(std::numeric_limits<double>::denorm_min());
    QTest::newRow("largest") << std::numeric_limits<double>::max() << QByteArray("1.79769e+308");
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << qt(HUGE_VAL);
    // NaN is unequal even to itself, but the test compares texts, so this row works like the
    // others.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN()
                                  << qt(std::numeric_limits<double>::quiet_NaN());
}

void tst_NumberText::sameAsQt()
{
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    QCOMPARE(qt(value), text); // the expectation itself is Qt's text
    QCOMPARE(fast(value), text);
}

void tst_NumberText::spreadOfValues()
{
    // Random doubles over the whole range, and every float around places
    // where the text changes its shape or its digit count.
    QRandomGenerator random(18);
    for (int i = 0; i < 20000; ++i) {
        const double value = fromBits(random.generate64());
        QCOMPARE(fast(value), qt(value));
    }
    for (int i = 0; i < 20000; ++i) {
        // The factor lies in [1, 2) and the exponent runs from -40 to 54, since bounded() excludes
        // its upper end. That reaches past both edges of the fast range, 2^-34 and 2^50.
        const double value = std::ldexp(1 + random.generateDouble(), random.bounded(-40, 55));
        QCOMPARE(fast(value), qt(value));
    }
    for (const float centre : { 1e-4f, 0.1f, 1.0f, 10.0f, 1000.0f, 100000.0f, 1e6f }) {
        float value = centre;
        // Walks 2000 neighbouring floats down, so that the 4000 checks below run from 2000 steps
        // under the centre to 1999 above it.
        for (int i = 0; i < 2000; ++i)
            value = std::nextafter(value, 0.0f);
        for (int i = 0; i < 4000; ++i, value = std::nextafter(value, HUGE_VALF))
            QCOMPARE(fast(value), qt(value));
    }
}

void tst_NumberText::readBack()
{
    // What the selection and the readout read from a cell's text.
    QRandomGenerator random(13);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::ldexp(1 + random.generateDouble(), random.bounded(-40, 55));
        const QString text = QString::number(value, 'g', 6);
        QCOMPARE(Trigonix::shownValue(value), text.toDouble());
        // The value is also compared after narrowing to float, against the text parsed as float.
        QCOMPARE(float(Trigonix::shownValue(value)), text.toFloat());
    }
    QCOMPARE(Trigonix::shownValue(double(10.0f / 3)), 3.33333);
    // 1e300 / 3 is far beyond the exponents drawn above, so it covers the very large values.
    QCOMPARE(Trigonix::shownValue(1e300 / 3), QString::number(1e300 / 3, 'g', 6).toDouble());
}

void tst_NumberText::lengthBound()
{
    // Exact for every whole and half number up to 99999.5, either sign.
    for (int halves = 2; halves < 200000; ++halves) {
        // The first value is 1 and the last 99999.5. For halves = 3 it is 1.5, length 3, and -1.5
        // has length 4.
        const double value = halves / 2.0;
        QCOMPARE(Trigonix::numberTextLengthBound(value), int(fast(value).size()));
        QCOMPARE(Trigonix::numberTextLengthBound(-value), int(fast(-value).size()));
    }
    // Never short for anything else, around the edges of its range included.
    QRandomGenerator random(21);
    auto check = [](double value) {
        // QVERIFY2 leaves by a plain return, so the lambda must return void. Seventeen digits in
        // the message are enough to identify the double exactly.
        QVERIFY2(Trigonix::numberTextLengthBound(value) >= fast(value).size(),
            qPrintable(QString::number(value, 'g', 17)));
    };
    for (int i = 0; i < 100000; ++i) {
        check(std::ldexp(1 + random.generateDouble(), random.bounded(-20, 20)));
        check(fromBits(random.generate64()));
    }
    // The ends of the exact range, 1 and 99999.5, and places where the digit count grows, each
    // approached from both sides in single double steps.
    for (const double edge : { 1.0, 10.0, 99999.5, 100000.0 }) {
        double value = edge;
        for (int i = 0; i < 1000; ++i)
            value = std::nextafter(value, 0.0);
        for (int i = 0; i < 2000; ++i, value = std::nextafter(value, HUGE_VAL))
            check(value);
    }
    QCOMPARE(Trigonix::numberTextLengthBound(3333.33), 7);
    // The text "0.5" has three characters, but below 1 the bound falls back to the general maximum
    // instead of counting digits.
    QCOMPARE(Trigonix::numberTextLengthBound(0.5), Trigonix::maxNumberTextLength);
}

QTEST_GUILESS_MAIN(tst_NumberText)
#include "tst_numbertext.moc"
