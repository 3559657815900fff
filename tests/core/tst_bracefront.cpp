// SPDX-License-Identifier: GPL-3.0-or-later
// The brace front against a plain scan of every triangle of whole holes on
// both sides of the meeting hole, for a table of angles and every largest
// liftarm; the bent liftarms offered against the angles their names give.

#include "core/brace/bentliftarms.h"
#include "core/brace/bracefront.h"
#include "core/brace/liftarms.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using Trigonix::Brace::BraceCandidate;
using Trigonix::Brace::BraceQuery;
using Trigonix::Brace::BraceTriangle;
using Trigonix::Brace::Side;

namespace {

// The shortest liftarm spanning d, from the list of lengths made.
int holesFor(int d)
{
    for (int holes : { 2, 3, 5, 7, 9, 11, 13, 15 }) {
        if (holes - 1 >= d)
            return holes;
    }
    return 0;
}

struct Scanned
{
    int p, q, c;
    bool through; // B carried through the meeting hole: the angle is 180 less the triangle's
    double angle; // between the beams as asked
    double error; // unsigned
    int size;
    int holes;
};

// Fewest holes, smallest sum, then p, q, c, then inside: the tie rule in
// its own words.
bool better(const Scanned &a, const Scanned &b)
{
    if (a.p == b.p && a.q == b.q && a.c == b.c)
        return !a.through && b.through;
    if (a.holes != b.holes)
        return a.holes < b.holes;
    if (a.p + a.q + a.c != b.p + b.q + b.c)
        return a.p + a.q + a.c < b.p + b.q + b.c;
    if (a.p != b.p)
        return a.p < b.p;
    if (a.q != b.q)
        return a.q < b.q;
    return a.c < b.c;
}

// For each size limit, the closest of every triangle up to it, kept when
// strictly closer than what every smaller limit found.
std::vector<Scanned> scanFront(double target, int maxLiftarm)
{
    const double tie = Trigonix::Brace::errorTieDegrees;
    std::vector<Scanned> front;
    double smaller = std::numeric_limits<double>::infinity();
    for (int limit = 2; limit <= maxLiftarm; ++limit) {
        std::optional<Scanned> best;
        for (int p = 1; p <= 14; ++p)
            for (int q = 1; q <= 14; ++q)
                for (int c = 1; c <= 14; ++c) {
                    if (p + q <= c || q + c <= p || c + p <= q)
                        continue;
                    const int size = std::max({ holesFor(p), holesFor(q), holesFor(c) });
                    if (size > limit)
                        continue;
                    // The law of cosines, worked here, not the engine's.
                    const double cosine = double(p * p + q * q - c * c) / (2.0 * p * q);
                    const double inside = std::acos(cosine) * 180 / M_PI;
                    for (const bool through : { false, true }) {
                        const double angle = through ? 180 - inside : inside;
                        const Scanned s { p, q, c, through, angle, std::fabs(angle - target), size,
                            holesFor(p) + holesFor(q) + holesFor(c) };
                        if (!best || s.error < best->error - tie
                            || (s.error <= best->error + tie && better(s, *best)))
                            best = s;
                    }
                }
        if (best && best->error < smaller - tie) {
            smaller = best->error;
            front.push_back(*best);
        }
    }
    return front;
}

} // namespace

class tst_BraceFront : public QObject
{
    Q_OBJECT

private slots:
    void matchesScan_data();
    void matchesScan();
    void exactAngles_data();
    void exactAngles();
    void angles();
    void liftarmsForSpans();
    void invalidQueries();
    void bentLiftarms_data();
    void bentLiftarms();
    void bentAboveBraces();
};

void tst_BraceFront::matchesScan_data()
{
    QTest::addColumn<double>("target");
    for (double target : { 0.001, 0.5, 53.13, 72.5, 179.999, 59.9999999, 90.0000001, 1e-9,
             180 - 1e-9, 120.0000001, 29.99999 })
        QTest::newRow(qPrintable(QString::number(target, 'g', 10))) << target;
    for (int whole = 1; whole <= 179; ++whole)
        QTest::newRow(qPrintable(QString::number(whole))) << double(whole);
}

