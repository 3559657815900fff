// SPDX-License-Identifier: GPL-3.0-or-later
// The brace's parts against the LDraw parts library: hole positions, body
// measures, pin measures and names as the part files give them, and the
// exported models read back with the library's own hole positions; the
// bent liftarms' holes and bends, and their models read back too.

#include "core/brace/bentliftarms.h"
#include "core/brace/bracebuild.h"
#include "core/brace/liftarms.h"
#include "core/ldraw/ldrawparts.h"
#include "core/models/bracemodel.h"
#include "core/models/trianglemodel.h"
#include "core/sheets/bracesheet.h"
#include "core/sheets/trianglesheet.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

using namespace Trigonix::Brace;

namespace {

struct Transform
{
    std::array<double, 3> offset { 0, 0, 0 };
    std::array<double, 9> m { 1, 0, 0, 0, 1, 0, 0, 0, 1 };

    std::array<double, 3> apply(const std::array<double, 3> &v) const
    {
        return { offset[0] + m[0] * v[0] + m[1] * v[1] + m[2] * v[2],
            offset[1] + m[3] * v[0] + m[4] * v[1] + m[5] * v[2],
            offset[2] + m[6] * v[0] + m[7] * v[1] + m[8] * v[2] };
    }
    Transform then(const Transform &inner) const
    {
        Transform t;
        t.offset = apply(inner.offset);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                double sum = 0;
                for (int k = 0; k < 3; ++k)
                    sum += m[std::size_t(3 * r + k)] * inner.m[std::size_t(3 * k + c)];
                t.m[std::size_t(3 * r + c)] = sum;
            }
        return t;
    }
};

// What a part file holds once every sub-file is placed: the centres of its
// holes' pin seats (the library's peghole primitive, one at each face), the
// box round its faces and edges, and its cylinders (radius, length).
struct Geometry
{
    std::vector<std::array<double, 3>> pegholes;
    std::vector<std::array<double, 3>> axleHoles; // the cross hole primitive's top
    // Where a friction pin's end with the base collar starts: the collar.
    std::vector<std::array<double, 3>> collars;
    std::array<double, 3> low { 1e9, 1e9, 1e9 };
    std::array<double, 3> high { -1e9, -1e9, -1e9 };
    std::map<long, double> cylinderLength; // radius in hundredths -> total length
};

class Library
{
public:
    explicit Library(const QString &folder)
        : root(folder)
    {
    }

    QString firstLine(const QString &file) const
    {
        QFile f(find(file));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readLine()).trimmed().mid(2);
    }

    bool read(const QString &file, const Transform &at, Geometry &into) const
    {
        QFile f(find(file));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QString name = QFileInfo(file).fileName().toLower();
        if (name == QLatin1String("peghole.dat"))
            into.pegholes.push_back(at.apply({ 0, 0, 0 }));
        if (name == QLatin1String("axlehol4.dat"))
            into.axleHoles.push_back(at.apply({ 0, 0, 0 }));
        if (name == QLatin1String("confric5.dat"))
            into.collars.push_back(at.apply({ 0, 0, 0 }));
        if (name.endsWith(QLatin1String("cyli.dat"))) {
            const double radius = std::hypot(at.m[0], at.m[3], at.m[6]);
            const double length = std::hypot(at.m[1], at.m[4], at.m[7]);
            into.cylinderLength[std::lround(radius * 100)] += length;
        }
        while (!f.atEnd()) {
            const QStringList fields =
                QString::fromUtf8(f.readLine()).simplified().split(QLatin1Char(' '));
            if (fields.size() < 2)
                continue;
            const int type = fields[0].toInt();
            if (type == 1 && fields.size() >= 15) {
                Transform inner;
                for (int i = 0; i < 3; ++i)
                    inner.offset[std::size_t(i)] = fields[2 + i].toDouble();
                for (int i = 0; i < 9; ++i)
                    inner.m[std::size_t(i)] = fields[5 + i].toDouble();
                const QString sub = fields.mid(14).join(QLatin1Char(' '));
                if (!read(sub, at.then(inner), into))
                    return false;
            } else if (type >= 2 && type <= 4) {
                for (int v = 0; v < type; ++v) {
                    const auto p = at.apply({ fields[2 + 3 * v].toDouble(),
                        fields[3 + 3 * v].toDouble(), fields[4 + 3 * v].toDouble() });
                    for (std::size_t k = 0; k < 3; ++k) {
                        into.low[k] = std::min(into.low[k], p[k]);
                        into.high[k] = std::max(into.high[k], p[k]);
                    }
                }
            }
        }
        return true;
    }

