// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/triangles/candidatefilter.h"
#include "core/triangles/deviation.h"
#include "core/triangles/shownrow.h"
#include "core/triangles/trianglesearch.h"
#include "exactrows.h"
#include "referencesearch.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>

using Trigonix::SearchOptions;
using Trigonix::TriangleRow;

// Checks the triangle search from the text of the input fields to the rows and readouts shown.
// Field texts become SearchOptions, findTriangles turns those into rows, and the rows are held
// against tables worked out by hand, against a plain reference loop and against the texts made
// from them. A further test feeds the candidate filters directly and compares each variant with
// the plain one. The slots share no state: a slot with a _data partner fetches its inputs by
// column name, so names and types must match on both sides. The metatype declarations let the
// option and row types travel through those columns.
Q_DECLARE_METATYPE(SearchOptions)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(TriangleRow)

namespace {

// A row as the table shows it, with the angle rounded to one decimal.
QString shown(const TriangleRow &row)
{
    // Format 'g' with 6 digits drops trailing zeros, so 5 stays "5" and 10/3 becomes "3.33333".
    // The angle of that triangle, 53.1301 degrees, ends as "53.1".
    return QStringLiteral("%1 %2 %3 %4")
        .arg(QString::number(row.length, 'g', 6), QString::number(row.height, 'g', 6),
            QString::number(row.hypotenuse, 'g', 6),
            QString::number(TrigonixTest::tableDegrees(row.angle), 'f', 1));
}

QStringList shownRows(const std::vector<TriangleRow> &rows)
{
    QStringList list;
    for (const TriangleRow &row : rows)
        list << shown(row);
    return list;
}

// Writes the floats in hexadecimal notation. Widening float to double is exact, so two rows that
// differ only in the last bit still give different texts, where six decimal digits could look the
// same.
QString exactly(const TriangleRow &row)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(double(row.length), 0, 'a')
        .arg(double(row.height), 0, 'a')
        .arg(double(row.hypotenuse), 0, 'a')
        .arg(double(row.angle), 0, 'a');
}

QString switchNames(const SearchOptions &options)
{
    QStringList names;
    if (options.halfOffsets)
        names << "half";
    if (options.multiples)
        names << "multiples";
    if (options.studless)
        names << "studless";
    if (options.tolerance)
        names << QStringLiteral("tolerance %1").arg(options.tolerancePercent);
    // The result goes into test row names, for example "half+tolerance 0.5"; the percentage keeps
    // rows apart that differ only in their tolerance.
    return names.isEmpty() ? QStringLiteral("plain") : names.join('+');
}

QString maximumName(const std::optional<int> &maximum)
{
    // An unset maximum and a maximum of 0 are different inputs: the first takes the default range,
    // the second leaves no triangle.
    return maximum ? QString::number(*maximum) : QStringLiteral("empty");
}

} // namespace

// QtTest runs the private slots as tests, and calls a slot with a _data partner once for each row
// that partner adds. A new test has to be declared in this section to run.
class SearchTest : public QObject
{
    Q_OBJECT

private slots:
    void knownTables_data();
    void knownTables();
    void rowsCarryTheSearchFloats();
    void matchesPlainLoop_data();
    void matchesPlainLoop();
    void filterVariantsAgree_data();
    void filterVariantsAgree();
    void readsFields_data();
    void readsFields();
    void readsTolerance_data();
    void readsTolerance();
    void fieldsKeepTheirSwitches();
    void deviation_data();
    void deviation();
    void shownRow_data();
    void shownRow();
    void defaultRanges_data();
    void defaultRanges();
};

