// SPDX-License-Identifier: GPL-3.0-or-later
// The angle finder against the whole lists: every row of every allowed
// search, both ways round, and the front taken by its definition.

#include "core/finder/anglefinder.h"
#include "core/triangles/shownrow.h"
#include "core/triangles/trianglesearch.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

using Trigonix::AngleCandidate;
using Trigonix::AngleQuery;
using Trigonix::SearchOptions;
using Trigonix::TriangleRow;

namespace {

constexpr double pi = 3.141592653589793;

struct Entry
{
    int search;
    TriangleRow row;
    bool turned;
    double error;
};

double tableDegrees(float angle)
{
    return double(angle) / pi * 180;
}

// The angle the row of the triangle with its legs swapped would show.
float turnedAngle(const TriangleRow &row, bool studless)
{
    const double lengthLdu = double(row.length) * 20;
    const double heightLdu = studless ? 10 * std::lround(row.height * 2) // half holes
                                      : 8 * std::lround(row.height * 3); // plates
    return float(std::atan(lengthLdu / heightLdu));
}

// Whether the row, turned a quarter, stays within the query's maxima: its
// height leg along the length, its length leg as high as the height.
bool fitsTurned(const TriangleRow &row, bool studless, const AngleQuery &query)
{
    const double lengthLdu = double(row.length) * 20;
    const double heightLdu =
        studless ? 10 * std::lround(row.height * 2) : 8 * std::lround(row.height * 3);
    return heightLdu <= 20 * query.maxLength.value_or(Trigonix::defaultFinderLength)
        && lengthLdu <= 24 * query.maxHeight.value_or(Trigonix::defaultFinderHeight);
}

// Every row of every allowed list upright, and every row of a list wide
// enough turned where it fits the maxima so; a row is on the front
// unless another is no longer and no further from the angle, and strictly
// better in one. Of one triangle, the first search that lists it.
std::vector<Entry> bruteForceFront(const AngleQuery &query)
{
    const std::vector<SearchOptions> searches = Trigonix::allowedSearches(query);
    std::vector<Entry> all;
    for (int s = 0; s < int(searches.size()); ++s) {
        const SearchOptions &options = searches[std::size_t(s)];
        for (const TriangleRow &row : Trigonix::findTriangles(options))
            all.push_back({ s, row, false, tableDegrees(row.angle) - query.targetDegrees });
        // Turned, the length leg stands up to the largest height and the
        // height leg lies up to the largest length: a list past both.
        SearchOptions wide = options;
        const int length = query.maxLength.value_or(Trigonix::defaultFinderLength);
        const int bricks = query.maxHeight.value_or(Trigonix::defaultFinderHeight);
        wide.maxLength = bricks * 24 / 20 + 1;
        wide.maxHeight = options.studless ? length + 1 : length * 20 / 24 + 1;
        for (const TriangleRow &row : Trigonix::findTriangles(wide)) {
            if (fitsTurned(row, options.studless, query)) {
                const double turned = tableDegrees(turnedAngle(row, options.studless));
                all.push_back({ s, row, true, turned - query.targetDegrees });
            }
        }
    }

    // Closest distance among the strictly shorter rows, and among rows of
    // each size.
    std::sort(all.begin(), all.end(),
        [](const Entry &a, const Entry &b) { return a.row.hypotenuse < b.row.hypotenuse; });
    std::vector<Entry> front;
    double shorterBest = std::numeric_limits<double>::infinity();
    for (std::size_t first = 0; first < all.size();) {
        std::size_t end = first;
        double sameSizeBest = std::numeric_limits<double>::infinity();
        for (; end < all.size() && all[end].row.hypotenuse == all[first].row.hypotenuse; ++end)
            sameSizeBest = std::min(sameSizeBest, std::fabs(all[end].error));
        for (std::size_t j = first; j < end; ++j) {
            const double distance = std::fabs(all[j].error);
            const bool beaten = shorterBest <= distance || sameSizeBest < distance;
            if (!beaten)
                front.push_back(all[j]);
        }
        shorterBest = std::min(shorterBest, sameSizeBest);
        first = end;
    }

    std::vector<Entry> once;
    for (const Entry &e : front) {
        const bool listedEarlier = std::any_of(front.begin(), front.end(), [&](const Entry &o) {
            return o.search < e.search
                && searches[std::size_t(o.search)].studless
                == searches[std::size_t(e.search)].studless
                && o.turned == e.turned && o.row.length == e.row.length
                && o.row.height == e.row.height;
        });
        if (!listedEarlier)
            once.push_back(e);
    }
    return once;
}

QString describe(const TriangleRow &row, bool turned, const SearchOptions &options)
{
    return QStringLiteral("%1 x %2 (%3) hyp %4 angle %5%6")
        .arg(double(row.length))
        .arg(double(row.height))
        .arg(options.studless ? "holes" : "bricks")
        .arg(double(row.hypotenuse))
        .arg(double(row.angle) / pi * 180, 0, 'g', 9)
        .arg(turned ? " turned" : "");
}

// Both as sorted texts, so that a failure shows what differs.
void compareFronts(const std::vector<AngleCandidate> &found, const std::vector<Entry> &expected,
    const AngleQuery &query)
{
    const std::vector<SearchOptions> searches = Trigonix::allowedSearches(query);
    auto needs = [](const SearchOptions &o) {
        return QStringLiteral("%1%2%3")
            .arg(o.halfOffsets ? " half" : "")
            .arg(o.studless ? " studless" : "")
            .arg(o.tolerance ? " tolerance" : "");
    };
    QStringList got;
    for (const AngleCandidate &c : found) {
        got << describe(c.row, c.turned, c.options) + needs(c.options)
                + QStringLiteral(" error %1").arg(c.errorDegrees, 0, 'g', 17);
    }
    QStringList want;
    for (const Entry &e : expected) {
        const SearchOptions &options = searches[std::size_t(e.search)];
        want << describe(e.row, e.turned, options) + needs(options)
                + QStringLiteral(" error %1").arg(e.error, 0, 'g', 17);
    }
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    QVERIFY2(got == want,
        qPrintable(QStringLiteral("found:\n  %1\nexpected:\n  %2")
                       .arg(got.join(QLatin1String("\n  ")), want.join(QLatin1String("\n  ")))));
}

AngleQuery query(double target, bool half, bool studless, bool tolerance)
{
    AngleQuery q;
    q.targetDegrees = target;
    q.halfOffsets = half;
    q.studless = studless;
    q.tolerance = tolerance;
    q.tolerancePercent = 10;
    return q;
}

} // namespace