private:
    QString find(QString file) const
    {
        file.replace(QLatin1Char('\\'), QLatin1Char('/'));
        for (const char *folder : { "parts/", "p/", "" }) {
            const QString path = root + QLatin1Char('/') + QLatin1String(folder) + file;
            if (QFile::exists(path))
                return path;
            const QString lower = root + QLatin1Char('/') + QLatin1String(folder) + file.toLower();
            if (QFile::exists(lower))
                return lower;
        }
        return {};
    }

    QString root;
};

QString libraryRoot()
{
    return qEnvironmentVariable("TRIGONIX_LDRAW_LIBRARY");
}

// Hole centres along z: the middle of each pair of seats on one axis.
std::vector<double> holeCentres(const Geometry &g)
{
    std::map<long, int> seats; // z in hundredths -> seats found
    for (const auto &p : g.pegholes) {
        if (std::fabs(p[0]) < 1e-6)
            ++seats[std::lround(p[2] * 100)];
    }
    std::vector<double> centres;
    for (const auto &[z, count] : seats) {
        if (count == 2)
            centres.push_back(double(z) / 100);
    }
    return centres;
}

// The brace triangle p, q, c as the front lists it; an empty one (p 0)
// where none is listed.
BraceTriangle listedTriangle(int p, int q, int c)
{
    for (const BraceTriangle &t : braceTriangles()) {
        if (t.p == p && t.q == q && t.c == c)
            return t;
    }
    return {};
}

} // namespace

class tst_BraceParts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void liftarms_data();
    void liftarms();
    void pins_data();
    void pins();
    void modelsReadBack_data();
    void modelsReadBack();
    void longPinWords_data();
    void longPinWords();
    void depthViewsAsThickAsTheParts_data();
    void depthViewsAsThickAsTheParts();
    void bentLiftarms_data();
    void bentLiftarms();
    void bentModelsReadBack_data();
    void bentModelsReadBack();
    void partNamesInTheReadersLanguage_data();
    void partNamesInTheReadersLanguage();

private:
    Library library { libraryRoot() };
};

void tst_BraceParts::initTestCase()
{
    if (libraryRoot().isEmpty() || !QDir(libraryRoot() + QStringLiteral("/parts")).exists()) {
        // CI lays the library beside the checkout: missing there is a fault.
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            QFAIL(qPrintable(QStringLiteral("no LDraw library at \"%1\"").arg(libraryRoot())));
        QSKIP("no LDraw library: set TRIGONIX_LDRAW_LIBRARY to one to compare with");
    }
}

void tst_BraceParts::liftarms_data()
{
    QTest::addColumn<int>("holes");
    for (const Liftarm &arm : Trigonix::Brace::liftarms())
        QTest::newRow(qPrintable(arm.number())) << arm.holes;
}

void tst_BraceParts::liftarms()
{
    QFETCH(int, holes);
    const Liftarm &arm = *liftarmWithHoles(holes).value();
    QCOMPARE(library.firstLine(arm.fileName()), arm.name());
    Geometry g;
    QVERIFY(library.read(arm.fileName(), {}, g));
    const std::vector<double> centres = holeCentres(g);
    QCOMPARE(int(centres.size()), arm.holes);
    for (int i = 0; i < arm.holes; ++i)
        QCOMPARE(centres[std::size_t(i)], arm.holeZ(i));
    // The body: 18 across, one layer thick, round ends about the end holes.
    QCOMPARE(g.high[0] - g.low[0], bodyWidth);
    QCOMPARE(g.high[1] - g.low[1], double(layerThickness));
    QVERIFY(std::fabs(g.low[2] - (arm.holeZ(0) - bodyWidth / 2)) < 0.01);
    QVERIFY(std::fabs(g.high[2] - (arm.holeZ(arm.holes - 1) + bodyWidth / 2)) < 0.01);
}

void tst_BraceParts::pins_data()
{
    QTest::addColumn<bool>("isLong");
    QTest::newRow("2780") << false;
    QTest::newRow("6558") << true;
}

