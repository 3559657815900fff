// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/trigonix.h"
#include "core/fileformats/drawingfile.h"
#include "core/models/trianglemodel.h"
#include "core/triangles/shownrow.h"
#include "quietmessages.h"
#include "windowfixture.h"
#include "windowwidgets.h"
#include "workingdirectory.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const float angle3_4_5 = float(std::atan(4 / 3.0));
// 14 holes long, 1 brick high: 1.03 LDU above 14 holes, a tolerance row.
const float toleranceHypotenuse = float(std::sqrt(280.0 * 280 + 24 * 24) / 20);
const float toleranceAngle = float(std::atan(24 / 280.0));

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(Trigonix::TriangleRow)

class DrawingExportTest : public QObject, protected WindowFixture
{
    Q_OBJECT

public:
    // Set up as the program is: under QT_SCALE_FACTOR the files must still
    // match the command line's, which has no screen.
    static void initMain() { trigonix::prepareHighDpi(); }

private slots:
    void initTestCase() { qInstallMessageHandler(dropExpectedMessages); }
    void init();
    void cleanup();

    void menuFollowsTheDrawing_data();
    void menuFollowsTheDrawing();
    void exportsTheSelectedRow_data();
    void exportsTheSelectedRow();
    void ldrawModelOfTheWorkedExample();
    void ldrawDialogAsksForSubmodels();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void failedWriteIsReported_data();
    void failedWriteIsReported();
    void partsListFollowsTheSelection();
    void partsListCopiesAndSaves();
    void chosenNameGetsItsSuffix_data();
    void chosenNameGetsItsSuffix();
    void readOnlyFileIsKept();
    void readOnlyFileIsReplacedWhenTheUserSaysSo_data();
    void readOnlyFileIsReplacedWhenTheUserSaysSo();

private:
    void drawRow(Trigonix::TriangleRow row, bool studless = false);
    // Right-clicks the drawing; the menu that pops up, or none.
    QMenu *openDrawingMenu();
    QAction *menuEntry(const QString &objectName);
    QStringList suggestions;
    QStringList filters;
    QString answer; // what the file dialog answers
    // The window's own file dialog, before the test answers instead.
    std::function<QString(const QString &, const QString &, const QString &)> realDialog;
};

void DrawingExportTest::init()
{
    openWindow();
    if (QTest::currentTestFailed())
        return;
    suggestions.clear();
    filters.clear();
    answer.clear();
    realDialog = window->chooseSaveFileName;
    window->chooseSaveFileName = [this](const QString &, const QString &suggested,
                                     const QString &filter) {
        suggestions << suggested;
        filters << filter;
        return answer;
    };
}

void DrawingExportTest::cleanup()
{
    closeWindow();
}

void DrawingExportTest::drawRow(Trigonix::TriangleRow row, bool studless)
{
    widgets->studlessSelector->setChecked(studless);
    window->addRow(row.length, row.height, row.hypotenuse, row.angle);
    widgets->itemList->selectRow(0);
    QVERIFY(widgets->saveButton->isEnabled());
}

QMenu *DrawingExportTest::openDrawingMenu()
{
    QWidget *viewport = widgets->graphicsView->viewport();
    const QPoint position(viewport->width() / 2, viewport->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, viewport->mapToGlobal(position));
    QApplication::sendEvent(viewport, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

QAction *DrawingExportTest::menuEntry(const QString &objectName)
{
    QMenu *menu = openDrawingMenu();
    if (!menu)
        return nullptr;
    for (QAction *action : menu->actions()) {
        if (action->objectName() == objectName)
            return action;
    }
    return nullptr;
}

void DrawingExportTest::menuFollowsTheDrawing_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("nothing drawn yet") << "start" << false;
    QTest::newRow("a row drawn") << "drawn" << true;
    QTest::newRow("a new search cleared the drawing") << "searched" << false;
    QTest::newRow("the studless switch emptied the table") << "switched" << false;
}

// Right-clicking the drawing always opens the menu with both entries; they
// work only while a row's drawing is shown.
void DrawingExportTest::menuFollowsTheDrawing()
{
    QFETCH(QString, state);
    QFETCH(bool, enabled);

    if (state != "start")
        drawRow({ 3, 10 / 3.0f, 5, angle3_4_5 });
    if (state == "searched") {
        widgets->lengthField->setText("3");
        window->calculate();
    } else if (state == "switched") {
        widgets->studlessSelector->setChecked(true);
    }

    QMenu *menu = openDrawingMenu();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QString("drawingMenu"));
    const QList<QAction *> actions = menu->actions();
    QStringList texts;
    for (QAction *action : actions) {
        texts << action->text();
        QCOMPARE(action->isEnabled(), enabled);
    }
    QCOMPARE(texts,
        QStringList({ "Save as S&VG...", "Export &LDraw model...", "Save &build sheet (PDF)...",
            "&Parts list..." }));

    // Whatever the state, calling the exports directly writes nothing
    // without a row to export.
    answer = "out.file";
    if (!enabled) {
        window->saveSvg();
        window->exportLDraw();
        window->saveBuildSheet();
        QVERIFY(suggestions.isEmpty());
        QVERIFY(QDir().entryList(QDir::Files).isEmpty());
    }
}