// Tables worked out by hand for the window's fields. Switches are named
// "half", "multiples", "studless" and "tolerance". Rows read "length height
// hypotenuse angle" as the table shows them, the angle to one decimal;
// "head" and "tail" are the first and last rows in order, "members" rows
// found anywhere, "absent" lengths and heights not listed.
void SearchTest::knownTables_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<QString>("tolerance");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("head");
    QTest::addColumn<QStringList>("tail");
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<QStringList>("absent");

    // The trailing defaults let a table state only what it checks. Skipping empty parts turns ""
    // into no switches at all instead of one switch with an empty name.
    auto table = [](const char *name, const QString &length, const QString &height,
                     const QString &switches, const QString &tolerance, int count,
                     const QStringList &head, const QStringList &tail = {},
                     const QStringList &members = {}, const QStringList &absent = {}) {
        QTest::newRow(name) << length << height << switches.split(' ', Qt::SkipEmptyParts)
                            << tolerance << count << head << tail << members << absent;
    };

    // In LDU a hole is 20, a brick's height 24 and a plate 8. So 8 holes by 5 bricks is 160 by 120
    // with a hypotenuse of 200, which is 10 holes; 3 by 3.33333 is 60 by 80 with 100, which is 5.
    // Rows run from the flattest angle to the steepest.
    table("all options off", "", "", "", "", 3,
        { "8 5 10 36.9", "3 3.33333 5 53.1", "5 10 13 67.4" });
    // Among equal angles the longer triangle comes first: 9, then 6, then 3 holes, all at 53.1
    // degrees.
    table("multiples: equal angles, last found first", "", "", "multiples", "", 5,
        { "8 5 10 36.9", "9 10 15 53.1", "6 6.66667 10 53.1", "3 3.33333 5 53.1", "5 10 13 67.4" });
    // 1.5 by 1.66667 is 30 by 40 LDU with 50, or 2.5 holes. It has the angle of 3 by 3.33333, so
    // without multiples the longer one must disappear, which the last list checks.
    table("half offsets: shortest length of an angle kept", "", "", "half", "", 6,
        { "7.5 3.33333 8.5 28.1", "8 5 10 36.9", "10.5 8.33333 14.5 43.6", "1.5 1.66667 2.5 53.1",
            "2.5 5 6.5 67.4", "3.5 10 12.5 73.7" },
        {}, {}, { "3 3.33333" });
    table("half offsets, maxima 50", "50", "50", "half", "", 24, { "49.5 8.33333 50.5 11.4" },
        { "7.5 46.6667 56.5 82.4" });
    // An empty head compares an empty slice with an empty list and passes, so this table pins the
    // number of rows alone.
    table("half offsets and multiples, maxima 50", "50", "50", "half multiples", "", 87, {});
    // Both legs count in holes here, so the familiar whole-number triangles appear as they are:
    // 12, 5, 13 is 240 by 100 LDU with 260.
    table("studless", "", "", "studless", "", 5,
        { "12 5 13 22.6", "4 3 5 36.9", "3 4 5 53.1", "8 15 17 61.9", "5 12 13 67.4" });
    table("studless with half offsets", "", "", "studless half", "", 10, { "12 3.5 12.5 16.3" },
        { "3.5 12 12.5 73.7" });
    // The smallest plain triangle is 3 by 3.33333, and its height is already above 3.
    table("maxima 3 and 3: nothing fits", "3", "3", "", "", 0, {});
    table("maxima 4 and 4: the smallest triangle", "4", "4", "", "", 1, { "3 3.33333 5 53.1" });
    // The hypotenuse may exceed a whole hole but not fall short of it. 14 by 1 gives 14.0513,
    // about 5 % of a hole over, and passes. 6 by 3 is 120 by 72 LDU and gives 6.9971, only 0.3 %
    // under 7, and must still be missing.
    table("tolerance 10: one-sided", "", "", "tolerance", "10", 24, { "14 1 14.0513 4.9" }, {},
        { "8 5 10 36.9", "3 3.33333 5 53.1", "5 10 13 67.4" }, { "6 3" });
    // An excess of 0 does not pass a tolerance of 0, so even 3 by 3.33333 with exactly 5 is left
    // out. The empty tolerance field below reads as 0 and gives the same empty table.
    table("tolerance 0: not even exact hypotenuses", "", "", "tolerance", "0", 0, {});
    table("tolerance field empty", "", "", "tolerance", "", 0, {});
    // Text that is no number reads as a maximum of 0, not as an empty field, so the default range
    // must not step in. The negative maxima below likewise leave nothing to list.
    table("length of letters", "abc", "", "", "", 0, {});
    table("negative length", "-5", "", "half multiples", "", 0, {});
    table("negative height", "", "-5", "studless", "", 0, {});
}