void tst_BraceParts::pins()
{
    QFETCH(bool, isLong);
    const Pin &pin = isLong ? longPin() : shortPin();
    QCOMPARE(library.firstLine(pin.fileName()), pin.name());
    Geometry g;
    QVERIFY(library.read(pin.fileName(), {}, g));
    // Its length along x, centred on its origin.
    QVERIFY(std::fabs(g.low[0] + pin.length() / 2) < 0.01);
    QVERIFY(std::fabs(g.high[0] - pin.length() / 2) < 0.01);
    // The shaft: the widest cylinders that run most of its length (the
    // collar is wider but short, the bore narrower).
    long shaft = 0;
    for (const auto &[radius, length] : g.cylinderLength) {
        if (length >= pin.length() / 2)
            shaft = std::max(shaft, radius);
    }
    QCOMPARE(double(shaft) / 100 * 2, pinDiameter);
}

void tst_BraceParts::modelsReadBack_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("c");
    QTest::addColumn<bool>("through");
    // The angle between beam A and B's part toward the brace, by the law of
    // cosines; through, the beams' angle is 180 less it.
    QTest::addColumn<double>("cosine");
    QTest::newRow("30 degrees") << 7 << 9 << 5 << false << 105.0 / 126; // p q c of a few shapes
    QTest::newRow("60 degrees") << 1 << 1 << 1 << false << 0.5;
    QTest::newRow("90 degrees") << 3 << 4 << 5 << false << 0.0;
    QTest::newRow("wide") << 6 << 7 << 12 << false << -59.0 / 84;
    QTest::newRow("narrow") << 14 << 14 << 1 << false << 391.0 / 392;
    QTest::newRow("150 through") << 7 << 8 << 4 << true << 97.0 / 112;
    QTest::newRow("135 through") << 4 << 4 << 3 << true << 23.0 / 32;
    QTest::newRow("120 through") << 1 << 1 << 1 << true << 0.5;
}

void tst_BraceParts::modelsReadBack()
{
    QFETCH(int, p);
    QFETCH(int, q);
    QFETCH(int, c);
    QFETCH(bool, through);
    QFETCH(double, cosine);
    const BraceTriangle triangle = listedTriangle(p, q, c);
    QCOMPARE(triangle.p, p);
    const Side side = through ? Side::Through : Side::Inside;
    const QString text = braceLDraw(braceBuild(triangle, side), QStringLiteral("brace.ldr"));
    QVERIFY(text.startsWith(QStringLiteral("0 Brace: p %1 ").arg(p)));
    QCOMPARE(
        text.section(QStringLiteral("\r\n"), 0, 0).endsWith(QStringLiteral(", through")), through);

    // Each pin's axis, and every liftarm's hole centres where the library
    // puts them, placed as the file says.
    struct Placed
    {
        Transform at;
        QString file;
    };
    std::vector<Placed> pins, arms;
    std::array<double, 3> alongA {}, alongB {};
    for (const QString &line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char(' '));
        if (f[0] != QLatin1String("1"))
            continue;
        Placed placed;
        for (int i = 0; i < 3; ++i)
            placed.at.offset[std::size_t(i)] = f[2 + i].toDouble();
        for (int i = 0; i < 9; ++i)
            placed.at.m[std::size_t(i)] = f[5 + i].toDouble();
        placed.file = f[14];
        // The beams' holes run along their own z: the line each lies on.
        if (f[1].toInt() == BraceColour::beamA)
            alongA = { placed.at.m[2], placed.at.m[5], placed.at.m[8] };
        if (f[1].toInt() == BraceColour::beamB)
            alongB = { placed.at.m[2], placed.at.m[5], placed.at.m[8] };
        Geometry g;
        QVERIFY(library.read(placed.file, {}, g));
        (g.pegholes.empty() ? pins : arms).push_back(placed);
    }
    QCOMPARE(int(pins.size()), 3);
    for (const Placed &pin : pins) {
        const auto a = pin.at.apply({ -20, 0, 0 });
        const auto b = pin.at.apply({ 20, 0, 0 });
        QVERIFY(std::fabs(a[0] - b[0]) < 1e-4 && std::fabs(a[2] - b[2]) < 1e-4); // square
        int seated = 0;
        for (const Placed &arm : arms) {
            Geometry g;
            library.read(arm.file, arm.at, g);
            for (const auto &seat : g.pegholes) {
                if (std::hypot(seat[0] - a[0], seat[2] - a[2]) <= 0.01)
                    ++seated;
            }
        }
        // Two seats per hole: a 2-long pin in two holes, the long one in
        // two or three.
        QVERIFY2(seated == 4 || seated == 6, qPrintable(QString::number(seated)));
    }

    // The asked angle between the beams' lines: A's way from the meeting
    // hole and B's, toward the brace inside, its near side through. The
    // beams' directions from the meeting hole are checked above by the pins.
    const double dot = alongA[0] * alongB[0] + alongA[1] * alongB[1] + alongA[2] * alongB[2];
    const double asked = std::acos(through ? -cosine : cosine) * 180 / M_PI;
    const double modelled = std::acos(through ? -dot : dot) * 180 / M_PI;
    QVERIFY2(std::fabs(std::fabs(modelled) - asked) < 1e-3,
        qPrintable(QStringLiteral("%1 against %2").arg(modelled).arg(asked)));
    // Through, the front lists it for the asked angle at its size.
    if (through) {
        const std::vector<BraceCandidate> front = findBraces({ asked, triangle.size() }).value();
        QCOMPARE(front.back().side, side);
        QCOMPARE(front.back().triangle.p, triangle.p);
        QCOMPARE(front.back().errorDegrees, 0.0);
    }
}