class tst_finder : public QObject
{
    Q_OBJECT

private slots:
    void frontMatchesWholeLists_data();
    void frontMatchesWholeLists();
    void largerListsExact_data();
    void largerListsExact();
    void candidatesAreListedByTheirOptions();
    void sortedBySizeWithErrorsFalling();
    void tiesBetweenBuildsAndTurnedTriangles();
    void turnedCandidateFromTheSameList();
    void turnedCandidatesFitTheBox_data();
    void turnedCandidatesFitTheBox();
    void rejectsTargetsOutsideTheRightAngle_data();
    void rejectsTargetsOutsideTheRightAngle();
    void defaultRangeIsBuilderSized();
};

void tst_finder::frontMatchesWholeLists_data()
{
    QTest::addColumn<double>("target");
    QTest::addColumn<bool>("half");
    QTest::addColumn<bool>("studless");
    QTest::addColumn<bool>("tolerance");

    const struct
    {
        const char *name;
        bool half;
        bool studless;
    } kinds[] = { { "whole holes", false, false }, { "half offsets", true, false },
        { "studless", false, true }, { "every kind", true, true } };
    for (const double target : { 0.5, 30.0, 45.0, 60.0, 89.5 }) {
        for (const auto &kind : kinds) {
            for (const bool tolerance : { false, true }) {
                QTest::addRow("%g deg, %s%s", target, kind.name, tolerance ? ", tolerance" : "")
                    << target << kind.half << kind.studless << tolerance;
            }
        }
    }
}

