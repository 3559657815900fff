// SPDX-License-Identifier: GPL-3.0-or-later
// Every number a person types goes through one reader: whole numbers and
// decimals, the point everywhere, the locale's separator only where asked,
// and a refusal in the same words wherever it is shown.

#include "core/input/fieldlimits.h"
#include "localeguard.h"

#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cmath>
#include <limits>

using Trigonix::DecimalSeparators;

// Checks how typed text becomes a decimal, a whole number or an angle, and how a refusal is
// worded. The bare readers return an optional, while the field readers apply limits and return a
// Result holding a value or a reason, so the tests look at ok() before asking for value(). In the
// tables, NaN or -1 stands for text that must not be read as a number. A LocaleGuard is in place
// before the readers run in the locale-dependent tests. The last test lets a child process die,
// because asking a refusal for its value ends the program.
Q_DECLARE_METATYPE(Trigonix::DecimalSeparators)

namespace {

// Infinity is kept apart from "no number": the bare reader returns it as a value, and the field's
// limits then refuse it.
constexpr double inf = std::numeric_limits<double>::infinity();
// A decimal that reads as no number at all.
const double noNumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Qt Test runs a slot's _data partner first and then calls the slot once for each row;
// refusedValueEnds has no partner and runs once.
class NumberReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void decimals_data();
    void decimals();
    void wholeNumbers_data();
    void wholeNumbers();
    void slopes_data();
    void slopes();
    void refusals_data();
    void refusals();
    void refusedValueEnds();
};

void NumberReaderTest::decimals_data()
{
    // Each row holds two expectations: what the bare reader returns and whether the tolerance
    // field accepts it. They differ for -2.5, 0 and infinity, which read as numbers but lie
    // outside the field's limits.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<DecimalSeparators>("separators");
    QTest::addColumn<double>("number"); // NaN: no number
    QTest::addColumn<bool>("tolerance"); // a tolerance field takes it

    const auto point = DecimalSeparators::Point;
    const auto local = DecimalSeparators::PointOrLocale;
    QTest::newRow("point") << "C"
                           << "2.5" << point << 2.5 << true;
    QTest::newRow("German point, read as a point") << "de_DE"
                                                   << "2.5" << local << 2.5 << true;
    QTest::newRow("German comma") << "de_DE"
                                  << "0,5" << local << 0.5 << true;
    QTest::newRow("German comma where the point only counts")
        << "de_DE"
        << "0,5" << point << noNumber << false;
    // The comma is not the decimal separator in English, so the text is refused instead of being
    // taken as 1000 or as 1.
    QTest::newRow("comma in English: no grouping") << "en_US"
                                                   << "1,000" << local << noNumber << false;
    // The point is a decimal point even where the locale uses it to group thousands, so this reads
    // as 1.0.
    QTest::newRow("German 1.000 is one, not a thousand") << "de_DE"
                                                         << "1.000" << local << 1.0 << true;
    QTest::newRow("German grouping refused") << "de_DE"
                                             << "1.000,5" << local << noNumber << false;
    QTest::newRow("French comma") << "fr_FR"
                                  << "12,25" << local << 12.25 << true;
    QTest::newRow("blanks around") << "C"
                                   << " 2.5 " << point << 2.5 << true;
    QTest::newRow("German blanks around") << "de_DE"
                                          << " 2,5 " << local << 2.5 << true;
    QTest::newRow("blank inside") << "C"
                                  << "2. 5" << point << noNumber << false;
    QTest::newRow("plus") << "C"
                          << "+2.5" << point << 2.5 << true;
    QTest::newRow("no leading digit") << "C"
                                      << ".5" << point << 0.5 << true;
    QTest::newRow("minus: a number, not a tolerance") << "C"
                                                      << "-2.5" << point << -2.5 << false;
    QTest::newRow("zero") << "C"
                          << "0" << point << 0.0 << false;
    QTest::newRow("exponent") << "C"
                              << "1e-3" << point << 0.001 << true;
    // 1e999 is beyond the largest double, about 1.8e308.
    QTest::newRow("overflow reads as infinity") << "C"
                                                << "1e999" << point << inf << false;
    // Too small for a double: the text is refused instead of quietly turning into 0.
    QTest::newRow("underflow") << "C"
                               << "1e-999" << point << noNumber << false;
    QTest::newRow("infinity") << "C"
                              << "inf" << point << inf << false;
    QTest::newRow("empty") << "C"
                           << "" << local << noNumber << false;
    QTest::newRow("blanks only") << "de_DE"
                                 << "   " << local << noNumber << false;
    QTest::newRow("letters") << "C"
                             << "abc" << point << noNumber << false;
    QTest::newRow("trailing letters") << "de_DE"
                                      << "2,5%" << local << noNumber << false;
    QTest::newRow("hexadecimal") << "C"
                                 << "0x10" << point << noNumber << false;
}