void SearchTest::knownTables()
{
    QFETCH(QString, length);
    QFETCH(QString, height);
    QFETCH(QStringList, switches);
    QFETCH(QString, tolerance);
    QFETCH(int, count);
    QFETCH(QStringList, head);
    QFETCH(QStringList, tail);
    QFETCH(QStringList, members);
    QFETCH(QStringList, absent);

    const SearchOptions options = Trigonix::searchOptionsFromFields(length, height, tolerance,
        switches.contains("half"), switches.contains("multiples"), switches.contains("studless"),
        switches.contains("tolerance"));
    const QStringList rows = shownRows(Trigonix::findTriangles(options));

    QCOMPARE(rows.size(), count);
    QCOMPARE(rows.mid(0, head.size()), head);
    // With an empty tail the slice starts at the end of the list and is empty too, so tables
    // without a tail pass here.
    QCOMPARE(rows.mid(rows.size() - tail.size()), tail);
    for (const QString &member : members)
        QVERIFY2(rows.contains(member), qPrintable(member));
    // The space added to each entry ends the height. Without it "6 3" would also match a row that
    // starts with "6 3.33333".
    for (const QString &lengthAndHeight : absent) {
        for (const QString &row : rows)
            QVERIFY2(!row.startsWith(lengthAndHeight + ' '), qPrintable(row));
    }
}

// The table and the drawing take these floats as they are: the height is
// the float of 10/3, and the angle cell shows 53.1301.
void SearchTest::rowsCarryTheSearchFloats()
{
    SearchOptions options;
    // Maxima of 4 and 4 leave exactly one triangle, 60 by 80 by 100 LDU, so the size check below
    // also guards the access to rows[0].
    options.maxLength = 4;
    options.maxHeight = 4;
    const std::vector<TriangleRow> rows = Trigonix::findTriangles(options);

    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(rows[0].length, 3.0f);
    // The quotient is taken in double and rounded to float once. QCOMPARE grants floats a small
    // relative difference; equality to the last bit is what matchesPlainLoop checks.
    QCOMPARE(rows[0].height, float(10 / 3.0));
    QCOMPARE(rows[0].hypotenuse, 5.0f);
    QCOMPARE(rows[0].angle, float(std::atan(4 / 3.0)));
    QCOMPARE(QString::number(TrigonixTest::tableDegrees(rows[0].angle), 'g', 6),
        QStringLiteral("53.1301"));
}

// The fast search against the plain loop, float for float and in the same
// order, over every combination of the switches.
void SearchTest::matchesPlainLoop_data()
{
    QTest::addColumn<SearchOptions>("options");

    auto addRow = [](SearchOptions options) {
        const QString name = QStringLiteral("%1, length %2, height %3")
                                 .arg(switchNames(options), maximumName(options.maxLength),
                                     maximumName(options.maxHeight));
        QTest::newRow(qPrintable(name)) << options;
    };

    using Maxima = std::pair<std::optional<int>, std::optional<int>>;
    // Unset maxima take the default range, 0 and -3 leave nothing to find, and the unequal pairs
    // in both directions would show length and height being swapped.
    const std::vector<Maxima> maxima {
        { std::nullopt, std::nullopt },
        { 0, std::nullopt },
        { std::nullopt, -3 },
        { 1, 1 },
        { 2, 7 },
        { 9, 2 },
        { 13, 13 },
        { 40, 25 },
        { 25, 40 },
    };
    // Percent of a hole: 0 and -5 are the lower edge cases, 100 is a whole hole, and 99999 goes
    // far beyond one.
    const double tolerances[] = { 0, 0.5, 10, 50, 100, 99999, -5 };

    // Each bit of the counter is one switch, so 5 means half offsets with studless. Eight settings
    // without tolerance give 9 + 1 rows each and eight with it give 9 * 7 + 1, which makes 592
    // rows.
    for (int switches = 0; switches < 16; ++switches) {
        SearchOptions options;
        options.halfOffsets = switches & 1;
        options.multiples = switches & 2;
        options.studless = switches & 4;
        options.tolerance = switches & 8;
        for (const Maxima &maximum : maxima) {
            options.maxLength = maximum.first;
            options.maxHeight = maximum.second;
            // The percentage is varied only where the tolerance switch is on; otherwise one row
            // per pair of maxima is enough.
            if (!options.tolerance) {
                addRow(options);
                continue;
            }
            for (double tolerance : tolerances) {
                options.tolerancePercent = tolerance;
                addRow(options);
            }
        }
        // Large enough for the search to spread over threads and, without
        // tolerance, for many hypotenuses that only round to a whole hole
        // in single precision: they test the filter's margin.
        options.maxLength = options.tolerance ? 300 : 1000;
        options.maxHeight = options.maxLength;
        options.tolerancePercent = 1;
        addRow(options);
    }
}