// The default range, where every list is small enough to take whole; the
// multiples switch lists more rows but never changes the front.
void tst_finder::frontMatchesWholeLists()
{
    QFETCH(double, target);
    QFETCH(bool, half);
    QFETCH(bool, studless);
    QFETCH(bool, tolerance);

    for (const bool multiples : { false, true }) {
        AngleQuery q = query(target, half, studless, tolerance);
        q.multiples = multiples;
        const std::vector<AngleCandidate> found = Trigonix::findAngle(q);
        QVERIFY(!found.empty());
        compareFronts(found, bruteForceFront(q), q);
        if (QTest::currentTestFailed())
            return;
    }
}

void tst_finder::largerListsExact_data()
{
    QTest::addColumn<double>("target");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("maxHeight");
    QTest::addColumn<bool>("tolerance");

#if defined(__SANITIZE_ADDRESS__) // the brute force is slow there
    const int wide = 200;
#else
    const int wide = 1200;
#endif
    for (const double target : { 0.5, 17.25, 30.0, 45.0, 60.0, 71.1, 89.5 })
        QTest::addRow("%g deg, %d x %d", target, wide, wide / 2)
            << target << wide << wide / 2 << false;
    // Long and flat, tall and narrow: the scans run along the other leg.
    QTest::newRow("30 deg, 900 x 3") << 30.0 << 900 << 3 << false;
    QTest::newRow("60 deg, 3 x 900") << 60.0 << 3 << 900 << false;
    QTest::newRow("30 deg, tolerance, 150 x 100") << 30.0 << 150 << 100 << true;
    QTest::newRow("89.5 deg, tolerance, 150 x 100") << 89.5 << 150 << 100 << true;
    // Targets spread over the quarter by the golden ratio, no two alike.
    for (int j = 1; j <= 12; ++j) {
        const double target = 0.1 + 89.8 * std::fmod(j * 0.6180339887498949, 1.0);
        const bool tolerance = j % 2 == 0;
        QTest::addRow("%.4f deg, %s300 x 200", target, tolerance ? "tolerance, " : "")
            << target << 300 << 200 << tolerance;
    }
}

// Larger maxima, every kind: the scans stop early, and must not stop too
// early.
void tst_finder::largerListsExact()
{
    QFETCH(double, target);
    QFETCH(int, maxLength);
    QFETCH(int, maxHeight);
    QFETCH(bool, tolerance);

    AngleQuery q = query(target, true, true, tolerance);
    q.tolerancePercent = 3;
    q.maxLength = maxLength;
    q.maxHeight = maxHeight;
    compareFronts(Trigonix::findAngle(q), bruteForceFront(q), q);
}

// Choosing a candidate sets the window to its options: that list must
// hold the very row, without multiples.
void tst_finder::candidatesAreListedByTheirOptions()
{
    AngleQuery q = query(33.3, true, true, true);
    q.tolerancePercent = 5;
    q.maxLength = 300;
    q.maxHeight = 200;
    q.multiples = true;
    const std::vector<AngleCandidate> found = Trigonix::findAngle(q);
    QVERIFY(found.size() > 5);
    bool someNeedTolerance = false;
    for (const AngleCandidate &c : found) {
        QVERIFY(!c.options.multiples);
        const std::vector<TriangleRow> list = Trigonix::findTriangles(c.options);
        const bool listed = std::any_of(list.begin(), list.end(), [&](const TriangleRow &row) {
            return row.length == c.row.length && row.height == c.row.height
                && row.hypotenuse == c.row.hypotenuse && row.angle == c.row.angle;
        });
        QVERIFY2(listed, qPrintable(describe(c.row, c.turned, c.options)));
        if (c.options.tolerance) {
            someNeedTolerance = true;
            // Only as much tolerance as it needs, in five characters.
            QVERIFY(c.options.tolerancePercent <= 5);
            QVERIFY(Trigonix::shownNumber(c.options.tolerancePercent).size() <= 5);
            // 5 % of a 12 LDU hole at 400 um per LDU, and the cell's digits.
            QVERIFY(c.deviationMicrometres > 0);
            QVERIFY(c.deviationMicrometres <= 240 + 1);
        } else {
            QCOMPARE(c.deviationMicrometres, 0.0);
        }
    }
    QVERIFY(someNeedTolerance);
}