void tst_BraceParts::longPinWords_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("c");
    QTest::addColumn<bool>("through");
    // Hand-worked: the long pin sits on A's hole p (counted from 1: p + 1)
    // with the brace's first hole under it, A on top.
    QTest::addColumn<QString>("words");
    QTest::newRow("3 4 5, with the spacer")
        << 3 << 4 << 5 << false
        << "Long pin 6558 through hole 4 of beam A and hole 1 of the brace C: push its short "
           "end (one hole long, beyond the collar) into beam A from underneath, up to the "
           "collar; its long end (two holes long) goes through the spacer 18654 in the middle "
           "layer, then into the brace C at the bottom.";
    QTest::newRow("1 1 1, no room for the spacer")
        << 1 << 1 << 1 << false
        << "Long pin 6558 through hole 2 of beam A and hole 1 of the brace C: push its short "
           "end (one hole long, beyond the collar) into beam A from underneath, up to the "
           "collar; its long end (two holes long) passes beam B in the middle layer, then goes "
           "into the brace C at the bottom.";
    QTest::newRow("7 8 4 through")
        << 7 << 8 << 4 << true
        << "Long pin 6558 through hole 8 of beam A and hole 1 of the brace C: push its short "
           "end";
}

// The long pin's words against the model: the end beyond its collar that
// is one hole long, as the part file has it, lies in the member the sheet
// puts it in, at the hole it names, counted from 1 from the meeting hole on
// a beam and from beam A's end on the brace.
void tst_BraceParts::longPinWords()
{
    QFETCH(int, p);
    QFETCH(int, q);
    QFETCH(int, c);
    QFETCH(bool, through);
    QFETCH(QString, words);
    const BraceTriangle triangle = listedTriangle(p, q, c);
    QCOMPARE(triangle.p, p);
    const BraceBuild build = braceBuild(triangle, through ? Side::Through : Side::Inside);
    const QString text = braceLDraw(build, QStringLiteral("brace.ldr"));

    struct Arm
    {
        QString words;
        Geometry holes;
    };
    std::vector<Arm> arms;
    Geometry pin;
    int longPins = 0;
    for (const QString &line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char(' '));
        if (f[0] != QLatin1String("1"))
            continue;
        Transform at;
        for (int i = 0; i < 3; ++i)
            at.offset[std::size_t(i)] = f[2 + i].toDouble();
        for (int i = 0; i < 9; ++i)
            at.m[std::size_t(i)] = f[5 + i].toDouble();
        if (f[14] == QLatin1String("6558.dat")) {
            QVERIFY(library.read(f[14], at, pin));
            ++longPins;
            continue;
        }
        const int colour = f[1].toInt();
        const QString member = colour == BraceColour::beamA ? QStringLiteral("beam A")
            : colour == BraceColour::beamB                  ? QStringLiteral("beam B")
            : colour == BraceColour::brace                  ? QStringLiteral("the brace C")
                                                            : QString();
        if (member.isEmpty())
            continue;
        Arm arm { member, {} };
        QVERIFY(library.read(f[14], at, arm.holes));
        arms.push_back(arm);
    }
    QCOMPARE(longPins, 1);
    QCOMPARE(int(pin.collars.size()), 1);
    // The ends: the collar one hole (20 LDU) from one end and two from the
    // other, along y through the layers.
    const auto collar = pin.collars.front();
    const double up = collar[1] - pin.low[1];
    const double down = pin.high[1] - collar[1];
    QVERIFY2((std::fabs(up - 20) < 0.5 && std::fabs(down - 40) < 0.5)
            || (std::fabs(up - 40) < 0.5 && std::fabs(down - 20) < 0.5),
        qPrintable(QStringLiteral("%1 above the collar, %2 below").arg(up).arg(down)));
    const double shortMiddle = up < down ? collar[1] - 10 : collar[1] + 10;
    const double farMiddle = up < down ? collar[1] + 30 : collar[1] - 30;

    // Which member has a hole (two seats) about each end's middle at the
    // pin's axis, and which hole that is, counted from 1: on a beam from
    // the meeting hole (the origin), on the brace from its hole on A's line.
    auto holeAround = [&](double y) -> QString {
        for (const Arm &arm : arms) {
            int seats = 0;
            for (const auto &seat : arm.holes.pegholes) {
                if (std::hypot(seat[0] - collar[0], seat[2] - collar[2]) < 0.01
                    && std::fabs(seat[1] - y) < 10.01)
                    ++seats;
            }
            if (seats < 2)
                continue;
            std::array<double, 3> first { 0, 0, 0 };
            if (arm.words == QLatin1String("the brace C")) {
                for (const auto &seat : arm.holes.pegholes) {
                    if (std::fabs(seat[2]) < 0.01)
                        first = seat;
                }
            }
            const long hole =
                std::lround(std::hypot(collar[0] - first[0], collar[2] - first[2]) / 20) + 1;
            return QStringLiteral("hole %1 of %2").arg(hole).arg(arm.words);
        }
        return {};
    };
    const QString shortHole = holeAround(shortMiddle);
    const QString farHole = holeAround(farMiddle);
    QVERIFY(!shortHole.isEmpty() && !farHole.isEmpty());
    const QString expected = QStringLiteral("Long pin 6558 through %1 and %2: push its short end")
                                 .arg(shortHole, farHole);

    QString said;
    for (const QString &place : pinPlaces(build)) {
        if (place.startsWith(QStringLiteral("Long pin")))
            said = place;
    }
    QVERIFY2(said.startsWith(expected), qPrintable(said + "\n" + expected));
    QVERIFY2(said.startsWith(words), qPrintable(said));
}

