// SPDX-License-Identifier: GPL-3.0-or-later
// Braces as built: every triangle the liftarms make holds by the check,
// and the check rejects models broken on purpose.

#include "core/brace/bracebuild.h"
#include "core/brace/bracecheck.h"
#include "core/pictures/bracepicture.h"
#include "core/sheets/bracesheet.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace Trigonix::Brace;

namespace {

BraceTriangle triangle(int p, int q, int c)
{
    for (const BraceTriangle &t : braceTriangles()) {
        if (t.p == p && t.q == q && t.c == c)
            return t;
    }
    qFatal("no triangle %d %d %d", p, q, c);
    return {};
}

std::vector<BracePart> partsOf(const BraceBuild &build)
{
    return build.parts();
}

BracePart *find(std::vector<BracePart> &parts, Member member)
{
    for (BracePart &part : parts) {
        if (part.member == member)
            return &part;
    }
    return nullptr;
}

// Turns a liftarm about the meeting hole (the plane's origin) by degrees.
void turn(BracePart &part, double degrees)
{
    const double a = degrees * 3.14159265358979323846 / 180;
    const double c = std::cos(a), s = std::sin(a);
    const double x = part.x, z = part.z;
    part.x = c * x + s * z;
    part.z = -s * x + c * z;
    auto m = part.matrix;
    for (int column = 0; column < 3; ++column) {
        const double mx = m[std::size_t(column)], mz = m[std::size_t(6 + column)];
        part.matrix[std::size_t(column)] = c * mx + s * mz;
        part.matrix[std::size_t(6 + column)] = -s * mx + c * mz;
    }
}

} // namespace

class tst_BraceBuild : public QObject
{
    Q_OBJECT

private slots:
    void everyTriangleHolds();
    void layersAndSteps_data();
    void layersAndSteps();
    void brokenModelsRejected_data();
    void brokenModelsRejected();
    void sheetLayout_data();
    void sheetLayout();
    void labelsClearOfHoles_data();
    void labelsClearOfHoles();
};

void tst_BraceBuild::everyTriangleHolds()
{
    int sideBySide = 0, spacers = 0;
    for (const BraceTriangle &t : braceTriangles()) {
        // B carried through the meeting hole passes the long pin as closely.
        const QStringList throughFaults = braceFaults(braceBuild(t, Side::Through).parts(), t);
        QVERIFY2(throughFaults.isEmpty(),
            qPrintable(QStringLiteral("%1 %2 %3 through: ").arg(t.p).arg(t.q).arg(t.c)
                + throughFaults.join(QStringLiteral("; "))));
        const BraceBuild build = braceBuild(t);
        const QStringList faults = braceFaults(build.parts(), t);
        QVERIFY2(faults.isEmpty(),
            qPrintable(QStringLiteral("%1 %2 %3: ").arg(t.p).arg(t.q).arg(t.c)
                + faults.join(QStringLiteral("; "))));
        sideBySide += build.layers == std::array { Member::BeamA, Member::BeamB, Member::Brace };
        spacers += build.spacer;
        // Three pins, one of them long, and the spacer round it if any.
        int shortPins = 0, longPins = 0, fillers = 0;
        for (const BracePart &part : build.parts()) {
            shortPins += part.pin == &shortPin();
            longPins += part.pin == &longPin();
            fillers += part.member == Member::Spacer;
        }
        QCOMPARE(shortPins, 2);
        QCOMPARE(longPins, 1);
        QCOMPARE(fillers, build.spacer ? 1 : 0);
    }
    // On whole holes up to 15 every brace fits with A and B side by side
    // above it (A's hole p lies at least 0.75 holes from B's body, which
    // braceFaults checks from the parts); most have room for the spacer.
    QCOMPARE(sideBySide, int(braceTriangles().size()));
    QVERIFY(spacers > int(braceTriangles().size()) / 2);
}

void tst_BraceBuild::layersAndSteps_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("c");
    QTest::addColumn<QString>("layers"); // top to bottom
    QTest::addColumn<bool>("spacer");
    // B in the middle: the long pin on A's hole 1 lies 0.87 holes from B,
    // clear of it but with no room for the spacer.
    QTest::newRow("1 1 1") << 1 << 1 << 1 << "ABC" << false;
    QTest::newRow("3 4 5") << 3 << 4 << 5 << "ABC" << true;
    // The narrowest angle: B passes a hole's width from A's hole 14.
    QTest::newRow("14 14 1") << 14 << 14 << 1 << "ABC" << true;
}