void NumberReaderTest::decimals()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(DecimalSeparators, separators);
    QFETCH(double, number);
    QFETCH(bool, tolerance);
    // The guard needs a name: an unnamed temporary would be destroyed at the end of this
    // statement, before the text is read.
    const LocaleGuard language(locale);

    const std::optional<double> read = Trigonix::decimalNumber(text, separators);
    // NaN never equals itself, so the "no number" rows are recognised with isnan and only real
    // numbers reach the comparison below.
    QCOMPARE(read.has_value(), !std::isnan(number));
    if (read)
        QCOMPARE(*read, number);
    const Trigonix::Result<double> field =
        Trigonix::readDecimal(text, Trigonix::Limits::tolerance, separators);
    QCOMPARE(field.ok(), tolerance);
    if (tolerance) {
        QCOMPARE(field.value(), number);
        QVERIFY(field.reason().isEmpty());
    } else {
        // The refusal quotes the text exactly as typed, blanks included; for empty input it must
        // contain a bare pair of quotes.
        QVERIFY(field.reason().contains('"' + text + '"'));
    }
}

void NumberReaderTest::wholeNumbers_data()
{
    QTest::addColumn<QString>("text");
    // Because -1 means "no number", the text "-1" cannot be a row here: it would read as a value
    // while the table says it has none. The negative case uses -2 instead.
    QTest::addColumn<int>("number"); // -1: no number
    QTest::addColumn<bool>("maximum"); // a length or height field takes it

    QTest::newRow("one") << "1" << 1 << true;
    QTest::newRow("largest") << "9999" << 9999 << true;
    // The bare reader accepts 10000; it is the field's upper limit of 9999 that refuses it.
    QTest::newRow("one past the largest") << "10000" << 10000 << false;
    QTest::newRow("zero") << "0" << 0 << false;
    QTest::newRow("blanks around") << " 12 " << 12 << true;
    QTest::newRow("plus") << "+12" << 12 << true;
    QTest::newRow("leading zeros") << "0012" << 12 << true;
    QTest::newRow("minus two") << "-2" << -2 << false;
    QTest::newRow("decimal point") << "12.0" << -1 << false;
    QTest::newRow("decimal comma") << "12,5" << -1 << false;
    QTest::newRow("exponent") << "1e3" << -1 << false;
    // Larger than a 32-bit int can hold (2147483647), so it must give no number, not a wrapped
    // one.
    QTest::newRow("overflow") << "99999999999" << -1 << false;
    QTest::newRow("empty") << "" << -1 << false;
    QTest::newRow("blanks only") << "  " << -1 << false;
    QTest::newRow("letters") << "ten" << -1 << false;
    // Unicode counts these characters as digits, but the reader must refuse them.
    QTest::newRow("full-width digits") << "\uff11\uff12" << -1 << false;
}

void NumberReaderTest::wholeNumbers()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(bool, maximum);
    // Whole numbers never take a separator: the same in every language.
    for (const char *locale : { "C", "de_DE" }) {
        const LocaleGuard language(QString::fromLatin1(locale));
        const std::optional<int> read = Trigonix::wholeNumber(text);
        QCOMPARE(read.has_value(), number != -1);
        if (read)
            QCOMPARE(*read, number);
        // The same text now goes through the limits. The refusal expected below spells out 1 and
        // 9999, so a change to this field's range has to be carried into that wording and into the
        // rows around both limits.
        const Trigonix::Result<int> field = Trigonix::readWhole(text, Trigonix::Limits::maximum);
        QCOMPARE(field.ok(), maximum);
        if (maximum)
            QCOMPARE(field.value(), number);
        else
            QCOMPARE(field.reason(), "expected a whole number from 1 to 9999, not \"" + text + '"');
    }
}