void tst_BraceParts::depthViewsAsThickAsTheParts_data()
{
    QTest::addColumn<int>("p"); // 0: a triangle row
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("bent"); // a bent liftarm's index, or -1
    QTest::newRow("brace 3 4 5, the spacer") << 3 << 4 << 5 << -1;
    QTest::newRow("brace 1 1 1") << 1 << 1 << 1 << -1;
    QTest::newRow("bent liftarm") << 0 << 0 << 0 << 0;
    QTest::newRow("triangle 3 x 3.33 x 5") << 0 << 0 << 0 << -1;
    QTest::newRow("studless 7 x 2, a long pin") << 0 << 1 << 0 << -1;
}

// Each step's view in depth draws every part as thick as its part file is
// across the drawing (a brick 20 LDU, a liftarm 20, a pin its length), the
// parts placed so far all there, and no part painted over one in front of
// it.
void tst_BraceParts::depthViewsAsThickAsTheParts()
{
    QFETCH(int, p);
    QFETCH(int, q);
    QFETCH(int, c);
    QFETCH(int, bent);
    QString text;
    std::vector<Trigonix::SheetDrawing> drawings;
    int depthAxis = 1; // a brace is seen from above: its depth is y
    if (bent >= 0 || p > 0) {
        BraceTriangle triangle;
        for (const BraceTriangle &t : braceTriangles()) {
            if (t.p == p && t.q == q && t.c == c)
                triangle = t;
        }
        const BraceBuild build = bent >= 0
            ? bentBuild(Trigonix::Brace::bentLiftarms()[std::size_t(bent)], 0)
            : braceBuild(triangle);
        text = braceLDraw(build, QStringLiteral("brace.ldr"));
        drawings = braceSheetLayout(build, QPageSize(QPageSize::A4));
    } else {
        // A triangle is seen from the front: its depth is z.
        depthAxis = 2;
        const bool studless = q == 1;
        const float angle = studless ? float(std::atan(40 / 140.0)) : float(std::atan(80 / 60.0));
        const Trigonix::ShownRow row = studless
            ? Trigonix::shownRow(
                { 7, 2, float(std::sqrt(140.0 * 140 + 40 * 40) / 20), angle }, true)
            : Trigonix::shownRow({ 3, 10 / 3.0f, 5, angle }, false);
        text = Trigonix::ldrawModel(row, QStringLiteral("triangle.ldr"));
        drawings = Trigonix::buildSheetLayout(row, QPageSize(QPageSize::A4));
    }

    // Each part's thickness along the depth, from its file as placed, under
    // the number the sheet names it by; how many of each.
    std::map<QString, double> thickness;
    std::map<QString, int> count;
    for (const QString &line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char(' '));
        if (f[0] != QLatin1String("1"))
            continue;
        Transform at;
        for (int i = 0; i < 3; ++i)
            at.offset[std::size_t(i)] = f[2 + i].toDouble();
        for (int i = 0; i < 9; ++i)
            at.m[std::size_t(i)] = f[5 + i].toDouble();
        Geometry g;
        QVERIFY(library.read(f[14], at, g));
        QString number = f[14].chopped(4);
        for (const Trigonix::LDrawPart &part : Trigonix::ldrawParts()) {
            if (part.fileName() == f[14])
                number = part.shopNumber();
        }
        const double across = g.high[std::size_t(depthAxis)] - g.low[std::size_t(depthAxis)];
        QVERIFY(across > 5);
        thickness[number] = across;
        ++count[number];
    }

    // Every drawing but the overview (a bent liftarm's has its one view).
    int views = 0;
    for (const Trigonix::SheetDrawing &drawing : drawings) {
        if (drawing.depthParts.empty())
            continue;
        ++views;
        QVERIFY(!drawing.depthFrame.isEmpty());
        const auto &parts = drawing.depthParts;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const auto &part = parts[i];
            QVERIFY2(thickness.count(part.part), qPrintable(part.part));
            const double through = part.farDepth - part.nearDepth;
            // A pin is cut where the layers meet; all else is whole.
            if (part.part != QLatin1String("2780") && part.part != QLatin1String("6558"))
                QVERIFY2(std::fabs(through - thickness[part.part]) < 0.01,
                    qPrintable(QStringLiteral("%1: %2 against %3")
                                   .arg(part.part)
                                   .arg(through)
                                   .arg(thickness[part.part])));
            // Painted later, never wholly behind.
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                QVERIFY2(parts[j].nearDepth < part.farDepth - 1e-6,
                    qPrintable(QStringLiteral("%1 painted after %2 in front of it")
                                   .arg(parts[j].part, part.part)));
        }
    }
    QVERIFY(views >= 1);
    // The last view holds the whole model: every part, each pin's pieces as
    // long as the pin.
    std::map<QString, double> drawnDepth;
    std::map<QString, int> drawnParts;
    const Trigonix::SheetDrawing &last = drawings.back();
    for (const auto &part : last.depthParts) {
        drawnDepth[part.part] += part.farDepth - part.nearDepth;
        ++drawnParts[part.part];
    }
    for (const auto &[number, n] : count) {
        QVERIFY2(std::fabs(drawnDepth[number] - n * thickness[number]) < 0.01, qPrintable(number));
        QVERIFY(drawnParts[number] >= n);
    }
    QCOMPARE(drawnDepth.size(), count.size());
}