void DrawingExportTest::exportsTheSelectedRow_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Trigonix::TriangleRow>("row");
    QTest::addColumn<bool>("studless");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("filter");

    const Trigonix::TriangleRow workedExample { 3, 10 / 3.0f, 5, angle3_4_5 };
    const Trigonix::TriangleRow studless345 { 3, 4, 5, angle3_4_5 };
    const Trigonix::TriangleRow toleranceRow { 14, 1, toleranceHypotenuse, toleranceAngle };
    QTest::newRow("SVG, worked example")
        << "actionSave_SVG" << workedExample << false << "3_3.33333_5.svg"
        << "*.svg";
    QTest::newRow("SVG, studless") << "actionSave_SVG" << studless345 << true << "3_4_5.svg"
                                   << "*.svg";
    QTest::newRow("LDraw, studless") << "actionExport_LDraw" << studless345 << true << "3_4_5.ldr"
                                     << "*.ldr";
    QTest::newRow("LDraw, tolerance row with its deviation")
        << "actionExport_LDraw" << toleranceRow << false << "14_1_14.0513.ldr"
        << "*.ldr";
    QTest::newRow("build sheet, worked example")
        << "actionBuild_Sheet" << workedExample << false << "3_3.33333_5.pdf"
        << "*.pdf";
}

// Each entry proposes the row's name with its suffix and writes, under the
// name chosen, what the shared writers make of the row as the window shows
// it: the command-line tool's SVG, the LDraw model.
void DrawingExportTest::exportsTheSelectedRow()
{
    QFETCH(QString, entry);
    QFETCH(Trigonix::TriangleRow, row);
    QFETCH(bool, studless);
    QFETCH(QString, suggested);
    QFETCH(QString, filter);

    drawRow(row, studless);
    const QString chosen = "chosen name" + suggested.mid(suggested.lastIndexOf('.'));
    answer = workDir->filePath(chosen);
    QAction *action = menuEntry(entry);
    QVERIFY(action);
    action->trigger();

    QCOMPARE(suggestions, QStringList(suggested));
    QVERIFY2(filters.value(0).contains(filter), qPrintable(filters.value(0)));
    QCOMPARE(widgets->statusText(), "Saved " + chosen);
    QCOMPARE(QDir().entryList(QDir::Files), QStringList(chosen));

    // The row as the table shows it, read back as the selection reads it.
    const Trigonix::ShownRow shown = Trigonix::shownRow(row, studless);
    const QByteArray written = readAll(chosen);
    if (entry == "actionSave_SVG") {
        QXmlStreamReader xml(written);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name().toString(), QString("svg"));
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(Trigonix::writeDrawingFile("expected.svg", shown, 1).reason(), QString());
        QVERIFY(written == readAll("expected.svg"));
    } else if (entry == "actionBuild_Sheet") {
        // The facts page, the whole model, then two building steps a page.
        QVERIFY(written.startsWith("%PDF-"));
        QCOMPARE(written.count("/Type /Page\n"), 4);
    } else {
        const QTableWidget *table = widgets->itemList;
        QCOMPARE(table->item(0, 0)->text(), shown.length);
        QCOMPARE(table->item(0, 1)->text(), shown.height);
        QCOMPARE(table->item(0, 2)->text(), shown.hypotenuse);
        QCOMPARE(table->item(0, 3)->data(Qt::DisplayRole).toDouble(), shown.degrees);
        QCOMPARE(QString::fromUtf8(written), Trigonix::ldrawModel(shown, chosen));
        QCOMPARE(written.contains("0 // Deviation: 410.4um"), row.hypotenuse != 5);
    }
}