void tst_BraceFront::matchesScan()
{
    QFETCH(double, target);
    for (int maxLiftarm = 2; maxLiftarm <= 15; ++maxLiftarm) {
        const std::vector<BraceCandidate> front =
            Trigonix::Brace::findBraces(BraceQuery { target, maxLiftarm }).value();
        const std::vector<Scanned> expected = scanFront(target, maxLiftarm);
        QCOMPARE(int(front.size()), int(expected.size()));
        for (std::size_t i = 0; i < front.size(); ++i) {
            const BraceTriangle &t = front[i].triangle;
            const Scanned &e = expected[i];
            const QString where = QStringLiteral("limit %1, candidate %2").arg(maxLiftarm).arg(i);
            QVERIFY2(t.p == e.p && t.q == e.q && t.c == e.c,
                qPrintable(where
                    + QStringLiteral(": %1 %2 %3, expected %4 %5 %6")
                          .arg(t.p)
                          .arg(t.q)
                          .arg(t.c)
                          .arg(e.p)
                          .arg(e.q)
                          .arg(e.c)));
            QCOMPARE(front[i].side == Side::Through, e.through);
            QCOMPARE(t.size(), e.size);
            QVERIFY(t.size() <= maxLiftarm);
            // The angles to a rounding of acos; an error within the tie is 0.
            QVERIFY(std::fabs(front[i].angleDegrees - e.angle) < 1e-9);
            QVERIFY(std::fabs(std::fabs(front[i].errorDegrees) - e.error) < 1e-9);
            QCOMPARE(front[i].errorDegrees == 0, e.error <= 1e-9);
            if (front[i].errorDegrees != 0)
                QCOMPARE(front[i].errorDegrees, front[i].angleDegrees - target);
            if (i > 0) {
                QVERIFY(front[i].triangle.size() > front[i - 1].triangle.size());
                QVERIFY(std::fabs(front[i].errorDegrees) < std::fabs(front[i - 1].errorDegrees));
            }
        }
    }
}

void tst_BraceFront::exactAngles_data()
{
    QTest::addColumn<double>("target");
    QTest::addColumn<int>("maxLiftarm");
    QTest::addColumn<QString>("firstExact"); // p q c of the first exact candidate
    QTest::addColumn<bool>("through");
    QTest::newRow("60 from one hole each") << 60.0 << 15 << "1 1 1" << false;
    QTest::newRow("90, 3 4 5") << 90.0 << 15 << "3 4 5" << false;
    // Beside the 60 of 1 1 1, far smaller than 3 5 7 inside.
    QTest::newRow("120, 1 1 1 through") << 120.0 << 15 << "1 1 1" << true;
    QTest::newRow("120 through at the smallest") << 120.0 << 2 << "1 1 1" << true;
}

void tst_BraceFront::exactAngles()
{
    QFETCH(double, target);
    QFETCH(int, maxLiftarm);
    QFETCH(QString, firstExact);
    QFETCH(bool, through);
    const std::vector<BraceCandidate> front =
        Trigonix::Brace::findBraces(BraceQuery { target, maxLiftarm }).value();
    QVERIFY(!front.empty());
    const BraceCandidate &last = front.back();
    // Zero, not a rounding away from it; and nothing can follow it.
    QVERIFY(last.errorDegrees == 0.0);
    QVERIFY(!std::signbit(last.errorDegrees));
    QCOMPARE(last.angleDegrees, target);
    QCOMPARE(last.side == Side::Through, through);
    QCOMPARE(
        QStringLiteral("%1 %2 %3").arg(last.triangle.p).arg(last.triangle.q).arg(last.triangle.c),
        firstExact);
}