namespace {

// A part's holes in its plane (x, z), hundredths of an LDU: a round hole
// where two pin seats share an axis along y, a cross hole where the axle
// hole primitive is.
std::map<std::pair<long, long>, bool> partHoles(const Geometry &g)
{
    std::map<std::pair<long, long>, int> seats;
    for (const auto &p : g.pegholes)
        ++seats[{ std::lround(p[0] * 100), std::lround(p[2] * 100) }];
    std::map<std::pair<long, long>, bool> holes; // -> is a cross hole
    for (const auto &[at, count] : seats) {
        if (count == 2)
            holes[at] = false;
    }
    for (const auto &p : g.axleHoles)
        holes[{ std::lround(p[0] * 100), std::lround(p[2] * 100) }] = true;
    return holes;
}

} // namespace

void tst_BraceParts::bentLiftarms_data()
{
    QTest::addColumn<QString>("part");
    // The bend the part's name gives, and how many times it bends.
    QTest::addColumn<double>("bend");
    QTest::addColumn<int>("bends");
    QTest::newRow("32140") << "32140" << 90.0 << 1;
    QTest::newRow("32348") << "32348" << 53.13 << 1;
    QTest::newRow("32526") << "32526" << 90.0 << 1;
    QTest::newRow("6629") << "6629" << 53.13 << 1;
    QTest::newRow("32271") << "32271" << 53.13 << 1;
    QTest::newRow("32009") << "32009" << 45.0 << 2;
}

