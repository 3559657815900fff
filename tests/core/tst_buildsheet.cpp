// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fileformats/drawingfile.h"
#include "core/l10n/translations.h"
#include "core/sheets/trianglesheet.h"

#include <QBuffer>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace Trigonix;

namespace {

ShownRow tableRow(float length, float height, float hypotenuse, double heightLdu, bool studless)
{
    const float angle = float(std::atan(heightLdu / (20 * double(length))));
    return shownRow({ length, height, hypotenuse, angle }, studless);
}

QByteArray sheet(const ShownRow &row, QPageSize::PageSizeId size = QPageSize::A4)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const Check written = writeBuildSheet(buffer, row, QPageSize(size));
    if (!written.ok())
        qWarning("%s", qPrintable(written.reason()));
    return buffer.data();
}

// The page objects of a PDF as Qt writes them, one per page.
int pageObjects(const QByteArray &pdf)
{
    return pdf.count("/Type /Page\n");
}

// Runs a poppler tool on the PDF; empty when the tool is not installed.
QString poppler(const QString &tool, const QByteArray &pdf, const QStringList &options = {})
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {};
    QTemporaryDir dir;
    const QString file = dir.filePath("sheet.pdf");
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(pdf) != pdf.size())
        return {};
    out.close();
    QProcess process;
    // pdftotext writes to a file named after the input unless told "-".
    process.start(program,
        options + QStringList { file }
            + (tool == "pdftotext" ? QStringList { "-" } : QStringList()));
    if (!process.waitForFinished(60000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Runs of blanks as one space, as text extraction spaces words as it likes.
QString simplified(const QString &text)
{
    // Lines wrap where the page ends them, and the PDF's fonts join "fi".
    QString result = text;
    result.replace(QChar(0xfb01), "fi").replace(QChar(0xfb02), "fl");
    result.replace(QRegularExpression("\\s+"), " ");
    return result;
}

} // namespace

Q_DECLARE_METATYPE(ShownRow)

class BuildSheetTest : public QObject
{
    Q_OBJECT

private slots:
    // English as the program speaks it: "1 hole", "3 holes".
    void initTestCase() { Trigonix::installTranslations(*QCoreApplication::instance()); }
    void pagesAndText_data();
    void pagesAndText();
    void labelsKeepClear_data();
    void labelsKeepClear();
    void paperByLocale();
    void writtenAsADrawingFile();
};

void BuildSheetTest::pagesAndText_data()
{
    QTest::addColumn<ShownRow>("row");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("lines");

    // A first page with the facts and the parts list, the whole model on
    // the second, then two steps a page; a step a page where the steps'
    // views in depth beside them would draw them smaller (the long sides).
    QTest::newRow("worked example: four steps")
        << tableRow(3, 10 / 3.0f, 5, 80, false) << 4
        << QStringList { "Length: 3 holes, 24 mm", "Height: 3.33333 bricks = 4 holes, 32 mm",
               "Hypotenuse: 5 holes, 40 mm", "Angle: 53.1301\u00b0",
               // The bricks reach beyond the holes: 6 studs plus the
               // hypotenuse's overhang across, 4 bricks and its tilt up.
               "The whole model: 49 mm wide, 60 mm high, 16 mm deep",
               "The base stands on 2 rows of plates, so that the hypotenuse's lower corner "
               "stays above the table and the triangle sits flat.",
               "1 3894 Technic Brick 1 x 6 with Holes Light Bluish Grey (71)",
               "2 3666 Plate 1 x 6 Light Bluish Grey (71)", "1 3023 Plate 1 x 2 Red (4)",
               "1 3245c Brick 1 x 2 x 2 without Understud Red (4)",
               "1 3700 Technic Brick 1 x 2 with Hole Red (4)",
               "2 2780 Technic Pin with Friction and Slots Black (0)",
               "1 3702 Technic Brick 1 x 8 with Holes Yellow (14)", "9 parts in all",
               "Step 1 of 4: Lay the base", "Step 4 of 4: Put the hypotenuse onto its pins",
               "the hypotenuse in front, the base and the stack at the back",
               "At the top: pin 2780 into hole 1 of the stack from the front; hole 6 of the "
               "hypotenuse goes onto it in front.",
               "Drawn at 1:1: lay the parts on the print." };
    QTest::newRow("one hole: the singular")
        << tableRow(1, 1, float(std::sqrt(2.0)), 20, true) << 5
        << QStringList { "Length: 1 hole, 8 mm", "Height: 1 hole, 8 mm",
               "Hypotenuse: 1.41421 holes, 11.3137 mm" };
    QTest::newRow("studless with a tolerance: five steps and the deviation")
        << tableRow(7, 2, float(std::sqrt(140.0 * 140 + 40 * 40) / 20), 40, true) << 5
        << QStringList { "Length: 7 holes, 56 mm", "Height: 2 holes, 16 mm",
               "Deviation: 2240.88 \u00b5m",
               "1 6558 Technic Pin Long with Friction and Slot Blue (1)",
               "Step 3 of 5: Put the upright onto the corner pin",
               "the hypotenuse in front, the base behind it, the upright at the back",
               "At the right angle: pin 2780 into hole 8 of the base from the back; hole 1 of "
               "the upright goes onto it behind.",
               // The hypotenuse ends on a half hole: a 1 x 2 with its holes under
               // the studs, its first hole on the pin.
               // The long pin's collar is one hole from its short end (6558.dat):
               // in this model the short end lies in the hypotenuse's layer.
               "At the top: pin 6558 into hole 3 of the upright from the front, its long end "
               "first (two holes long, beyond the collar), past the layer between; hole 1 of the "
               "hypotenuse's brick 2 of 2 (1 x 2) goes onto its short end, a layer in front." };
    QTest::newRow("long sides: plates across the joints, drawn smaller, joined in sub-steps")
        << tableRow(35, 10, 37, 240, false) << 7
        << QStringList { "Length: 35 holes, 280 mm", "3703 Technic Brick 1 x 16 with Holes",
               "3710 Plate 1 x 4 Light Bluish Grey (71)",
               "Drawn at 1:1.15: one hole is 6.96 mm on paper.",
               "Step 1 of 4: Lay the base: Join the base's 3 bricks end to end",
               "Step 4a of 4: Join the hypotenuse's 3 bricks end to end",
               "Step 4b of 4: Put the hypotenuse onto its pins", "2 x 3703 1 x 16" };
    // 45 x 23.33 x 53 at 31.89 degrees: the base three 1 x 16, the 53-hole
    // hypotenuse three 1 x 16 and a 1 x 8, whose sixth hole takes the top pin.
    QTest::newRow("sides of several bricks: which brick, which hole")
        << tableRow(45, 70 / 3.0f, 53, 560, false) << 7
        << QStringList { "Holes and bricks are counted from 1, as builders count",
               "At the first hole: pin 2780 into hole 1 of the base's brick 1 of 3 (1 x 16) from "
               "the front; hole 1 of the hypotenuse's brick 1 of 4 (1 x 16) goes onto it in "
               "front.",
               "At the top: pin 2780 into hole 1 of the stack from the front; hole 6 of the "
               "hypotenuse's brick 4 of 4 (1 x 8) goes onto it in front." };
    QTest::newRow("turned: both angles in words")
        << turnedRow(tableRow(3, 10 / 3.0f, 5, 80, false), 36.8699) << 4
        << QStringList { "Trigonix build sheet: 3 x 3.33333 x 5, turned a quarter",
               "Angle: 36.8699\u00b0 against the horizontal, as built here; the row lists "
               "53.1301\u00b0",
               "Turned a quarter: the triangle of the row 3 x 3.33333 x 5 (53.1301 degrees)" };
}

// The page count, and the text a reader finds in it: the sides, the angle,
// every line of the parts list, the steps.
void BuildSheetTest::pagesAndText()
{
    QFETCH(ShownRow, row);
    QFETCH(int, pages);
    QFETCH(QStringList, lines);

    const QByteArray pdf = sheet(row);
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(pageObjects(pdf), pages);

    const QString text = poppler("pdftotext", pdf, { "-layout" });
    if (text.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QCOMPARE(text.count('\f'), pages);
    const QString flat = simplified(text);
    for (const QString &line : lines)
        QVERIFY2(flat.contains(line), qPrintable(line + " not in:\n" + text));
    // Each page says which it is, of how many.
    const QStringList pageTexts = text.split('\f');
    for (int page = 1; page <= pages; ++page) {
        const QString number = QString("Page %1 of %2").arg(page).arg(pages);
        QVERIFY2(pageTexts[page - 1].contains(number), qPrintable(number));
    }
    // Every step's view in depth has its caption, on the step's page.
    const QString caption = "The step in depth, from the front right";
    int steps = 0;
    for (const SheetDrawing &drawing : buildSheetLayout(row, QPageSize(QPageSize::A4))) {
        if (drawing.title.startsWith("Step ")) {
            ++steps;
            QVERIFY(simplified(pageTexts[drawing.page]).contains(caption));
        }
    }
    QVERIFY(steps >= 4);
    QCOMPARE(flat.count(caption), steps);
}

void BuildSheetTest::labelsKeepClear_data()
{
    QTest::addColumn<ShownRow>("row");
    QTest::addColumn<double>("overviewReduction");
    QTest::addColumn<QString>("runLabel"); // a run of equal parts labelled once

    QTest::newRow("worked example at 1:1")
        << tableRow(3, 10 / 3.0f, 5, 80, false) << 1.0 << QString();
    QTest::newRow("45 holes long")
        << tableRow(45, 70 / 3.0f, 53, 560, false) << 1.6 << "3 x 3703 1 x 16";
    QTest::newRow("a stack of 20 on a short base")
        << tableRow(7, 20, 25, 480, false) << 1.0 << "5 x 22886 1 x 2 x 3";
    QTest::newRow("studless, a long upright") << tableRow(5, 12, 13, 240, true) << 1.0 << QString();
    QTest::newRow("turned") << turnedRow(tableRow(35, 10, 37, 240, false), 71.0754) << 1.26
                            << "2 x 3703 1 x 16";
}

// Every drawing: labels within the page, none over another, none within a
// joint's circle, at most one per part; the scale stated is the one drawn
// at. Read back from the PDF: each label's words print inside its box.
void BuildSheetTest::labelsKeepClear()
{
    QFETCH(ShownRow, row);
    QFETCH(double, overviewReduction);
    QFETCH(QString, runLabel);

    const std::vector<SheetDrawing> drawings = buildSheetLayout(row, QPageSize(QPageSize::A4));
    QVERIFY(drawings.size() >= 5);
    QCOMPARE(drawings[0].title, QString("The whole triangle"));
    QCOMPARE(drawings[0].reduction, overviewReduction);
    // Every step at one scale, whatever room its slot leaves.
    for (std::size_t i = 2; i < drawings.size(); ++i)
        QCOMPARE(drawings[i].reduction, drawings[1].reduction);
    // The frame is the model's extent at the stated scale: 0.4 mm an LDU.
    const TriangleModel model = triangleModel(row.triangle());
    QRectF extent;
    for (const BuildStep &step : model.steps) {
        for (const PlacedPart &part : step.parts)
            extent |= QRectF(part.x, part.y, 0, 0);
    }
    QVERIFY(drawings[0].frame.width() >= extent.width() * 0.4 / overviewReduction);

    QStringList texts;
    for (const SheetDrawing &drawing : drawings) {
        const QRectF page(0, 0, 210, 297);
        const QRectF landscape(0, 0, 297, 210);
        // Each step's view in depth beside its face-on drawing (or under it,
        // on a page of its own), within the margins, clear of its labels;
        // the overview has none.
        QCOMPARE(drawing.depthParts.empty(), &drawing == &drawings[0]);
        if (!drawing.depthParts.empty()) {
            QVERIFY(page.adjusted(15, 15, -15, -15).contains(drawing.depthFrame));
            const bool beside = drawing.depthFrame.left() > drawing.frame.right()
                && drawing.depthFrame.top() < drawing.frame.bottom();
            const bool under = drawing.depthFrame.top() > drawing.frame.bottom();
            QVERIFY(beside || under);
            // Under it only on a page of its own.
            QVERIFY(beside
                || std::count_if(drawings.begin(), drawings.end(),
                       [&](const SheetDrawing &d) { return d.page == drawing.page; })
                    == 1);
            for (const SheetDrawing::Label &label : drawing.labels)
                QVERIFY(!label.box.intersects(drawing.depthFrame));
        }
        for (std::size_t i = 0; i < drawing.labels.size(); ++i) {
            const QRectF box = drawing.labels[i].box;
            texts << drawing.labels[i].text;
            QVERIFY2(page.contains(box) || landscape.contains(box), qPrintable(drawing.title));
            for (std::size_t j = i + 1; j < drawing.labels.size(); ++j)
                QVERIFY2(!box.intersects(drawing.labels[j].box),
                    qPrintable(drawing.title + ": " + drawing.labels[i].text + " over "
                        + drawing.labels[j].text));
            for (QPointF joint : drawing.joints) {
                const double dx =
                    std::max({ box.left() - joint.x(), 0.0, joint.x() - box.right() });
                const double dy =
                    std::max({ box.top() - joint.y(), 0.0, joint.y() - box.bottom() });
                QVERIFY2(std::hypot(dx, dy) >= drawing.jointRadius,
                    qPrintable(drawing.title + ": " + drawing.labels[i].text + " hides a joint"));
            }
        }
    }
    if (!runLabel.isEmpty())
        QVERIFY2(texts.contains(runLabel), qPrintable(texts.join(" | ")));
    int parts = 0;
    for (const BuildStep &step : model.steps)
        parts += int(step.parts.size());
    QVERIFY(drawings[0].labels.size() <= std::size_t(parts));

    // What the PDF prints: its words with their boxes, in points.
    const QString words = poppler("pdftotext", sheet(row), { "-bbox" });
    if (words.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QRegularExpression pageStart("<page ");
    const QRegularExpression word("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                  "yMax=\"([\\d.]+)\">([^<]*)</word>");
    std::vector<std::vector<std::pair<QRectF, QString>>> pages;
    for (const QString &pageText : words.split(pageStart).mid(1)) {
        pages.emplace_back();
        auto it = word.globalMatch(pageText);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const double mm = 25.4 / 72;
            pages.back().push_back(
                { QRectF(QPointF(m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm),
                      QPointF(m.captured(3).toDouble() * mm, m.captured(4).toDouble() * mm)),
                    m.captured(5) });
        }
    }
    for (const SheetDrawing &drawing : drawings) {
        QVERIFY(drawing.page < int(pages.size()));
        for (const SheetDrawing::Label &label : drawing.labels) {
            QStringList inside;
            for (const auto &[box, text] : pages[std::size_t(drawing.page)]) {
                if (label.box.adjusted(-0.3, -0.3, 0.3, 0.3).contains(box.center()))
                    inside << text;
            }
            QCOMPARE(inside.join(' '), label.text);
        }
    }
}

void BuildSheetTest::paperByLocale()
{
    QCOMPARE(buildSheetPageSize(QLocale(QLocale::English, QLocale::UnitedStates)).id(),
        QPageSize::Letter);
    QCOMPARE(buildSheetPageSize(QLocale(QLocale::German, QLocale::Germany)).id(), QPageSize::A4);
    QCOMPARE(
        buildSheetPageSize(QLocale(QLocale::English, QLocale::UnitedKingdom)).id(), QPageSize::A4);

    const ShownRow row = tableRow(3, 10 / 3.0f, 5, 80, false);
    const QString info = poppler("pdfinfo", sheet(row, QPageSize::Letter));
    if (info.isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    QVERIFY2(info.contains("612 x 792 pts (letter)"), qPrintable(info));
}

// -o FILE.pdf and the window write the sheet through the drawing files.
void BuildSheetTest::writtenAsADrawingFile()
{
    QVERIFY(drawingSuffixes().contains(".pdf"));
    QTemporaryDir dir;
    const QString file = dir.filePath("3_3.33333_5.PDF");
    QCOMPARE(writeDrawingFile(file, tableRow(3, 10 / 3.0f, 5, 80, false), 1).reason(), QString());
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(pageObjects(written.readAll()), 4);
}

QTEST_MAIN(BuildSheetTest)
#include "tst_buildsheet.moc"