// Accepting the proposed name writes the model checked by hand.
void DrawingExportTest::ldrawModelOfTheWorkedExample()
{
    drawRow({ 3, 10 / 3.0f, 5, angle3_4_5 });
    answer = "3_3.33333_5.ldr";
    window->exportLDraw();
    QCOMPARE(widgets->statusText(), QString("Saved 3_3.33333_5.ldr"));
    const QByteArray fixture = readAll(QStringLiteral(TRIGONIX_TEST_FIXTURES "/3_3.33333_5.ldr"));
    QVERIFY(!fixture.isEmpty());
    QCOMPARE(readAll("3_3.33333_5.ldr"), fixture);
}

// The LDraw export's own dialog has a check box for a file with each side a
// submodel; ticked, the model is written so, and the next export starts
// ticked. Other formats' dialogs have no such box.
void DrawingExportTest::ldrawDialogAsksForSubmodels()
{
    drawRow({ 3, 10 / 3.0f, 5, angle3_4_5 });
    window->chooseSaveFileName = realDialog;
    bool offered = false, ticked = false;
    // Answers the dialog that is about to open: ticks the box as asked, if
    // there is one, and accepts the name.
    auto answerDialog = [&](const QString &name, bool tick) {
        offered = ticked = false;
        QTimer::singleShot(0, [&, name, tick] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            if (auto *box = dialog->findChild<QCheckBox *>("ldrawMultiPart")) {
                offered = true;
                ticked = box->isChecked();
                box->setChecked(tick);
            }
            dialog->selectFile(workDir->filePath(name));
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        });
    };
    answerDialog("model.ldr", true);
    window->exportLDraw();
    QCOMPARE(widgets->statusText(), QString("Saved model.ldr"));
    QVERIFY(offered && !ticked);
    const QByteArray model = readAll("model.ldr");
    QVERIFY(model.startsWith("0 FILE model.ldr\r\n"));
    QCOMPARE(model.count("\r\n0 FILE model-"), 3);

    answerDialog("again.ldr", false);
    window->exportLDraw();
    QVERIFY(offered && ticked);
    QVERIFY(readAll("again.ldr").startsWith("0 Triangle: "));

    answerDialog("picture.svg", false);
    window->saveSvg();
    QCOMPARE(widgets->statusText(), QString("Saved picture.svg"));
    QVERIFY(!offered);
}

void DrawingExportTest::cancelWritesNothing_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("SVG") << "actionSave_SVG";
    QTest::newRow("LDraw") << "actionExport_LDraw";
    QTest::newRow("build sheet") << "actionBuild_Sheet";
}