// Each hole where the part file has it, round or cross, none more; the
// name the file gives; and its corners' angles 180 less its bends.
void tst_BraceParts::bentLiftarms()
{
    QFETCH(QString, part);
    QFETCH(double, bend);
    QFETCH(int, bends);
    const BentLiftarm *bent = bentLiftarm(part);
    QVERIFY(bent);
    QCOMPARE(library.firstLine(bent->fileName()), bent->name());
    QVERIFY(library.firstLine(bent->fileName())
                .contains(QStringLiteral("Bent %1").arg(
                    bend == 53.13 ? "53.13" : QString::number(bend))));
    Geometry g;
    QVERIFY(library.read(bent->fileName(), {}, g));
    const auto fromFile = partHoles(g);
    std::map<std::pair<long, long>, bool> ours;
    for (const BentHole &hole : bent->holes)
        ours[{ std::lround(hole.x * 100), std::lround(hole.z * 100) }] = hole.axle;
    QCOMPARE(int(ours.size()), int(bent->holes.size()));
    QVERIFY(ours == fromFile);
    // The body lies in one layer, y from -10 to 10, as a straight one does.
    QCOMPARE(g.high[1] - g.low[1], double(layerThickness));
    // Each hole a pitch from the next along the body, but across a bend
    // without holes of its own.
    int steps = 0;
    for (std::size_t i = 1; i < bent->holes.size(); ++i) {
        const double d = std::hypot(
            bent->holes[i].x - bent->holes[i - 1].x, bent->holes[i].z - bent->holes[i - 1].z);
        if (std::fabs(d - pitch) < 1e-9)
            ++steps;
    }
    QCOMPARE(steps, int(bent->holes.size()) - bends);
    // The first corner bends the whole of it: 180 less all its bends; a
    // double bend's second corner one bend.
    const double exact = bend == 53.13 ? std::acos(0.6) * 180 / M_PI : bend;
    QVERIFY(std::fabs(cornerDegrees(*bent, bent->corners[0]) - (180 - bends * exact)) < 1e-9);
    if (bends == 2)
        QVERIFY(std::fabs(cornerDegrees(*bent, bent->corners[1]) - (180 - exact)) < 1e-9);
}

void tst_BraceParts::bentModelsReadBack_data()
{
    QTest::addColumn<double>("target");
    QTest::addColumn<QString>("part");
    QTest::addColumn<bool>("through");
    // Arm A's and arm B's holes on their lines from where they meet.
    QTest::addColumn<int>("armA");
    QTest::addColumn<int>("armB");
    QTest::newRow("53.13, 4 x 4") << 53.13 << "32348" << true << 4 << 4;
    QTest::newRow("126.87, 4 x 6") << 126.87 << "6629" << false << 6 << 4;
    QTest::newRow("53.13, 3 x 7") << 53.13 << "32271" << true << 7 << 3;
    QTest::newRow("90, 2 x 4") << 90.0 << "32140" << false << 4 << 2;
    QTest::newRow("90, 3 x 5") << 90.0 << "32526" << false << 5 << 3;
    QTest::newRow("90, double 45's ends") << 90.0 << "32009" << false << 7 << 3;
    QTest::newRow("135, double 45") << 135.0 << "32009" << false << 7 << 2;
    QTest::newRow("45, double 45") << 45.0 << "32009" << true << 7 << 2;
}