// A slope RISE:RUN is the angle atan(RISE / RUN), worked here by hand from
// the right triangle's sides; a refusal names the text as typed.
void NumberReaderTest::slopes_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("degrees"); // NaN: refused
    QTest::addColumn<QString>("slope"); // as shown

    // 3-4-5: sin = 3/5; 5-12-13: sin = 5/13; rise = run: 45 exactly.
    QTest::newRow("3:4") << "C"
                         << "3:4" << std::asin(0.6) * 180 / M_PI << "3:4";
    // The hypotenuse is 5, so the sine is 4/5 and the angle about 53.13 degrees, the complement of
    // the 3:4 row.
    QTest::newRow("4:3") << "C"
                         << "4:3" << std::asin(0.8) * 180 / M_PI << "4:3";
    // Blanks around either number are accepted. The slope to show loses the outer blanks but keeps
    // the inner ones: " 5 : 12 " becomes "5 : 12".
    QTest::newRow("5:12 with blanks") << "C"
                                      << " 5 : 12 " << std::asin(5.0 / 13) * 180 / M_PI << "5 : 12";
    QTest::newRow("1:1 is 45") << "C"
                               << "1:1" << 45.0 << "1:1";
    QTest::newRow("2.5:2.5 is 45") << "C"
                                   << "2.5:2.5" << 45.0 << "2.5:2.5";
    // 1.5 / 2 is 0.75, the same ratio as 3:4, hence the same sine of 0.6. The slope keeps the
    // comma as it was typed.
    QTest::newRow("German comma") << "de_DE"
                                  << "1,5:2" << std::asin(0.6) * 180 / M_PI << "1,5:2";
    // Worked from the complementary angle: atan(1 / 1000) is about 0.0573 degrees, which leaves
    // about 89.9427.
    QTest::newRow("steep") << "C"
                           << "1000:1" << 90 - std::atan(0.001) * 180 / M_PI << "1000:1";
    // Zero or negative sides, missing or extra parts, letters, NaN and a side that overflows to
    // infinity are all refused. The text serves as the row's name too.
    for (const char *bad : { "0:4", "3:0", "-1:2", "1:-2", "a:b", "3:4:5", ":", "3:", ":4",
             "1e999:1", "nan:1", "1:1e-320x" })
        QTest::newRow(bad) << "C" << bad << noNumber << "";
    // The test passes PointOrLocale for every row; here the comma fails because the decimal
    // separator of en_US is itself the point.
    QTest::newRow("comma where the point only counts") << "en_US"
                                                       << "1,5:2" << noNumber << "";
}

void NumberReaderTest::slopes()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, degrees);
    QFETCH(QString, slope);
    const LocaleGuard language(locale);

    // The two fields have different upper limits, 90 and 180 degrees, but a slope with positive
    // sides always lies between 0 and 90, so both must give the same answer.
    for (const Trigonix::DecimalField &field :
        { Trigonix::Limits::triangleAngle, Trigonix::Limits::braceAngle }) {
        const Trigonix::Result<Trigonix::TypedAngle> read =
            Trigonix::readAngle(text, field, DecimalSeparators::PointOrLocale);
        QCOMPARE(read.ok(), !std::isnan(degrees));
        if (read.ok()) {
            // The expected angle comes from an arcsine or arctangent worked separately, so the
            // last bits may differ; a small absolute tolerance allows for that.
            QVERIFY(std::fabs(read.value().degrees - degrees) < 1e-12);
            QCOMPARE(read.value().slope, slope);
            // The note takes the degrees as ready-made text and inserts it unchanged, which the
            // placeholder "D" shows.
            QCOMPARE(Trigonix::slopeNote(read.value(), "D"), slope + " = D degrees");
        } else {
            // A refused slope has its own wording, the same for both fields, without the field's
            // limit in degrees.
            QCOMPARE(read.reason(),
                "expected a slope RISE:RUN of two numbers above 0, not \"" + text + '"');
        }
    }
    // Degrees stay degrees, with no slope to show.
    const Trigonix::Result<Trigonix::TypedAngle> plain = Trigonix::readAngle(
        "36.5", Trigonix::Limits::triangleAngle, DecimalSeparators::PointOrLocale);
    // Must come before value(), which would end the whole test program if the angle had been
    // refused.
    QVERIFY(plain.ok());
    QCOMPARE(plain.value().degrees, 36.5);
    QVERIFY(Trigonix::slopeNote(plain.value(), "36.5").isEmpty());
}