void DrawingExportTest::cancelWritesNothing()
{
    QFETCH(QString, entry);

    drawRow({ 3, 10 / 3.0f, 5, angle3_4_5 });
    widgets->statusBar->showMessage("before");
    QAction *action = menuEntry(entry);
    QVERIFY(action);
    action->trigger();
    QCOMPARE(suggestions.size(), 1);
    QCOMPARE(widgets->statusText(), QString("before"));
    QVERIFY(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void DrawingExportTest::failedWriteIsReported_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("inTheWay");

    QTest::newRow("SVG into a missing directory") << "actionSave_SVG"
                                                  << "missing/drawing.svg" << QString();
    QTest::newRow("LDraw into a missing directory") << "actionExport_LDraw"
                                                    << "missing/model.ldr" << QString();
    QTest::newRow("build sheet into a missing directory") << "actionBuild_Sheet"
                                                          << "missing/sheet.pdf" << QString();
    QTest::newRow("LDraw onto a directory") << "actionExport_LDraw"
                                            << "model.ldr"
                                            << "model.ldr";
}

// The status bar says which file and why; nothing is written, and the
// drawing stays ready to export.
void DrawingExportTest::failedWriteIsReported()
{
    QFETCH(QString, entry);
    QFETCH(QString, fileName);
    QFETCH(QString, inTheWay);

    drawRow({ 3, 10 / 3.0f, 5, angle3_4_5 });
    if (!inTheWay.isEmpty())
        QVERIFY(QDir().mkdir(inTheWay));
    answer = fileName;
    QAction *action = menuEntry(entry);
    QVERIFY(action);
    action->trigger();

    const QString prefix = "Could not save " + QFileInfo(fileName).fileName() + ": ";
    QVERIFY2(
        widgets->statusText().startsWith(prefix) && widgets->statusText().size() > prefix.size(),
        qPrintable(widgets->statusText()));
    QCOMPARE(QDir().entryList(QDir::Files), QStringList());
    QVERIFY(menuEntry(entry)->isEnabled());
}

// The parts window shows the selected row's parts and follows the
// selection until a new search empties the table.
void DrawingExportTest::partsListFollowsTheSelection()
{
    QTableWidget *results = window->findChild<QTableWidget *>("itemList");
    window->addRow(8, 5, 10, float(std::atan(120 / 160.0)));
    drawRow({ 3, 10 / 3.0f, 5, angle3_4_5 });
    results->selectRow(1);

    QAction *action = menuEntry("actionParts_List");
    QVERIFY(action);
    action->trigger();
    QWidget *partsWindow = window->findChild<QWidget *>("partsList");
    QVERIFY(partsWindow && partsWindow->isVisible());
    auto *parts = partsWindow->findChild<QTableWidget *>("partsTable");
    QVERIFY(parts);
    auto column = [parts](int index) {
        QStringList texts;
        for (int row = 0; row < parts->rowCount(); ++row)
            texts << parts->item(row, index)->text();
        return texts;
    };
    // The numbers a shop sells them under: 3023, which the library files as 3023b.
    // The base stands on two 1 x 6 plates, so that the triangle sits flat.
    QCOMPARE(column(0), QStringList({ "3894", "3666", "3023", "3245c", "3700", "2780", "3702" }));
    // Named as a builder reads it, without the library's padding.
    QCOMPARE(column(1).value(6), QString("Technic Brick 1 x 8 with Holes"));
    QCOMPARE(column(2).value(0), QString("Light Bluish Grey (71)"));
    QCOMPARE(column(3), QStringList({ "1", "2", "1", "1", "1", "2", "1" }));

    // 8, 5, 10: a 1 x 10 base on two rows of plates under a five-brick
    // stack, two bricks 2 high under the top one.
    results->selectRow(0);
    QCOMPARE(column(0).mid(0, 4), QStringList({ "2730", "3666", "3710", "3245c" }));
    QCOMPARE(column(3).value(3), QString("2"));

    window->findChild<QLineEdit *>("lengthField")->setText("1");
    window->findChild<QLineEdit *>("heightField")->setText("1");
    window->calculate();
    QCOMPARE(parts->rowCount(), 0);
}

// Every selected line goes to the clipboard with the titles; Save as CSV
// writes the list as the command line lists it.
void DrawingExportTest::partsListCopiesAndSaves()
{
    drawRow({ 3, 10 / 3.0f, 5, angle3_4_5 });
    QAction *action = menuEntry("actionParts_List");
    QVERIFY(action);
    action->trigger();
    QWidget *partsWindow = window->findChild<QWidget *>("partsList");
    QVERIFY(partsWindow);
    auto *parts = partsWindow->findChild<QTableWidget *>("partsTable");
    QVERIFY(parts && parts->rowCount() > 1);

    QTest::keyClick(parts, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(parts, Qt::Key_C, Qt::ControlModifier);
    const QStringList copied = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(copied.size(), parts->rowCount() + 1);
    QCOMPARE(copied.first(), QStringLiteral("Part\tName\tColour\tCount"));
    QCOMPARE(copied[1].split('\t').value(3), parts->item(0, 3)->text());
    QCOMPARE(copied.last().split('\t').value(0), parts->item(parts->rowCount() - 1, 0)->text());

    // Two lines only.
    parts->clearSelection();
    parts->selectRow(0);
    QTest::keyClick(parts, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(parts, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text().count('\n'), 3);

    answer = QStringLiteral("parts");
    QTest::mouseClick(partsWindow->findChild<QPushButton *>("saveCsvButton"), Qt::LeftButton);
    QCOMPARE(suggestions.value(0), QStringLiteral("3_3.33333_5_parts.csv"));
    const QStringList lines =
        QString::fromUtf8(readAll("parts.csv")).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), parts->rowCount() + 1);
    QCOMPARE(lines.first(), QStringLiteral("part,name,colour,ldraw_colour,count"));
    QVERIFY(lines[1].startsWith(parts->item(0, 0)->text() + ','));
    QCOMPARE(
        partsWindow->findChild<QLabel *>("saveStatus")->text(), QStringLiteral("Saved parts.csv"));
}

void DrawingExportTest::chosenNameGetsItsSuffix_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written"); // empty: refused
    QTest::addColumn<QByteArray>("start"); // of the file written, or the refusal

    QTest::newRow("build sheet without a suffix") << "actionBuild_Sheet"
                                                  << "sheet"
                                                  << "sheet.pdf" << QByteArray("%PDF");
    QTest::newRow("build sheet under a picture's name")
        << "actionBuild_Sheet"
        << "wrong.png" << QString()
        << QByteArray("Could not save wrong.png: a .png name for a .pdf file; name it .pdf");
    QTest::newRow("LDraw under a build sheet's name")
        << "actionExport_LDraw"
        << "model.pdf" << QString()
        << QByteArray("Could not save model.pdf: a .pdf name for a .ldr file; name it .ldr");
    QTest::newRow("SVG, suffix in capitals") << "actionSave_SVG"
                                             << "drawing.SVG"
                                             << "drawing.SVG" << QByteArray("<?xml");
    QTest::newRow("LDraw, a dot in the name") << "actionExport_LDraw"
                                              << "model.v2"
                                              << "model.v2.ldr" << QByteArray("0 ");
}