// The model of each listed bent liftarm read back with the part file's own
// holes: one part lying flat in the plane, arm A's holes on the x axis from
// where the arms meet, arm B's on the line at the angle between the arms
// toward +z, and the asked angle between A and B (through: B's line carried
// on through the corner).
void tst_BraceParts::bentModelsReadBack()
{
    QFETCH(double, target);
    QFETCH(QString, part);
    QFETCH(bool, through);
    QFETCH(int, armA);
    QFETCH(int, armB);
    const std::vector<BraceCandidate> found = findBentLiftarms({ target, 15 });
    const auto listed = std::find_if(found.begin(), found.end(),
        [&](const BraceCandidate &c) { return c.bent->number() == part; });
    QVERIFY(listed != found.end());
    QCOMPARE(listed->side == Side::Through, through);
    const BraceBuild build = braceBuild(*listed);
    const QString text = braceLDraw(build, QStringLiteral("bent.ldr"));
    QVERIFY(text.startsWith(QStringLiteral("0 Bent liftarm: %1 ").arg(part)));

    std::vector<QStringList> lines;
    for (const QString &line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("1 ")))
            lines.push_back(line.split(QLatin1Char(' ')));
    }
    QCOMPARE(int(lines.size()), 1);
    const QStringList &f = lines.front();
    QCOMPARE(f[14], part + QStringLiteral(".dat"));
    // As a multi-part file, the part is the one submodel's, placed alike.
    const QString mpd =
        braceLDraw(build, QStringLiteral("bent.ldr"), Trigonix::LDrawLayout::MultiPart);
    QVERIFY(mpd.contains(QStringLiteral("0 FILE bent-bent-liftarm.ldr\r\n0 Bent Liftarm\r\n")));
    QCOMPARE(mpd.count(f.join(QLatin1Char(' ')) + QStringLiteral("\r\n")), 1);
    Transform at;
    for (int i = 0; i < 3; ++i)
        at.offset[std::size_t(i)] = f[2 + i].toDouble();
    for (int i = 0; i < 9; ++i)
        at.m[std::size_t(i)] = f[5 + i].toDouble();
    // A turn, not a mirror: the library's part as made.
    const auto &m = at.m;
    const double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6])
        + m[2] * (m[3] * m[7] - m[4] * m[6]);
    QVERIFY(std::fabs(det - 1) < 1e-5);
    Geometry g;
    QVERIFY(library.read(part + QStringLiteral(".dat"), at, g));
    QVERIFY(std::fabs(g.low[1] + layerThickness / 2.0) < 0.01);
    QVERIFY(std::fabs(g.high[1] - layerThickness / 2.0) < 0.01);

    const double inside = through ? 180 - listed->angleDegrees : listed->angleDegrees;
    const double radians = inside * M_PI / 180;
    const std::array<double, 2> alongB { std::cos(radians), std::sin(radians) };
    int onA = 0, onB = 0;
    for (const auto &[hole, axle] : partHoles(g)) {
        const double x = hole.first / 100.0;
        const double z = hole.second / 100.0;
        if (std::fabs(z) <= 0.01 && x > -0.01)
            ++onA;
        const double across = x * alongB[1] - z * alongB[0];
        if (std::fabs(across) <= 0.01 && x * alongB[0] + z * alongB[1] > -0.01)
            ++onB;
    }
    QCOMPARE(onA, armA);
    QCOMPARE(onB, armB);
    QVERIFY(std::fabs(listed->angleDegrees - target) <= 1);
}

void tst_BraceParts::partNamesInTheReadersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("as written") << QString();
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("French") << QStringLiteral("fr");
}

// Every part a model uses is named in the reader's language on sheets and
// in the window, its size and angle kept; untranslated, as the library
// names it with its padding taken out.
void tst_BraceParts::partNamesInTheReadersLanguage()
{
    QFETCH(QString, language);
    QStringList names;
    for (const Trigonix::LDrawPart &part : Trigonix::ldrawParts())
        names << part.name;
    for (const Liftarm &arm : Trigonix::Brace::liftarms())
        names << arm.name();
    for (const BentLiftarm &bent : Trigonix::Brace::bentLiftarms())
        names << bent.name();
    names << Trigonix::Brace::shortPin().name() << Trigonix::Brace::longPin().name();

    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(":/i18n/trigonix_%1.qm").arg(language)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
    static const QRegularExpression englishWord(QStringLiteral(
        "\\b(Brick|Plate|Beam|Liftarm|with|without|Holes?|Understud|Long|Bent|Double|"
        "Friction|Slots?)\\b"));
    for (const QString &name : names) {
        const QString local = Trigonix::localPartName(name);
        if (language.isEmpty()) {
            QCOMPARE(local, name.simplified());
            continue;
        }
        QVERIFY2(!local.contains(englishWord), qPrintable(local));
        QRegularExpressionMatchIterator numbers = number.globalMatch(name);
        while (numbers.hasNext()) {
            const QString figure = numbers.next().captured();
            QVERIFY2(local.contains(figure), qPrintable(local + " lacks " + figure));
        }
    }
    QCoreApplication::removeTranslator(&translator);
}

// The sheets it lays out measure their words: fonts want a QGuiApplication.
QTEST_MAIN(tst_BraceParts)
#include "tst_braceparts.moc"
