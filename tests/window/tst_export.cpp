// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/trigonix.h"
#include "fullfolder.h"
#include "quietmessages.h"
#include "windowfixture.h"
#include "windowwidgets.h"
#include "workingdirectory.h"

#include <QAction>
#include <QCheckBox>
#include <QGraphicsView>
#include <QImageReader>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QtTest>

#include <cmath>
#include <optional>

namespace {

// In radians, about 0.927. 3 holes of 20 LDU and 10/3 bricks of 24 LDU make legs of 60 and 80, and
// 80 / 60 is 4/3.
const float angle3_4_5 = std::atan(4 / 3.0f);

} // namespace

// Saves real files from a real window and reads them back. Each test draws one row, usually
// through drawRow(), calls a save and then checks the file, the status bar and what is left in the
// current directory. File names are relative, and several tests compare the whole listing, so a
// test has to start in an empty directory.
class ExportTest : public QObject, protected WindowFixture
{
    Q_OBJECT

public:
    // Set up as the program is, so that a run under QT_SCALE_FACTOR draws
    // the window at that scale.
    static void initMain() { trigonix::prepareHighDpi(); }

private slots:
    // The handler holds for the whole process, so installing it once before the first test is
    // enough.
    void initTestCase() { qInstallMessageHandler(dropExpectedMessages); }
    void init();
    void cleanup();

    void fileNames_data();
    void fileNames();
    void routes_data();
    void routes();
    void imageSizeAndWhiteStrip();
    void hugeDrawingIsScaledDown();
    void longAndTallDrawingsAreSavedWhole_data();
    void longAndTallDrawingsAreSavedWhole();
    void nothingToSaveAfterStudlessSwitch();
    void failedWriteIsReportedAndChangesNothing();
    void savingTwiceReplacesTheFile();
    void fullDiskKeepsTheFile_data();
    void fullDiskKeepsTheFile();
    void screenScaleLeavesTheImageSize();

private:
    // A shown window with one row drawn.
    void drawRow(float length, float height, float hypotenuse, bool studless = false);
};

void ExportTest::init()
{
    // QtTest calls init() and cleanup() around each data row too, so no row sees the switches,
    // scene or pixel limit another one changed.
    openWindow();
}

void ExportTest::cleanup()
{
    closeWindow();
}

// Hands the row straight to the window instead of calculating it, so a test picks the exact
// numbers that end up in the file name.
void ExportTest::drawRow(float length, float height, float hypotenuse, bool studless)
{
    // Has to come before addRow(): switching with a row already drawn leaves nothing to save, as
    // nothingToSaveAfterStudlessSwitch() checks.
    widgets->studlessSelector->setChecked(studless);
    window->addRow(length, height, hypotenuse, angle3_4_5);
    // The list was empty, so the new row is row 0. Selecting it is what draws it and enables
    // saving.
    widgets->itemList->selectRow(0);
    // A failure here returns from drawRow() only: the test is marked as failed, but its caller
    // runs on.
    QVERIFY(widgets->saveButton->isEnabled());
}

void ExportTest::fileNames_data()
{
    QTest::addColumn<float>("length");
    QTest::addColumn<float>("height");
    QTest::addColumn<bool>("studless");
    QTest::addColumn<QString>("fileName");

    // The name is length, height and hypotenuse joined by underscores, with six significant
    // digits: 10 / 3.0f becomes 3.33333.
    QTest::newRow("bricks and a plate") << 3.0f << 10 / 3.0f << false << "3_3.33333_5.png";
    QTest::newRow("studless holes") << 4.0f << 3.0f << true << "4_3_5.png";
}

void ExportTest::fileNames()
{
    QFETCH(float, length);
    QFETCH(float, height);
    QFETCH(bool, studless);
    QFETCH(QString, fileName);

    drawRow(length, height, 5, studless);
    window->saveImage();

    // Comparing the whole listing also catches a second file left beside the image.
    QCOMPARE(QDir().entryList(QDir::Files), QStringList(fileName));
    QCOMPARE(widgets->statusText(), QStringLiteral("Saved ") + fileName);
    QImageReader reader(fileName);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QRectF rect = widgets->scene()->sceneRect();
    // int() drops the fraction, as the save does: a scene 100.9 high gives 100 pixels.
    QCOMPARE(reader.size(), QSize(int(rect.width()), int(rect.height())));
}

void ExportTest::routes_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("button") << "button";
    QTest::newRow("menu entry") << "menu";
    QTest::newRow("Ctrl+S") << "shortcut";
}