void tst_BraceFront::angles()
{
    using Trigonix::Brace::braceAngleDegrees;
    QCOMPARE(braceAngleDegrees(3, 8, 7), 60.0);
    QCOMPARE(braceAngleDegrees(8, 3, 7), 60.0);
    QCOMPARE(braceAngleDegrees(6, 8, 10), 90.0);
    QCOMPARE(braceAngleDegrees(5, 3, 7), 120.0);
    // Any other angle as the law of cosines gives it.
    QVERIFY(std::fabs(braceAngleDegrees(3, 3, 3 + 1) - 83.6206297916) < 1e-9);
    QVERIFY(std::fabs(braceAngleDegrees(1, 14, 14) - 87.9532869023) < 1e-9);
    // The table holds every triangle once, none flat.
    int count = 0;
    for (const BraceTriangle &t : Trigonix::Brace::braceTriangles()) {
        QVERIFY(t.p + t.q > t.c && t.q + t.c > t.p && t.c + t.p > t.q);
        QVERIFY(t.angleDegrees > 0 && t.angleDegrees < 180);
        ++count;
    }
    int expected = 0;
    for (int p = 1; p <= 14; ++p)
        for (int q = 1; q <= 14; ++q)
            for (int c = 1; c <= 14; ++c)
                expected += p + q > c && q + c > p && c + p > q;
    QCOMPARE(count, expected);
}

void tst_BraceFront::liftarmsForSpans()
{
    using Trigonix::Brace::holesForSpan;
    const int expected[] = { 0, 2, 3, 5, 5, 7, 7, 9, 9, 11, 11, 13, 13, 15, 15, 0 };
    for (int d = 0; d <= 15; ++d)
        QCOMPARE(holesForSpan(d), expected[d]);
    QCOMPARE(Trigonix::Brace::shortestLiftarmSpanning(3)->number(), QStringLiteral("32316"));
    QVERIFY(!Trigonix::Brace::liftarmWithHoles(4).ok());
}

void tst_BraceFront::invalidQueries()
{
    using Trigonix::Brace::findBraces;
    // Refused with the words the fields refuse the same value with.
    for (double target :
        { 0.0, 180.0, -5.0, 200.0, std::nan(""), std::numeric_limits<double>::infinity() }) {
        QCOMPARE(findBraces(BraceQuery { target, 15 }).reason(),
            QStringLiteral("expected an angle above 0 and below 180 degrees, not \"%1\"")
                .arg(target));
    }
    for (int holes : { 1, 16, 0, -3 }) {
        QCOMPARE(findBraces(BraceQuery { 45, holes }).reason(),
            QStringLiteral("expected a whole number from 2 to 15, not \"%1\"").arg(holes));
    }
    // The smallest limit leaves one triangle.
    const std::vector<BraceCandidate> smallest = findBraces(BraceQuery { 10, 2 }).value();
    QCOMPARE(int(smallest.size()), 1);
    QCOMPARE(smallest.front().triangle.angleDegrees, 60.0);
}

namespace {

// Each bent liftarm by hand: its longest straight run, its holes, and the
// angles between its arms (180 less its bend: 53.13 is the 3-4-5
// triangle's, cos 3/5; the double 45 gives 135 at each bend, its ends
// square).
struct HandBent
{
    const char *part;
    int size;
    int holes;
    std::vector<double> inside;
};

const std::vector<HandBent> &handBent()
{
    static const double wide = 180 - std::acos(0.6) * 180 / M_PI;
    static const std::vector<HandBent> all = {
        { "32140", 4, 5, { 90 } },
        { "32348", 4, 7, { wide } },
        { "32526", 5, 7, { 90 } },
        { "6629", 6, 9, { wide } },
        { "32271", 7, 9, { wide } },
        { "32009", 7, 10, { 90, 135 } },
    };
    return all;
}

} // namespace

void tst_BraceFront::bentLiftarms_data()
{
    QTest::addColumn<int>("maxLiftarm");
    for (int holes = 2; holes <= 15; ++holes)
        QTest::newRow(qPrintable(QStringLiteral("up to %1 holes").arg(holes))) << holes;
}