void SearchTest::matchesPlainLoop()
{
    QFETCH(SearchOptions, options);

    const std::vector<TriangleRow> expected = TrigonixTest::referenceSearch(options);
    const std::vector<TriangleRow> actual = Trigonix::findTriangles(options);

    // A failing QCOMPARE leaves the function, so the loop below can index both lists with the same
    // i.
    QCOMPARE(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        // Compares the bytes, which is stricter than ==: 0.0 and -0.0 would count as different.
        // The message uses the exact notation, since rounded digits might print two unequal rows
        // alike.
        if (std::memcmp(&actual[i], &expected[i], sizeof(TriangleRow)) != 0)
            QFAIL(qPrintable(QStringLiteral("row %1: %2, expected %3")
                                 .arg(i)
                                 .arg(exactly(actual[i]), exactly(expected[i]))));
    }
}

void SearchTest::readsFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("maximum");

    QTest::newRow("empty: default range") << "" << std::optional<int>();
    // Only a truly empty text means the default range. A blank is text without a number and reads
    // as 0, which finds nothing.
    QTest::newRow("blank is not empty") << " " << std::optional<int>(0);
    QTest::newRow("number") << "12" << std::optional<int>(12);
    QTest::newRow("blanks around a number") << " 12 " << std::optional<int>(12);
    QTest::newRow("negative") << "-7" << std::optional<int>(-7);
    QTest::newRow("zero") << "0" << std::optional<int>(0);
    QTest::newRow("letters") << "abc" << std::optional<int>(0);
    QTest::newRow("number then letters") << "12a" << std::optional<int>(0);
    // The maxima take integers only, so "1e3" reads as 0 here, while the tolerance field reads the
    // same text as 1000.
    QTest::newRow("exponent is no integer") << "1e3" << std::optional<int>(0);
    QTest::newRow("hexadecimal is not read") << "0x10" << std::optional<int>(0);
    QTest::newRow("decimal is no integer") << "2.5" << std::optional<int>(0);
}

void SearchTest::readsFields()
{
    QFETCH(QString, text);
    QFETCH(std::optional<int>, maximum);

    // The other field holds 3, so a reader that mixed up length and height would fail one of the
    // two checks below. The second call swaps the roles.
    const SearchOptions lengthRead =
        Trigonix::searchOptionsFromFields(text, "3", "", false, false, false, false);
    QCOMPARE(lengthRead.maxLength, maximum);
    QCOMPARE(lengthRead.maxHeight, std::optional<int>(3));

    const SearchOptions heightRead =
        Trigonix::searchOptionsFromFields("3", text, "", false, false, false, false);
    QCOMPARE(heightRead.maxHeight, maximum);
    QCOMPARE(heightRead.maxLength, std::optional<int>(3));
}

void SearchTest::readsTolerance_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("percent");

    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("whole") << "10" << 10.0;
    QTest::newRow("decimal point") << "10.5" << 10.5;
    QTest::newRow("decimal comma is not read") << "10,5" << 0.0;
    QTest::newRow("blanks around") << " 7.5 " << 7.5;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("negative") << "-2" << -2.0;
}

void SearchTest::readsTolerance()
{
    QFETCH(QString, text);
    QFETCH(double, percent);

    const SearchOptions options =
        Trigonix::searchOptionsFromFields("", "", text, false, false, false, true);
    QCOMPARE(options.tolerancePercent, percent);
}