void ExportTest::routes()
{
    QFETCH(QString, route);

    drawRow(3, 10 / 3.0f, 5);
    if (route == "button") {
        QTest::mouseClick(widgets->saveButton, Qt::LeftButton);
    } else if (route == "menu") {
        // trigger() does nothing on a disabled action, so this also needs the entry to be enabled.
        widgets->actionSave_Image->trigger();
    } else {
        // Qt delivers a shortcut only in the active window, so the key has to wait for the
        // activation.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    }
    QVERIFY(QFile::exists("3_3.33333_5.png"));
}

void ExportTest::imageSizeAndWhiteStrip()
{
    drawRow(3, 10 / 3.0f, 5);
    // Truncation makes the image 400 x 100; the render scales the scene by
    // 100 / 100.9 and so never reaches the last two columns.
    widgets->scene()->setSceneRect(-0.5, -100.9, 400.9, 100.9);
    window->saveImage();

    const QImage image("3_3.33333_5.png");
    QCOMPARE(image.size(), QSize(400, 100));
    // Of the two scales, 400 / 400.9 and 100 / 100.9, the smaller one fits both ways. It makes the
    // scene about 397.3 pixels wide, so column 399 shows the bare background, which has to be
    // opaque white.
    for (int y = 0; y < image.height(); ++y)
        QCOMPARE(image.pixel(399, y), qRgba(255, 255, 255, 255));
    // The drawing itself is there: the base brick's outline is black.
    bool hasBlack = false;
    for (int y = 0; y < image.height() && !hasBlack; ++y) {
        for (int x = 0; x < image.width() && !hasBlack; ++x)
            hasBlack = qGray(image.pixel(x, y)) < 64;
    }
    QVERIFY(hasBlack);
}

void ExportTest::hugeDrawingIsScaledDown()
{
    // A limit of a million pixels stands for the real hundred million: the
    // same path, a hundredth of the pixels to paint and encode.
    window->largestSavedPixels = 1'000'000;
    drawRow(3, 10 / 3.0f, 5);
    widgets->scene()->setSceneRect(0, 0, 4000, 1000);
    window->saveImage();

    const QSize size = QImageReader("3_3.33333_5.png").size();
    // 4000 x 1000 is four times the limit, so each side is halved: 2000 x 500. An unreadable file
    // has the size -1 x -1, whose product of 1 passes here; the width check below stops it.
    QVERIFY(qint64(size.width()) * size.height() <= 1'000'000);
    // Leaves room for rounding down by one pixel. The integer division below allows for it too:
    // 1999 / 4 is 499.
    QVERIFY(size.width() >= 1999);
    QCOMPARE(size.width() / 4, size.height());
    QVERIFY2(widgets->statusText().startsWith("Saved 3_3.33333_5.png, scaled down to 50"),
        qPrintable(widgets->statusText()));
}

void ExportTest::longAndTallDrawingsAreSavedWhole_data()
{
    QTest::addColumn<float>("length");
    QTest::addColumn<float>("height");

    // Both well past 32767 pixels, where the painter's line drawing gives up,
    // and well below the pixel limit, so nothing is scaled.
    QTest::newRow("2000 holes long") << 2000.0f << 1.0f;
    QTest::newRow("1800 bricks tall") << 1.0f << 1800.0f;
}

void ExportTest::longAndTallDrawingsAreSavedWhole()
{
    QFETCH(float, length);
    QFETCH(float, height);

    const double lengthLdu = 20.0 * length;
    const double heightLdu = 24.0 * height;
    // The hypotenuse is given in holes, hence the division by 20. For 1800 bricks the height is
    // 43200 LDU and the hypotenuse about 2160.
    window->addRow(length, height, float(std::hypot(lengthLdu, heightLdu) / 20),
        float(std::atan(heightLdu / lengthLdu)));
    widgets->itemList->selectRow(0);
    window->saveImage();

    // The name is read from the directory rather than built from the computed hypotenuse. With no
    // file there, value(0) does not assert, and the size check below fails.
    const QString fileName = QDir().entryList(QDir::Files).value(0);
    const QImage image(fileName);
    const QRectF rect = widgets->scene()->sceneRect();
    QCOMPARE(image.size(), QSize(int(rect.width()), int(rect.height())));
    QVERIFY(std::max(image.width(), image.height()) > 40000);

    // The base row, or the stack, runs the whole way: every stretch of 1000
    // pixels along it holds outlines.
    const bool wide = image.width() > image.height();
    // Naming the long side "along" lets one loop serve both shapes; only the arguments of pixel()
    // swap.
    const int along = wide ? image.width() : image.height();
    const int across = wide ? image.height() : image.width();
    // Only full stretches count: an image 40500 pixels long is checked up to 40000.
    for (int start = 0; start + 1000 <= along; start += 1000) {
        bool outline = false;
        for (int i = start; i < start + 1000 && !outline; ++i) {
            for (int j = 0; j < across && !outline; ++j)
                outline = qGray(wide ? image.pixel(i, j) : image.pixel(j, i)) < 64;
        }
        QVERIFY2(outline, qPrintable(QStringLiteral("nothing drawn from pixel %1 on").arg(start)));
    }
}

void ExportTest::nothingToSaveAfterStudlessSwitch()
{
    drawRow(3, 10 / 3.0f, 5);
    widgets->studlessSelector->setChecked(true);
    // No save route stays open with nothing to save.
    QVERIFY(!widgets->saveButton->isEnabled());
    QVERIFY(!widgets->actionSave_Image->isEnabled());
    for (QAction *action : windowChild<QMenu>(*window, "drawingMenu")->actions())
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));

    // Called anyway, Save writes nothing.
    window->saveImage();
    QVERIFY(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void ExportTest::failedWriteIsReportedAndChangesNothing()
{
    drawRow(3, 10 / 3.0f, 5);
    // A directory in the way defeats the write even for root.
    QVERIFY(QDir().mkdir("3_3.33333_5.png"));
    // Counted before the save, to show afterwards that the failure left the drawing alone.
    const int items = widgets->scene()->items().size();

    window->saveImage();

    QVERIFY2(widgets->statusText().startsWith("Could not save 3_3.33333_5.png: "),
        qPrintable(widgets->statusText()));
    // Some reason has to follow the colon; its wording depends on the system, so only its presence
    // is checked.
    QVERIFY(
        widgets->statusText().size() > QStringLiteral("Could not save 3_3.33333_5.png: ").size());
    QVERIFY(QFileInfo("3_3.33333_5.png").isDir());
    // QDir::Files leaves out the directory in the way, so anything listed would be a leftover of
    // the failed write.
    QCOMPARE(QDir().entryList(QDir::Files), QStringList());
    QCOMPARE(widgets->itemList->rowCount(), 1);
    QCOMPARE(widgets->scene()->items().size(), items);
    QVERIFY(widgets->saveButton->isEnabled());
    QVERIFY(widgets->actionSave_Image->isEnabled());
}

void ExportTest::savingTwiceReplacesTheFile()
{
    drawRow(3, 10 / 3.0f, 5);
    {
        // The block closes the file, and so flushes it, before the save replaces it.
        QFile old("3_3.33333_5.png");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("not a picture");
    }
    window->saveImage();
    // The first save replaces something that is no picture, the second a finished image.
    window->saveImage();
    QCOMPARE(
        QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList("3_3.33333_5.png"));
    QVERIFY(!QImage("3_3.33333_5.png").isNull());
}

void ExportTest::fullDiskKeepsTheFile_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("freeKb");

    // With 0 KB the write cannot even begin; with 4 or 8 it can start and then run out, which
    // would ruin a file written in place.
    QTest::newRow("Save Image, no room") << "save"
                                         << "15_8.33333_17.png" << 0;
    QTest::newRow("Save Image, room for a part") << "save"
                                                 << "15_8.33333_17.png" << 4;
    QTest::newRow("Save as SVG, room for a part") << "svg"
                                                  << "t.svg" << 8;
    QTest::newRow("Export LDraw, no room") << "ldraw"
                                           << "t.ldr" << 0;
}