// Every target from 0.05 to 179.95 degrees in twentieths, and the edges of
// the tolerance: a part is listed where one of its angles, or 180 less it,
// lies within 1 degree, on the closer side, inside where both are equal.
void tst_BraceFront::bentLiftarms()
{
    QFETCH(int, maxLiftarm);
    std::vector<double> targets;
    for (int i = 1; i < 3600; ++i)
        targets.push_back(i / 20.0);
    const double wide = 180 - std::acos(0.6) * 180 / M_PI;
    for (double edge : { wide - 1, wide + 1, 180 - wide - 1, 180 - wide + 1, 89.0, 91.0, 44.0 })
        targets.push_back(edge);
    for (double target : targets) {
        struct Expected
        {
            QString part;
            bool through;
            double angle;
            int size;
            int holes;
        };
        std::vector<Expected> expected;
        for (const HandBent &hand : handBent()) {
            if (hand.size > maxLiftarm)
                continue;
            std::optional<Expected> best;
            for (double inside : hand.inside) {
                for (bool through : { false, true }) {
                    const double angle = through ? 180 - inside : inside;
                    const double error = std::fabs(angle - target);
                    if (error > 1 + 1e-9)
                        continue;
                    if (!best || error < std::fabs(best->angle - target) - 1e-9)
                        best = Expected { hand.part, through, angle, hand.size, hand.holes };
                }
            }
            if (best)
                expected.push_back(*best);
        }
        std::stable_sort(
            expected.begin(), expected.end(), [&](const Expected &a, const Expected &b) {
                if (a.size != b.size)
                    return a.size < b.size;
                return a.holes < b.holes; // equal errors: the parts' angles lie far apart
            });
        const std::vector<BraceCandidate> found =
            Trigonix::Brace::findBentLiftarms(BraceQuery { target, maxLiftarm });
        QCOMPARE(int(found.size()), int(expected.size()));
        for (std::size_t i = 0; i < found.size(); ++i) {
            const BraceCandidate &got = found[i];
            QCOMPARE(got.kind, Trigonix::Brace::Kind::Bent);
            QCOMPARE(got.bent->number(), expected[i].part);
            QCOMPARE(got.side == Side::Through, expected[i].through);
            QVERIFY(std::fabs(got.angleDegrees - expected[i].angle) < 1e-9);
            QVERIFY(std::fabs(got.errorDegrees - (expected[i].angle - target)) < 1e-9);
            QCOMPARE(got.size(), expected[i].size);
        }
    }
}

// The listing: the bent liftarms first, then the brace front unchanged;
// 53.13 degrees (a slope of 4:3) is exact on all three 53.13 parts.
void tst_BraceFront::bentAboveBraces()
{
    using namespace Trigonix::Brace;
    const double slope = std::atan(4.0 / 3) * 180 / M_PI;
    const std::vector<BraceCandidate> list = findBraceList(BraceQuery { slope, 15 }).value();
    const std::vector<BraceCandidate> braces = findBraces(BraceQuery { slope, 15 }).value();
    QCOMPARE(int(list.size()), int(braces.size()) + 3);
    const char *parts[] = { "32348", "6629", "32271" };
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(list[std::size_t(i)].bent->number(), QString::fromLatin1(parts[i]));
        QCOMPARE(list[std::size_t(i)].side, Side::Through);
        QCOMPARE(list[std::size_t(i)].errorDegrees, 0.0);
    }
    for (std::size_t i = 0; i < braces.size(); ++i) {
        QCOMPARE(list[i + 3].kind, Kind::Brace);
        QCOMPARE(list[i + 3].triangle.p, braces[i].triangle.p);
        QCOMPARE(list[i + 3].triangle.q, braces[i].triangle.q);
        QCOMPARE(list[i + 3].triangle.c, braces[i].triangle.c);
    }
    // Square, the double bend's ends are listed inside, once.
    const std::vector<BraceCandidate> square = findBentLiftarms(BraceQuery { 90, 15 });
    QCOMPARE(int(square.size()), 3);
    for (const BraceCandidate &c : square) {
        QCOMPARE(c.side, Side::Inside);
        QCOMPARE(c.angleDegrees, 90.0);
    }
    QVERIFY(findBentLiftarms(BraceQuery { 0, 15 }).empty());
    QVERIFY(findBentLiftarms(BraceQuery { 90, 16 }).empty());
}

QTEST_APPLESS_MAIN(tst_BraceFront)
#include "tst_bracefront.moc"