void tst_finder::sortedBySizeWithErrorsFalling()
{
    AngleQuery q = query(52.0, true, true, false);
    q.maxLength = 2000;
    q.maxHeight = 2000;
    const std::vector<AngleCandidate> found = Trigonix::findAngle(q);
    QVERIFY(found.size() > 10);
    for (std::size_t j = 1; j < found.size(); ++j) {
        QVERIFY(found[j - 1].row.hypotenuse <= found[j].row.hypotenuse);
        QVERIFY(std::fabs(found[j - 1].errorDegrees) >= std::fabs(found[j].errorDegrees));
    }
    QVERIFY(std::fabs(found.back().errorDegrees) < 0.01);
    for (const AngleCandidate &c : found)
        QCOMPARE(c.errorDegrees, c.angleDegrees - 52.0); // exact for this target
}

// Turned, 3 by 3 1/3 bricks measures what the row of 4 by 3 holes shows,
// 36.87 degrees, as do 3 by 4 holes turned and 8 by 5 bricks, twice as
// long: the first three tie and the last is left out. Built on bricks and on a studless beam, 7.5
// by 100 LDU ties with itself.
void tst_finder::tiesBetweenBuildsAndTurnedTriangles()
{
    const std::vector<AngleCandidate> found = Trigonix::findAngle(query(37, false, true, false));
    auto at = [&found](float length, float height, bool turned) {
        return std::count_if(found.begin(), found.end(), [&](const AngleCandidate &c) {
            return c.row.length == length && c.row.height == height && c.turned == turned;
        });
    };
    QCOMPARE(at(3, 10 / 3.0f, true), 1);
    QCOMPARE(at(4, 3, false), 1);
    QCOMPARE(at(3, 4, true), 1);
    QCOMPARE(at(8, 5, false), 0);
    const auto brickFirst = std::find_if(found.begin(), found.end(),
        [](const AngleCandidate &c) { return c.row.length == 3 && c.turned; });
    const auto beamFirst = std::find_if(found.begin(), found.end(),
        [](const AngleCandidate &c) { return c.row.length == 4 && c.options.studless; });
    QCOMPARE(brickFirst->errorDegrees, beamFirst->errorDegrees);
    QCOMPARE(brickFirst->row.hypotenuse, beamFirst->row.hypotenuse);

    AngleQuery near28 = query(28, true, true, false);
    const std::vector<AngleCandidate> both = Trigonix::findAngle(near28);
    const auto builds = std::count_if(both.begin(), both.end(),
        [](const AngleCandidate &c) { return c.row.length == 7.5f && c.row.hypotenuse == 8.5f; });
    QCOMPARE(builds, 2); // 3 1/3 bricks and 4 holes
}

// 16.5 holes by 23 1/3 bricks, hypotenuse 32.5: 59.49 degrees as listed,
// 30.51 turned, far shorter than the closest unturned ones near 30.
void tst_finder::turnedCandidateFromTheSameList()
{
    AngleQuery q = query(30, true, false, false);
    q.maxLength = 200;
    q.maxHeight = 200;
    const std::vector<AngleCandidate> found = Trigonix::findAngle(q);
    const auto it = std::find_if(found.begin(), found.end(),
        [](const AngleCandidate &c) { return c.row.length == 16.5f && c.row.hypotenuse == 32.5f; });
    QVERIFY(it != found.end());
    QVERIFY(it->turned);
    QVERIFY(it->options.halfOffsets);
    QVERIFY(!it->options.studless);
    QCOMPARE(QString::number(it->angleDegrees, 'f', 2), QStringLiteral("30.51"));
    QVERIFY(it->errorDegrees > 0);
    QCOMPARE(it->options.maxLength, std::optional<int>(17));
    QCOMPARE(it->options.maxHeight, std::optional<int>(24));
}