void tst_BraceBuild::layersAndSteps()
{
    QFETCH(int, p);
    QFETCH(int, q);
    QFETCH(int, c);
    QFETCH(QString, layers);
    QFETCH(bool, spacer);
    const BraceBuild build = braceBuild(triangle(p, q, c));
    QString order;
    for (Member member : build.layers)
        order += memberLabel(member);
    QCOMPARE(order, layers);
    QCOMPARE(build.spacer, spacer);
    // Beam A first; the long pin and the spacer together; four steps.
    QCOMPARE(int(build.steps.size()), 4);
    QCOMPARE(build.steps[0].parts.size(), std::size_t(1));
    QCOMPARE(build.steps[0].parts[0].member, Member::BeamA);
    QCOMPARE(build.steps[2].adds, BraceStep::Adds::LongPin);
    QCOMPARE(build.steps[2].parts[0].pin, &longPin());
    // The joints name the holes counted from the meeting hole, the sheet as
    // builders count: the meeting hole is hole 1.
    QCOMPARE(build.joints[1].firstHole, p);
    QCOMPARE(build.joints[2].firstHole, q);
    QCOMPARE(build.joints[2].secondHole, c);
    // The sheet says so, pin by pin.
    const QStringList places = pinPlaces(build);
    QCOMPARE(places.size(), 3);
    QVERIFY(places[0].contains(QStringLiteral("through hole 1 of beam A and hole 1 of beam B")));
    QVERIFY(places[1].startsWith(QStringLiteral("Long pin 6558 ")));
    QVERIFY(places[1].contains(
        QStringLiteral("through hole %1 of beam A and hole 1 of the brace C").arg(p + 1)));
    QCOMPARE(places[1].contains(QStringLiteral("spacer 18654")), spacer);
    QVERIFY(
        places[2].contains(QStringLiteral("through hole %1 of beam B and hole %2 of the brace C")
                               .arg(q + 1)
                               .arg(c + 1)));
}

void tst_BraceBuild::brokenModelsRejected_data()
{
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<QString>("fault");
    QTest::newRow("pin 0.02 LDU off its hole") << "offset pin"
                                               << "passes through the body";
    QTest::newRow("brace half a layer down") << "brace down"
                                             << "fills only part";
    QTest::newRow("brace in A's layer") << "brace up"
                                        << "overlaps";
    QTest::newRow("pin left out") << "no pin"
                                  << "joined by 0 pins";
    QTest::newRow("middle beam turned onto the long pin") << "turn B"
                                                          << "passes through the body of B";
    QTest::newRow("another triangle expected") << "wrong p"
                                               << "measures";
    QTest::newRow("pin lying flat") << "flat pin"
                                    << "square";
}