// Each switch, turned on alone over the same fields, shows in the rows as a
// builder would see it, so no switch can end up doing another's job.
void SearchTest::fieldsKeepTheirSwitches()
{
    // The fields stay at length 12, height 8 and tolerance 50, so a difference between two results
    // can come only from the switches.
    auto rowsWith = [](bool half, bool multiples, bool studless, bool tolerance) {
        return Trigonix::findTriangles(Trigonix::searchOptionsFromFields(
            "12", "8", "50", half, multiples, studless, tolerance));
    };
    auto anyRow = [](const std::vector<TriangleRow> &rows, auto test) {
        return std::any_of(rows.begin(), rows.end(), test);
    };
    auto fractional = [](float value) { return value != std::floor(value); };
    const std::vector<TriangleRow> plain = rowsWith(false, false, false, false);
    QVERIFY(!plain.empty());
    QVERIFY(!anyRow(plain, [&](const TriangleRow &row) { return fractional(row.length); }));

    // Half offsets: a length that ends on half a hole.
    QVERIFY(anyRow(rowsWith(true, false, false, false),
        [&](const TriangleRow &row) { return fractional(row.length); }));

    // Multiples: 3-4-5 and 6-8-10 side by side, one angle twice.
    auto twice = [](const std::vector<TriangleRow> &rows) {
        // Looking at neighbours is enough because rows are ordered by angle. Starting at 1 also
        // makes an empty list and a single row return false.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            if (rows[i].angle == rows[i - 1].angle)
                return true;
        }
        return false;
    };
    // The plain search keeps one row per angle, so a repeated angle can be put down to the
    // multiples switch.
    QVERIFY(!twice(plain));
    QVERIFY(twice(rowsWith(false, true, false, false)));

    // Studless: the height counted in whole holes, where bricks and plates
    // count it in bricks (3 / 3.33333 / 5: a third of a brick is a plate).
    QVERIFY(anyRow(plain, [&](const TriangleRow &row) { return fractional(row.height); }));
    QVERIFY(!anyRow(rowsWith(false, false, true, false),
        [&](const TriangleRow &row) { return fractional(row.height); }));

    // Tolerance: 50 % of a hole lets many more hypotenuses pass.
    QVERIFY(rowsWith(false, false, false, true).size() > plain.size());
}

// The readout as the label shows it. The fractions are taken in single
// precision, which shows in the sixth digit: 5.55f is 5.5500001907...
void SearchTest::deviation_data()
{
    QTest::addColumn<float>("hypotenuse");
    QTest::addColumn<QString>("readout");

    QTest::newRow("whole hole") << 3.0f << "0";
    QTest::newRow("half hole") << 2.5f << "0";
    // A hole is 8000 micrometres, and the excess is measured from the nearest half or whole hole
    // below: 7.75 is 0.25 above 7.5, which gives 2000.
    QTest::newRow("quarter above a half") << 7.75f << "2000";
    QTest::newRow("above a half: measured from it") << 5.55f << "400.002";
    QTest::newRow("below a half: measured from the whole") << 14.1f << "800.003";
    // The next float above 7.5 is 2^-21 away, and that times 8000 is 0.0038147.
    QTest::newRow("a hair above a half") << std::nextafter(7.5f, 8.0f) << "0.0038147";
    // Just under 7.5 the measure starts at 7 again, so the readout jumps from 0 to nearly half a
    // hole, 3999.996, shown as "4000" in six digits.
    QTest::newRow("a hair below a half") << std::nextafter(7.5f, 7.0f) << "4000";
    // From 8 upwards floats lie twice as far apart as below 8, so the smallest step reads twice
    // that above 7.5.
    QTest::newRow("a hair above a whole") << std::nextafter(8.0f, 9.0f) << "0.00762939";
}

void SearchTest::deviation()
{
    QFETCH(float, hypotenuse);
    QFETCH(QString, readout);

    QCOMPARE(QString::number(Trigonix::deviationMicrometres(hypotenuse), 'g', 6), readout);
}