// One wording per kind of number, with its field's limits.
void NumberReaderTest::refusals_data()
{
    // The reasons are produced while this table is built, so the test slot only compares two
    // finished strings.
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("expected");
    // The limit itself is excluded: 90 is refused here, while 89.999 is accepted in the last row.
    QTest::newRow("triangle's angle")
        << Trigonix::readDecimal("90", Trigonix::Limits::triangleAngle, DecimalSeparators::Point)
               .reason()
        << "expected an angle above 0 and below 90 degrees, not \"90\"";
    QTest::newRow("brace's angle")
        << Trigonix::readDecimal("nan", Trigonix::Limits::braceAngle, DecimalSeparators::Point)
               .reason()
        << "expected an angle above 0 and below 180 degrees, not \"nan\"";
    QTest::newRow("positive number")
        << Trigonix::readDecimal("-1", Trigonix::Limits::positive, DecimalSeparators::Point)
               .reason()
        << "expected a number above 0, not \"-1\"";
    // The tolerance field has a sentence of its own, with an example and a way out, instead of the
    // "expected ..." pattern of the other rows.
    QTest::newRow("tolerance field")
        << Trigonix::readDecimal("abc", Trigonix::Limits::tolerance, DecimalSeparators::Point)
               .reason()
        << "Tolerance \"abc\" is not a percentage: enter a number above 0 with a decimal point, "
           "such as 2.5, or turn it off";
    // Both ends belong to a whole-number range, so 16 is the first value above 2 to 15.
    QTest::newRow("whole number in a range")
        << Trigonix::readWhole("16", Trigonix::WholeField { 2, 15 }).reason()
        << "expected a whole number from 2 to 15, not \"16\"";
    // An accepted number leaves the reason empty.
    QTest::newRow("angle just inside") << Trigonix::readDecimal(
        "89.999", Trigonix::Limits::triangleAngle, DecimalSeparators::Point)
                                              .reason()
                                       << "";
}

void NumberReaderTest::refusals()
{
    QFETCH(QString, refusal);
    QFETCH(QString, expected);
    QCOMPARE(refusal, expected);
}

// Asking a refusal for its value ends the program with the refusal's
// words, in a release build too, instead of reading an empty value.
void NumberReaderTest::refusedValueEnds()
{
#ifdef Q_OS_UNIX
    // The child writes its last words into this pipe and the parent reads them back.
    int words[2];
    QVERIFY(::pipe(words) == 0);
    // The call under test aborts the process, so it runs in a child and the test program itself
    // survives to look at the result.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Qt Test logs the fatal message on standard output.
        ::dup2(words[1], STDOUT_FILENO);
        ::dup2(words[1], STDERR_FILENO);
        const Trigonix::Result<int> refused =
            Trigonix::Result<int>::refused(QStringLiteral("not a number"));
        // The child should end here. If value() returned after all, _exit would stop the child at
        // once, so that it neither runs the remaining tests a second time nor flushes output
        // buffers copied from the parent. Both exit codes count as a normal end, which the signal
        // check below reports as a failure.
        const int read = refused.value();
        ::_exit(read == 0 ? 0 : 1); // reached only if it read on
    }
    ::close(words[1]);
    // The parent's write end has to be closed by now: read() reports the end of the data only when
    // no write end is open, so the loop below would otherwise wait forever.
    QByteArray told;
    char buffer[4096];
    // The pipe is emptied before waiting for the child; the other way round, a child with more
    // output than the pipe holds would block while the parent waited for it.
    for (ssize_t got; (got = ::read(words[0], buffer, sizeof buffer)) > 0;)
        told.append(buffer, int(got));
    ::close(words[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status), "the value of a refusal was read");
    // An abort is the deliberate end; a crash from reading an empty value would normally show
    // another signal, such as SIGSEGV.
    QCOMPARE(WTERMSIG(status), SIGABRT);
    // On failure, the child's whole output becomes the message.
    QVERIFY2(told.contains("not a number"), told.constData());
#else
    // Reports the test as skipped, not passed, where there is no fork().
    QSKIP("needs fork() to watch the program end");
#endif
}

// Creates a QCoreApplication, without any GUI. The moc output is included after it because the
// Q_OBJECT class is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(NumberReaderTest)
#include "tst_numberreader.moc"