void tst_BraceBuild::brokenModelsRejected()
{
    QFETCH(QString, breakage);
    QFETCH(QString, fault);
    BraceTriangle t = triangle(1, 1, 1);
    const BraceBuild build = braceBuild(t);
    std::vector<BracePart> parts = partsOf(build);
    QVERIFY(braceFaults(parts, t).isEmpty());

    if (breakage == "offset pin") {
        find(parts, Member::ShortPin)->x += 0.02;
    } else if (breakage == "brace down") {
        find(parts, Member::Brace)->y += layerThickness / 2.0;
    } else if (breakage == "brace up") {
        find(parts, Member::Brace)->y = find(parts, Member::BeamA)->y;
    } else if (breakage == "no pin") {
        parts.erase(parts.begin() + (find(parts, Member::ShortPin) - parts.data()));
    } else if (breakage == "turn B") {
        turn(*find(parts, Member::BeamB), 20); // toward A
    } else if (breakage == "wrong p") {
        t = triangle(2, 1, 2);
    } else if (breakage == "flat pin") {
        find(parts, Member::LongPin)->matrix = { 1, 0, 0, 0, 1, 0, 0, 0, 1 };
    }
    const QStringList faults = braceFaults(parts, t);
    QVERIFY2(!faults.filter(fault).isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void tst_BraceBuild::sheetLayout_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("c");
    QTest::newRow("60 degrees, the smallest") << 1 << 1 << 1;
    QTest::newRow("30 degrees") << 7 << 8 << 4;
    QTest::newRow("75 degrees") << 9 << 12 << 13;
    QTest::newRow("narrowest") << 14 << 14 << 1;
    QTest::newRow("largest, 60 degrees") << 14 << 14 << 14;
    QTest::newRow("obtuse") << 6 << 7 << 12;
}

void tst_BraceBuild::sheetLayout()
{
    QFETCH(int, p);
    QFETCH(int, q);
    QFETCH(int, c);
    const BraceBuild build = braceBuild(triangle(p, q, c));
    const std::vector<Trigonix::SheetDrawing> drawings =
        braceSheetLayout(build, QPageSize(QPageSize::A4));
    // The whole brace, then a drawing per step, two to a page.
    QCOMPARE(int(drawings.size()), 1 + int(build.steps.size()));
    const QRectF paper(0, 0, 210, 297);
    const QRectF landscape(0, 0, 297, 210);
    // Two steps a page, or one where its view in depth beside it would draw
    // the step smaller.
    const int perPage = drawings[2].page == drawings[1].page ? 2 : 1;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const Trigonix::SheetDrawing &d = drawings[i];
        if (i > 0)
            QCOMPARE(d.page, 2 + int(i - 1) / perPage);
        // Every step has its view in depth, with the parts placed so far
        // (three liftarms and three pins, a spacer, in the last); the
        // overview has none.
        QCOMPARE(d.depthParts.empty(), i == 0);
        QVERIFY(d.depthFrame.isEmpty() == (i == 0));
        if (i + 1 == drawings.size()) {
            const auto liftarms = std::count_if(d.depthParts.begin(), d.depthParts.end(),
                [](const auto &part) { return part.part != "2780" && part.part != "6558"; });
            QCOMPARE(int(liftarms), build.spacer ? 4 : 3);
        }
        // On the paper, inside the margins, and true to the stated scale:
        // an LDU is 0.4 mm at 1:1.
        QVERIFY(paper.adjusted(15, 15, -15, -15).contains(d.frame)
            || landscape.adjusted(15, 15, -15, -15).contains(d.frame));
        const QRectF figure = figureBounds(braceFigure(build));
        QVERIFY(std::fabs(d.frame.width() - figure.width() * 0.4 / d.reduction) < 0.01);
        for (const auto &label : d.labels)
            QVERIFY2(d.frame.adjusted(-0.01, -0.01, 0.01, 0.01).contains(label.box),
                qPrintable(label.text));
    }
    // Every brace fits A4 whole: at 1:1, parts can be laid on it.
    QCOMPARE(drawings.front().reduction, 1.0);
    // The whole brace's labels stand clear of each other.
    const auto &labels = drawings.front().labels;
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            QVERIFY2(!labels[i].box.intersects(labels[j].box),
                qPrintable(labels[i].text + " / " + labels[j].text));
}

void tst_BraceBuild::labelsClearOfHoles_data()
{
    QTest::addColumn<int>("p"); // 0: a bent liftarm, `bent` its index
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("c");
    QTest::addColumn<bool>("through");
    QTest::addColumn<int>("bent");
    // The smallest: three pins a hole apart, every label crowded.
    QTest::newRow("1 1 1") << 1 << 1 << 1 << false << -1;
    QTest::newRow("1 1 1 through") << 1 << 1 << 1 << true << -1;
    QTest::newRow("2 1 2") << 2 << 1 << 2 << false << -1;
    QTest::newRow("3 4 5") << 3 << 4 << 5 << false << -1;
    QTest::newRow("7 8 4 through, 150 degrees") << 7 << 8 << 4 << true << -1;
    QTest::newRow("14 14 1, narrowest") << 14 << 14 << 1 << false << -1;
    QTest::newRow("6 7 12, obtuse") << 6 << 7 << 12 << false << -1;
    QTest::newRow("4 4 3 through") << 4 << 4 << 3 << true << -1;
    for (int i = 0; i < int(bentLiftarms().size()); ++i) {
        for (bool through : { false, true }) {
            QTest::newRow(qPrintable(QStringLiteral("bent %1%2")
                                         .arg(bentLiftarms()[std::size_t(i)].number(),
                                             through ? QStringLiteral(" through") : QString())))
                << 0 << 0 << 0 << through << i;
        }
    }
}