void SearchTest::shownRow_data()
{
    QTest::addColumn<TriangleRow>("row");
    QTest::addColumn<bool>("studless");
    QTest::addColumn<QStringList>("texts"); // length, height, hypotenuse, angle, deviation
    QTest::addColumn<TriangleRow>("selected"); // what the drawing is made from

    const float angle3_4_5 = float(std::atan(80 / 60.0));
    // The selected height is 3.33333f, not the float of 10/3: the drawing gets the value of the
    // text in the table.
    QTest::newRow("10/3 comes back as its six digits")
        << TriangleRow { 3, 10 / 3.0f, 5, angle3_4_5 } << false
        << QStringList { "3", "3.33333", "5", "53.1301", "0" }
        << TriangleRow { 3, 3.33333f, 5, angle3_4_5 };
    // 1.03 LDU above 14 holes: the readout measures the six-digit hypotenuse.
    const float hypotenuse = float(std::sqrt(280.0 * 280 + 24 * 24) / 20);
    const float angle = float(std::atan(24 / 280.0));
    // 280 by 24 LDU gives 14.05133 holes. The shown 14.0513 is 0.0513 above 14, so the readout is
    // 410.4; measured from the unrounded hypotenuse it would be about 410.7.
    QTest::newRow("tolerance row: readout of the shown hypotenuse")
        << TriangleRow { 14, 1, hypotenuse, angle } << false
        << QStringList { "14", "1", "14.0513", "4.89909", "410.4" }
        << TriangleRow { 14, 1, 14.0513f, angle };
    // The hexadecimal literal names one exact float, the angle after its way through degrees and
    // back, so the comparison can go down to the last bit.
    QTest::newRow("angle back from its degrees, not the float found")
        << TriangleRow { 38.5, 15, 42.5, float(std::atan(360 / 770.0)) } << true
        << QStringList { "38.5", "15", "42.5", "25.0576", "0" }
        << TriangleRow { 38.5, 15, 42.5, 0x1.bfd58p-2f };
}

void SearchTest::shownRow()
{
    QFETCH(TriangleRow, row);
    QFETCH(bool, studless);
    QFETCH(QStringList, texts);
    QFETCH(TriangleRow, selected);

    const Trigonix::ShownRow shown = Trigonix::shownRow(row, studless);
    QCOMPARE(
        QStringList({ shown.length, shown.height, shown.hypotenuse, shown.angle, shown.deviation }),
        texts);
    // The degrees keep the full double converted from the float angle, unlike the angle text,
    // which has six digits.
    QCOMPARE(shown.degrees, double(row.angle) / 3.141592653589793 * 180);
    const Trigonix::TriangleValues values = shown.triangle();
    // Compared as exact texts, because QCOMPARE on the floats themselves would let a difference in
    // the last bits pass, and that difference is what the expected rows are about.
    QCOMPARE(exactly({ values.length, values.height, values.hypotenuse, values.angle }),
        exactly(selected));
    QCOMPARE(values.studless, studless);
}

void SearchTest::defaultRanges_data()
{
    // Has to supply the studless and halfOffsets columns, which defaultRanges fetches by name.
    addExactRowModes();
}

// Empty fields reach exactly the stated defaults: with a tolerance that
// passes every pair, the longest and tallest rows are the defaults.
void SearchTest::defaultRanges()
{
    QFETCH(bool, studless);
    QFETCH(bool, halfOffsets);

    SearchOptions options;
    options.halfOffsets = halfOffsets;
    options.studless = studless;
    // Without multiples only the shortest length of an angle is kept, so a row at the edge of the
    // range could be dropped: 14 by 10 has the angle of 7 by 5.
    options.multiples = true;
    options.tolerance = true;
    options.tolerancePercent = 99999;
    const std::vector<TriangleRow> rows = Trigonix::findTriangles(options);
    QVERIFY(!rows.empty());
    float longest = 0;
    float tallest = 0;
    for (const TriangleRow &row : rows) {
        longest = std::max(longest, row.length);
        tallest = std::max(tallest, row.height);
    }
    // First the search is held against the default functions, then the functions against literal
    // numbers, so neither can drift without a failure.
    QCOMPARE(double(longest), Trigonix::defaultMaxLength(halfOffsets));
    QCOMPARE(double(tallest), Trigonix::defaultMaxHeight(studless));
    QCOMPARE(Trigonix::defaultMaxLength(halfOffsets), halfOffsets ? 14.5 : 14.0);
    QCOMPARE(Trigonix::defaultMaxHeight(studless), studless ? 15.0 : 10.0);
}