// The status bar gives the system's reason; the earlier file stays byte for
// byte, with no temporary file beside it.
void ExportTest::fullDiskKeepsTheFile()
{
    QFETCH(QString, route);
    QFETCH(QString, file);
    QFETCH(int, freeKb);

    FullFolder full;
    // Without the mounted folder the disk cannot be filled, so the row is skipped, not failed.
    if (!full.isMounted())
        QSKIP(qPrintable(full.reason()));
    QVERIFY(QDir::setCurrent(full.path()));
    drawRow(15, 25 / 3.0f, 17);
    const QByteArray oldContent("an earlier drawing");
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write(oldContent), qint64(oldContent.size()));
    }
    // Only after the earlier file is written, which needs room itself. The argument is in bytes: 4
    // KB is 4096.
    QVERIFY(full.fill(freeKb * 1024));

    // Answers in place of the file dialog, which would wait for a user. saveImage() does not need
    // it: it names the file after the row.
    window->chooseSaveFileName = [&file](const QString &, const QString &, const QString &) {
        return file;
    };
    if (route == "save")
        window->saveImage();
    else if (route == "svg")
        window->saveSvg();
    else
        window->exportLDraw();

    QCOMPARE(widgets->statusText(), "Could not save " + file + ": No space left on device");
    QFile kept(file);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), oldContent);
    QCOMPARE(full.entries(), QStringList(file));
    // Leaves the folder before "full" goes out of scope, and returns to the fixture's own
    // directory.
    QVERIFY(QDir::setCurrent(workDir->path()));
}

void ExportTest::screenScaleLeavesTheImageSize()
{
    // CTest runs this file once more with QT_SCALE_FACTOR=2: the window is
    // then drawn at twice the pixels, the saved image is not.
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
        ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
        : 1.0;
    // Shows that the scale took effect; without it the size check below would prove nothing in the
    // scaled run.
    QCOMPARE(window->devicePixelRatioF(), scale);

    drawRow(3, 10 / 3.0f, 5);
    // Whole numbers, so truncation plays no part. An image that followed the screen would be 600 x
    // 480 at scale 2.
    widgets->scene()->setSceneRect(0, -240, 300, 240);
    window->saveImage();
    QCOMPARE(QImageReader("3_3.33333_5.png").size(), QSize(300, 240));
}

// QTEST_MAIN calls initMain() before it creates the QApplication, while high-DPI settings can
// still take effect.
QTEST_MAIN(ExportTest)
#include "tst_export.moc"