// The file holds what its name says, or nothing is written and the status
// bar says why.
void DrawingExportTest::chosenNameGetsItsSuffix()
{
    QFETCH(QString, entry);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);

    drawRow({ 3, 10 / 3.0f, 5, angle3_4_5 });
    answer = chosen;
    QAction *action = menuEntry(entry);
    QVERIFY(action);
    action->trigger();
    const QStringList entries = QDir::current().entryList(QDir::Files);
    const QString message = widgets->statusBar->currentMessage();
    if (written.isEmpty()) {
        QCOMPARE(entries, QStringList());
        QCOMPARE(message, QString::fromUtf8(start));
    } else {
        QCOMPARE(entries, QStringList(written));
        QVERIFY(readAll(written).startsWith(start));
        QCOMPARE(message, "Saved " + written);
    }
}

// A file its owner made read-only is not replaced, and the status bar says
// why. Root may write anything: the save then runs as nobody.
void DrawingExportTest::readOnlyFileIsKept()
{
    drawRow({ 3, 10 / 3.0f, 5, angle3_4_5 });
    const QString fileName = QStringLiteral("3_3.33333_5.png");
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("an earlier drawing");
    file.close();
    QVERIFY(QFile::setPermissions(fileName, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    QCOMPARE(::chmod(".", 0777), 0);

    QStringList asked;
    bool replace = false;
    window->confirmReplacingReadOnly = [&](const QString &name) {
        asked << name;
        return replace;
    };
    const bool asRoot = ::geteuid() == 0;
    if (asRoot && ::seteuid(65534) != 0)
        QSKIP("cannot act as an ordinary user here");
    QTest::mouseClick(widgets->saveButton, Qt::LeftButton);
    if (asRoot)
        QCOMPARE(::seteuid(0), 0);

    QCOMPARE(asked, QStringList(fileName));
    QCOMPARE(widgets->statusBar->currentMessage(),
        QStringLiteral("Not saved: 3_3.33333_5.png is read-only"));
    QCOMPARE(readAll(fileName), QByteArray("an earlier drawing"));
    QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden), QStringList(fileName));
}

void DrawingExportTest::readOnlyFileIsReplacedWhenTheUserSaysSo_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("kept") << false;
    QTest::newRow("replaced") << true;
}

// Root could write the file; the window asks all the same, for Save Image
// and the exports alike, and keeps the file read-only when it replaces it.
void DrawingExportTest::readOnlyFileIsReplacedWhenTheUserSaysSo()
{
    QFETCH(bool, replace);
    drawRow({ 3, 10 / 3.0f, 5, angle3_4_5 });
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const auto writable =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    const QStringList names { "3_3.33333_5.png", "model.ldr" };
    for (const QString &name : names) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an earlier drawing");
        file.close();
        QVERIFY(QFile::setPermissions(name, readOnly));
    }
    QStringList asked;
    window->confirmReplacingReadOnly = [&](const QString &name) {
        asked << QFileInfo(name).fileName();
        return replace;
    };
    window->chooseSaveFileName = [](const QString &, const QString &, const QString &) {
        return QDir::current().filePath("model.ldr");
    };

    QTest::mouseClick(widgets->saveButton, Qt::LeftButton);
    window->exportLDraw();

    QCOMPARE(asked, names);
    for (const QString &name : names) {
        QCOMPARE(readAll(name) == QByteArray("an earlier drawing"), !replace);
        QCOMPARE(QFile::permissions(name) & writable, QFileDevice::Permissions());
    }
    QCOMPARE(widgets->statusBar->currentMessage(),
        replace ? QStringLiteral("Saved model.ldr")
                : QStringLiteral("Not saved: model.ldr is read-only"));
    QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden),
        QStringList({ "3_3.33333_5.png", "model.ldr" }));
}

QTEST_MAIN(DrawingExportTest)
#include "tst_drawingexport.moc"