// Every label of the drawing (the files' and the window's) and of the
// sheet's drawings stands clear of every hole drawn and of every other
// label: the holes taken from the liftarms' lengths and hole spacing.
void tst_BraceBuild::labelsClearOfHoles()
{
    QFETCH(int, p);
    QFETCH(int, q);
    QFETCH(int, c);
    QFETCH(bool, through);
    QFETCH(int, bent);
    const Side side = through ? Side::Through : Side::Inside;
    const BraceBuild build = bent >= 0 ? bentBuild(bentLiftarms()[std::size_t(bent)], 0, side)
                                       : braceBuild(triangle(p, q, c), side);

    // Every hole in the plane (LDU, z up): along each liftarm from its
    // first hole a pitch apart, or the bent part's.
    std::vector<QPointF> holes;
    if (build.bent) {
        for (int i = 0; i < int(build.bent->holes.size()); ++i)
            holes.push_back(bentHoleAt(build, i));
    } else {
        const BraceTriangle &t = build.triangle;
        const double radians = t.angleDegrees * M_PI / 180;
        const QPointF alongB(std::cos(radians), std::sin(radians));
        const QPointF onA(pitch * t.p, 0);
        const QPointF onB = alongB * double(pitch * t.q);
        const QPointF alongC = (onB - onA) / double(pitch * t.c);
        for (int i = 0; i < t.beamAHoles; ++i)
            holes.push_back(QPointF(pitch * i, 0));
        for (int i = 0; i < t.beamBHoles; ++i)
            holes.push_back(alongB * double(pitch * i));
        for (int i = 0; i < t.braceHoles; ++i)
            holes.push_back(onA + alongC * double(pitch * i));
    }
    const double radius = pinDiameter / 2;

    // The drawing: in LDU with z down the page.
    std::vector<QRectF> boxes;
    for (const FigureItem &item : braceFigure(build)) {
        if (item.kind == FigureItem::Kind::Text)
            boxes.push_back(figureTextRect(item));
    }
    QVERIFY(boxes.size() >= 3);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (const QPointF &hole : holes) {
            const QPointF at(hole.x(), -hole.y());
            const double dx =
                std::max({ boxes[i].left() - at.x(), 0.0, at.x() - boxes[i].right() });
            const double dy =
                std::max({ boxes[i].top() - at.y(), 0.0, at.y() - boxes[i].bottom() });
            QVERIFY2(std::hypot(dx, dy) >= radius,
                qPrintable(QStringLiteral("label %1 over the hole at %2, %3")
                               .arg(i)
                               .arg(hole.x())
                               .arg(hole.y())));
        }
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            QVERIFY2(!boxes[i].intersects(boxes[j]),
                qPrintable(QStringLiteral("labels %1 and %2 run together").arg(i).arg(j)));
    }

    // The sheet: every drawing's labels against the holes it lists, which
    // are the holes of the liftarms its steps have placed.
    const std::vector<Trigonix::SheetDrawing> drawings =
        braceSheetLayout(build, QPageSize(QPageSize::A4));
    for (std::size_t d = 0; d < drawings.size(); ++d) {
        const Trigonix::SheetDrawing &drawing = drawings[d];
        std::size_t expected = holes.size();
        if (!build.bent && d > 0) {
            // Step d has placed the liftarms of its steps so far.
            expected = 0;
            for (std::size_t step = 0; step < d; ++step) {
                for (const BracePart &part : build.steps[step].parts) {
                    if (part.liftarm && part.member != Member::Spacer)
                        expected += std::size_t(part.liftarm->holes);
                }
            }
        }
        QCOMPARE(drawing.joints.size(), expected);
        const auto &labels = drawing.labels;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            for (const QPointF &joint : drawing.joints) {
                const QRectF &box = labels[i].box;
                const double dx =
                    std::max({ box.left() - joint.x(), 0.0, joint.x() - box.right() });
                const double dy =
                    std::max({ box.top() - joint.y(), 0.0, joint.y() - box.bottom() });
                QVERIFY2(std::hypot(dx, dy) >= drawing.jointRadius,
                    qPrintable(drawing.title + ": " + labels[i].text + " hides a hole"));
            }
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                QVERIFY2(!labels[i].box.intersects(labels[j].box),
                    qPrintable(drawing.title + ": " + labels[i].text + " / " + labels[j].text));
        }
    }
}

QTEST_MAIN(tst_BraceBuild)
#include "tst_bracebuild.moc"