void tst_finder::turnedCandidatesFitTheBox_data()
{
    QTest::addColumn<double>("target");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("maxHeight");
    QTest::addColumn<bool>("studless");
    QTest::addColumn<int>("turned"); // how many candidates are turned

    // 15 x 6.67 x 17 turned would stand 15 holes, 12.5 bricks, high.
    QTest::newRow("60 deg in 15 x 10") << 60.0 << 15 << 10 << false << 0;
    QTest::newRow("60 deg in 15 x 13") << 60.0 << 15 << 13 << false << 1;
    QTest::newRow("30 deg in 20 x 5: 3 x 3.33 turned stands 2.5 bricks high")
        << 30.0 << 20 << 5 << false << 1;
    QTest::newRow("30 deg in 4 x 40: 3 x 3.33 turned lies 4 holes long")
        << 30.0 << 4 << 40 << false << 1;
    QTest::newRow("30 deg in 3 x 40: nothing turned fits") << 30.0 << 3 << 40 << false << 0;
    QTest::newRow("studless, 70 deg in 12 x 6") << 70.0 << 12 << 6 << true << 1;
    // Only turned does 15 x 6.67 x 17 fit 8 holes by 13 bricks: 6.67 bricks
    // lie 8 holes long, 15 holes stand 12.5 bricks high; 1.93 degrees off
    // where the best upright, 3 x 3.33 x 5, is 6.87 off.
    QTest::newRow("60 deg in 8 x 13: 15 x 6.67 turned") << 60.0 << 8 << 13 << false << 1;
}

// Turned, a candidate stands within the maxima asked for: its height leg
// along the length, its length leg upright. The whole front as the brute
// force takes it.
void tst_finder::turnedCandidatesFitTheBox()
{
    QFETCH(double, target);
    QFETCH(int, maxLength);
    QFETCH(int, maxHeight);
    QFETCH(bool, studless);
    QFETCH(int, turned);

    AngleQuery q = query(target, false, studless, false);
    q.maxLength = maxLength;
    q.maxHeight = maxHeight;
    const std::vector<AngleCandidate> found = Trigonix::findAngle(q);
    compareFronts(found, bruteForceFront(q), q);
    int turnedCount = 0;
    for (const AngleCandidate &c : found) {
        if (!c.turned)
            continue;
        ++turnedCount;
        QVERIFY2(fitsTurned(c.row, c.options.studless, q),
            qPrintable(describe(c.row, c.turned, c.options)));
    }
    QCOMPARE(turnedCount, turned);
}

void tst_finder::rejectsTargetsOutsideTheRightAngle_data()
{
    QTest::addColumn<double>("target");
    QTest::newRow("0") << 0.0;
    QTest::newRow("90") << 90.0;
    QTest::newRow("negative") << -30.0;
    QTest::newRow("above 90") << 120.0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
}

void tst_finder::rejectsTargetsOutsideTheRightAngle()
{
    QFETCH(double, target);
    QVERIFY(!Trigonix::isValidTargetAngle(target));
    QVERIFY(Trigonix::findAngle(query(target, true, true, true)).empty());
}

// No maxima: 60 holes by 40 bricks, and a studless beam as high, 48 holes.
void tst_finder::defaultRangeIsBuilderSized()
{
    const std::vector<SearchOptions> searches =
        Trigonix::allowedSearches(query(30, true, true, true));
    QCOMPARE(searches.size(), std::size_t(8));
    for (const SearchOptions &s : searches) {
        QCOMPARE(s.maxLength, std::optional<int>(60));
        QCOMPARE(s.maxHeight, std::optional<int>(s.studless ? 48 : 40));
    }
    // The first needs no switch at all.
    QVERIFY(
        !searches.front().halfOffsets && !searches.front().studless && !searches.front().tolerance);

    AngleQuery tall = query(30, false, true, false);
    tall.maxHeight = 9999;
    QCOMPARE(Trigonix::allowedSearches(tall).back().maxHeight, std::optional<int>(9999));
}

QTEST_GUILESS_MAIN(tst_finder)
#include "tst_finder.moc"
