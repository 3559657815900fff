#include "core/files/buildsheet.h"
#include "core/files/drawingfile.h"

#include <QBuffer>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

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
    const QString error = writeBuildSheet(buffer, row, QPageSize(size));
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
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
    QString result = text;
    result.replace(QRegularExpression("[ \\t]+"), " ");
    return result;
}

} // namespace

Q_DECLARE_METATYPE(ShownRow)

class BuildSheetTest : public QObject
{
    Q_OBJECT

private slots:
    void pagesAndText_data();
    void pagesAndText();
    void paperByLocale();
    void writtenAsADrawingFile();
};

void BuildSheetTest::pagesAndText_data()
{
    QTest::addColumn<ShownRow>("row");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("lines");

    // A first page with the facts, the drawing and the parts list, then two
    // steps a page.
    QTest::newRow("worked example: four steps")
        << tableRow(3, 10 / 3.0f, 5, 80, false) << 3
        << QStringList { "Length: 3 holes, 24 mm", "Height: 3.33333 bricks = 4 holes, 32 mm",
               "Hypotenuse: 5 holes, 40 mm", "Angle: 53.1301\u00b0",
               "1 3894 Technic Brick 1 x 6 with Holes Light Bluish Grey (71)",
               "1 3023 Plate 1 x 2 Red (4)", "1 3245c Brick 1 x 2 x 2 without Understud Red (4)",
               "1 3700 Technic Brick 1 x 2 with Hole Red (4)",
               "2 2780 Technic Pin with Friction and Slots Black (0)",
               "1 3702 Technic Brick 1 x 8 with Holes Yellow (14)", "7 parts in all",
               "Step 1 of 4: Lay the base", "Step 4 of 4: Put the hypotenuse onto its pins" };
    QTest::newRow("studless with a tolerance: five steps and the deviation")
        << tableRow(7, 2, float(std::sqrt(140.0 * 140 + 40 * 40) / 20), 40, true) << 4
        << QStringList { "Length: 7 holes, 56 mm", "Height: 2 holes, 16 mm",
               "Deviation: 2240.88 \u00b5m",
               "1 6558 Technic Pin Long with Friction and Slot Blue (1)",
               "Step 3 of 5: Put the upright onto the corner pin" };
    QTest::newRow("long sides: plates across the joints, drawn smaller")
        << tableRow(35, 10, 37, 240, false) << 3
        << QStringList { "Length: 35 holes, 280 mm", "3703 Technic Brick 1 x 16 with Holes",
               "3710 Plate 1 x 4 Light Bluish Grey (71)", "Drawn at 1:" };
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
    QCOMPARE(writeDrawingFile(file, tableRow(3, 10 / 3.0f, 5, 80, false), 1), QString());
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(pageObjects(written.readAll()), 3);
}

QTEST_MAIN(BuildSheetTest)
#include "tst_buildsheet.moc"