// The search takes the widest filter the processor has; the others must
// let through the very same heights, on any count of heights (the vectors'
// padding) and at the filters' edges.
void SearchTest::filterVariantsAgree_data()
{
    QTest::addColumn<int>("heightCount");
    QTest::addColumn<int>("modulus");
    QTest::addColumn<double>("tolLDU"); // 0: the filter for whole pitches

    // The modulus is the hypotenuse step in LDU, 20 for whole holes and 10 for half holes.
    QTest::newRow("whole, plates, half holes") << 1000 << 10 << 0.0;
    QTest::newRow("whole, 63 heights, holes") << 63 << 20 << 0.0;
    QTest::newRow("whole, 20 heights") << 20 << 20 << 0.0;
    // The odd counts 777, 63 and 129 cannot fill vectors of an even width completely, so the last
    // vector reaches into the padding.
    QTest::newRow("tolerance 0.2 LDU") << 777 << 20 << 0.2;
    QTest::newRow("tolerance 9.9 LDU, half holes") << 300 << 10 << 9.9;
    // As with 9.9 against a modulus of 10, a tolerance just under the modulus lets nearly every
    // hypotenuse through.
    QTest::newRow("tolerance 19 LDU") << 129 << 20 << 19.0;
}

void SearchTest::filterVariantsAgree()
{
    QFETCH(int, heightCount);
    QFETCH(int, modulus);
    QFETCH(double, tolLDU);

    const std::size_t count = std::size_t(heightCount);
    // Heights in plates (8 LDU), repeating the last into the padding.
    std::vector<double> squares(Trigonix::paddedHeightCount(count));
    std::vector<float> squaresInPitches(squares.size());
    for (std::size_t k = 0; k < squares.size(); ++k) {
        // Index k stands for k + 1 plates, so index 0 is 8 LDU and no height is 0.
        const double height = 8.0 * double(std::min(k, count - 1) + 1);
        squares[k] = height * height;
        // Dividing by the squared modulus turns squared LDU into squared pitches: with modulus 20
        // a height of 80 becomes 16 and a length of 60 becomes 9. Their sum 25 has the whole root
        // 5, so the hypotenuse falls on a hole.
        squaresInPitches[k] = float(squares[k] / (double(modulus) * modulus));
    }

    auto candidates = [&](Trigonix::FilterVariant variant, int halfHoles) {
        // The filters write through a bare pointer, so the room must exist before the call. The
        // returned number then cuts the list down to the entries found.
        std::vector<std::uint32_t> found(Trigonix::candidateRoom(count));
        const double length = halfHoles * 10.0;
        // The two filters take different units: the whole-pitch one floats in squared pitches, the
        // tolerance one doubles in squared LDU together with the modulus.
        const std::size_t n = tolLDU == 0
            ? Trigonix::nearWholeCandidates(variant, squaresInPitches.data(), count,
                float(length * length / (double(modulus) * modulus)), found.data())
            : Trigonix::withinToleranceCandidates(
                variant, squares.data(), count, length * length, modulus, tolLDU, found.data());
        found.resize(n);
        return found;
    };

    const std::vector<Trigonix::FilterVariant> variants = Trigonix::filterVariants();
    // The plain filter must come first in the list; its results are the measure for the others,
    // and a list of one means there is nothing else to compare.
    QCOMPARE(variants.front(), Trigonix::FilterVariant::Plain);
    std::size_t foundInAll = 0;
    // Steps of half a hole, 10 LDU, up to 4000 LDU or 200 holes.
    for (int halfHoles = 1; halfHoles <= 400; ++halfHoles) {
        const std::vector<std::uint32_t> plain =
            candidates(Trigonix::FilterVariant::Plain, halfHoles);
        QVERIFY(std::is_sorted(plain.begin(), plain.end()));
        // Results are indices into the heights. An index of count or more would point into the
        // padding, which only repeats the last height and must not be reported.
        QVERIFY(plain.empty() || plain.back() < count);
        foundInAll += plain.size();
        for (Trigonix::FilterVariant variant : variants)
            QCOMPARE(candidates(variant, halfHoles), plain);
    }
    // The filters did let something through: a comparison of empty lists
    // would prove nothing.
    QVERIFY(foundInAll > 0);
    if (variants.size() == 1)
        qInfo("this processor runs only the plain filter");
}

// Runs the slots without an application object, as none of them needs an event loop.
QTEST_APPLESS_MAIN(SearchTest)
#include "tst_search.moc"
