// SPDX-License-Identifier: GPL-3.0-or-later
// "Find Brace...": opened with Ctrl+B, the front listed as the angle is
// typed, a chosen brace drawn in the main window, where Save Image, SVG,
// LDraw, the build sheet and the parts list then apply to it, until a row
// of the table is chosen again.

#include "app/trigonix.h"
#include "core/brace/bentliftarms.h"
#include "core/brace/bracebuild.h"
#include "core/brace/bracefront.h"
#include "core/models/bracemodel.h"
#include "localeguard.h"
#include "windowfixture.h"
#include "windowwidgets.h"

#include <QDialog>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include <cmath>

using namespace Trigonix::Brace;

namespace {

// Gathers the strings of the scene's QGraphicsSimpleTextItem objects. qgraphicsitem_cast compares
// the item type, so shapes and other kinds of text item are passed over. The order is that of
// items(), which says nothing about the layout, so callers ask whether a text is present and not
// where it stands in the list.
QStringList sceneTexts(const QGraphicsScene *scene)
{
    QStringList texts;
    for (const QGraphicsItem *item : scene->items()) {
        if (const auto *text = qgraphicsitem_cast<const QGraphicsSimpleTextItem *>(item))
            texts << text->text();
    }
    return texts;
}

// A picture of a widget for a person to look at, where one is asked for.
void keepPicture(QWidget *widget, const char *name)
{
    // An unset variable reads as an empty string, so an ordinary run writes no pictures. The
    // folder has to exist already: save() does not create it, and its result is dropped, so a
    // failed picture does not fail a test.
    const QString folder = qEnvironmentVariable("TRIGONIX_SCREENSHOTS");
    if (!folder.isEmpty())
        widget->grab().save(folder + QLatin1Char('/') + QLatin1String(name) + ".png");
}

} // namespace

// Drives the finder through the real window and dialog. Most expected values come from the same
// core calls the tests can make themselves (findBraceList, braceBuild, braceLDraw, braceParts), so
// these tests check what is shown and written. A few numbers worked by hand, such as 7 8 4 and
// 53.1301, pin the search itself.
class FindBraceTest : public QObject, protected WindowFixture
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function and each data row, so a resized
    // window, a chosen brace or a replaced chooseSaveFileName does not carry over to the next one.
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void menuEntry();
    void listsTheFront_data();
    void listsTheFront();
    void drawsAndExportsTheChosenBrace();
    void drawsAThroughBrace();
    void drawsABentLiftarm();

private:
    QDialog *openFinder();
};

// Opens the dialog by its shortcut, as a user would, and returns null if the window does not
// become active, the dialog is not found or it does not appear in time. Callers therefore check
// the pointer before they use it. The dialog is looked up as a child of the window, which keeps
// it.
QDialog *FindBraceTest::openFinder()
{
    // A window shortcut fires in the active window, so Ctrl+B would go unanswered if the key were
    // sent before activation.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    // From the length field, where the window starts: a line edit would
    // take Ctrl+B as a cursor move.
    widgets->lengthField->setFocus();
    QTest::keyClick(widgets->lengthField, Qt::Key_B, Qt::ControlModifier);
    auto *dialog = window->findChild<QDialog *>(QStringLiteral("findBrace"));
    // A dialog that was not found skips the wait and is returned as null below.
    if (dialog && !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    return dialog;
}

void FindBraceTest::menuEntry()
{
    auto *action = windowChild<QAction>(*window, "actionFind_Brace");
    QCOMPARE(action->text(), QStringLiteral("Find Brace..."));
    QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    const QList<QAction *> edit = windowChild<QMenu>(*window, "menuEdit")->actions();
    // indexOf gives -1 for an action that is not in the menu. Without the check that follows,
    // angle + 1 would be 0 and the first entry would be compared. value() gives null past the end,
    // so a missing neighbour fails the comparison and does not crash.
    const int angle = edit.indexOf(windowChild<QAction>(*window, "actionFind_Angle"));
    QVERIFY(angle >= 0);
    QCOMPARE(edit.value(angle + 1), action);
}

// Each row gives the locale, the text typed, the longest liftarm allowed, the angle expected and
// words from the note. Since 0 is itself a refused angle, a target of 0 can mark the rows where no
// list is expected.
void FindBraceTest::listsTheFront_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("maxLiftarm");
    QTest::addColumn<double>("target"); // 0: refused
    QTest::addColumn<QString>("note"); // words the note holds
    const QString range = QStringLiteral("above 0 and below 180");
    QTest::newRow("30") << "C"
                        << "30" << 15 << 30.0 << QString("holes");
    QTest::newRow("point") << "C"
                           << "112.5" << 15 << 112.5 << QString("holes");
    QTest::newRow("German comma") << "de_DE"
                                  << "112,5" << 15 << 112.5 << QString("holes");
    QTest::newRow("German, point") << "de_DE"
                                   << "112.5" << 15 << 112.5 << QString("holes");
    QTest::newRow("comma where the point is the separator refused")
        << "C"
        << "112,5" << 15 << 0.0 << range;
    QTest::newRow("short liftarms") << "C"
                                    << "45" << 5 << 45.0 << QString("holes");
    QTest::newRow("smallest") << "C"
                              << "170" << 2 << 170.0 << QString("holes");
    QTest::newRow("0 refused") << "C"
                               << "0" << 15 << 0.0 << range;
    QTest::newRow("180 refused") << "C"
                                 << "180" << 15 << 0.0 << range;
    // A slope is its angle, named with it; a bad one says why.
    QTest::newRow("slope") << "C"
                           << "3:4" << 15 << std::asin(0.6) * 180 / M_PI
                           << QString("3:4 = 36.8699 degrees. ");
    // 1.5:2 is the same slope as 3:4: the hypotenuse is 2.5 and the sine 1.5 / 2.5 = 0.6, so both
    // rows expect 36.8699 degrees. Here the decimal comma must be read in the slope and written in
    // the note.
    QTest::newRow("German slope") << "de_DE"
                                  << "1,5:2" << 9 << std::asin(0.6) * 180 / M_PI
                                  << QString("1,5:2 = 36,8699 degrees");
    for (const char *bad : { "0:4", "3:0", "-1:2", "a:b", "3:4:5" })
        QTest::newRow(bad)
            << "C" << bad << 15 << 0.0
            << QString("Expected a slope RISE:RUN of two numbers above 0, not \"%1\"").arg(bad);
    QTest::newRow("letters refused") << "C"
                                     << "abc" << 15 << 0.0 << range;
    QTest::newRow("bent 53.13") << "C"
                                << "53.13" << 15 << 53.13 << QString("3 bent liftarms");
    // The blank at the end of the expected words keeps a plural "liftarms" from passing.
    QTest::newRow("bent 90, up to 4 holes") << "C"
                                            << "90" << 4 << 90.0 << QString("1 bent liftarm ");
}

void FindBraceTest::listsTheFront()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(int, maxLiftarm);
    QFETCH(double, target);
    QFETCH(QString, note);
    // Set before the dialog opens and kept to the end of the test, so the typed text is read and
    // the expected numbers are written under one locale. The main window was already opened by
    // init().
    const LocaleGuard language(locale);
    QDialog *dialog = openFinder();
    QVERIFY(dialog);
    QVERIFY(!dialog->isModal());
    auto *field = windowChild<QLineEdit>(*dialog, "targetField");
    auto *spin = windowChild<QSpinBox>(*dialog, "maxLiftarmField");
    auto *list = windowChild<QTableWidget>(*dialog, "candidateList");
    auto *noteLabel = windowChild<QLabel>(*dialog, "rangeNote");
    QCOMPARE(spin->value(), 15);
    QCOMPARE(spin->minimum(), 2);
    QCOMPARE(spin->maximum(), 15);
    spin->setValue(maxLiftarm);
    // The keys arrive one by one, so the dialog also meets unfinished texts such as "112." on the
    // way. The checks below see the state after the last key.
    QTest::keyClicks(field, typed);

    if (target == 0) {
        QCOMPARE(list->rowCount(), 0);
        QVERIFY2(noteLabel->text().contains(note), qPrintable(noteLabel->text()));
        return;
    }
    QVERIFY2(noteLabel->text().contains(note), qPrintable(noteLabel->text()));
    // The list is computed again from the numeric target, so a slope or a decimal comma that was
    // misread shows up as different rows.
    const std::vector<BraceCandidate> front = findBraceList({ target, maxLiftarm }).value();
    QCOMPARE(list->rowCount(), int(front.size()));
    for (int row = 0; row < list->rowCount(); ++row) {
        // A set bent pointer marks a candidate that is a single part. Its triangle is not
        // compared, hence the continue at the end of this branch.
        if (const BentLiftarm *bent = front[std::size_t(row)].bent) {
            // One part, above the braces: no p, q, c, no pins.
            QVERIFY(list->item(row, 0)->text().isEmpty());
            QCOMPARE(list->item(row, 3)->text(),
                Trigonix::localNumber(front[std::size_t(row)].angleDegrees) + QChar(0x00b0));
            QVERIFY(list->item(row, 6)->text().contains(bent->number()));
            // simplified() turns line breaks and runs of blanks into single blanks, so the words
            // are found however the cell is wrapped.
            QVERIFY(list->item(row, 6)->text().simplified().contains("no brace"));
            QCOMPARE(list->item(row, 7)->text(), QStringLiteral("none"));
            continue;
        }
        const BraceTriangle &t = front[std::size_t(row)].triangle;
        QCOMPARE(list->item(row, 0)->text(), QString::number(t.p));
        QCOMPARE(list->item(row, 1)->text(), QString::number(t.q));
        QCOMPARE(list->item(row, 2)->text(), QString::number(t.c));
        // The candidate's angle, not the triangle's: for a Through brace the two are supplements,
        // about 150 degrees against 30 for 7 8 4.
        QCOMPARE(list->item(row, 3)->text(),
            Trigonix::localNumber(front[std::size_t(row)].angleDegrees) + QChar(0x00b0));
        QVERIFY(list->item(row, 4)->text().endsWith(QChar(0x00b0))); // the error's unit
        QCOMPARE(list->item(row, 5)->text(),
            front[std::size_t(row)].side == Side::Through ? "through" : "inside");
        QVERIFY(
            list->item(row, 6)->text().contains(liftarmWithHoles(t.braceHoles).value()->number()));
    }
}

void FindBraceTest::drawsAndExportsTheChosenBrace()
{
    // A triangle drawn first: the brace takes its place.
    widgets->lengthField->setText(QStringLiteral("4"));
    widgets->heightField->setText(QStringLiteral("4"));
    widgets->calculate();
    // Leaves a current row behind, so that the -1 checked after the brace is chosen shows that the
    // table let go of it.
    widgets->itemList->selectRow(0);
    QVERIFY(widgets->itemList->currentRow() == 0);

    QDialog *dialog = openFinder();
    QVERIFY(dialog);
    QTest::keyClicks(windowChild<QLineEdit>(*dialog, "targetField"), QStringLiteral("30"));
    auto *list = windowChild<QTableWidget>(*dialog, "candidateList");
    // The index of the last brace is used as a table row below. That needs this list and the
    // dialog's to agree in length and order at 30 degrees.
    const std::vector<BraceCandidate> front = findBraces({ 30, 15 }).value();
    const int last = int(front.size()) - 1;
    // Item views take mouse events on their viewport, and visualItemRect() is in viewport
    // coordinates, so the click lands in the middle of the cell.
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(last, 0)).center());
    keepPicture(dialog, "find-brace-dialog");

    const BraceBuild build = braceBuild(front.back());
    const BraceTriangle &t = build.triangle;
    QCOMPARE(widgets->itemList->currentRow(), -1);
    QVERIFY(widgets->saveButton->isEnabled());
    const QStringList texts = sceneTexts(widgets->scene());
    QVERIFY(texts.contains(QStringLiteral("A: p = %1").arg(t.p)));
    QVERIFY(texts.contains(QStringLiteral("B: q = %1").arg(t.q)));
    QVERIFY(texts.contains(QStringLiteral("C: c = %1").arg(t.c)));
    QVERIFY(texts.contains(QStringLiteral("2780")));
    QVERIFY(drawingFitsView(*widgets->graphicsView));
    window->resize(1200, 800);
    QTest::qWait(50);
    keepPicture(window.get(), "brace-in-window");

    // Save Image writes the brace, named after it.
    const QString name = QStringLiteral("brace_%1_%2_%3").arg(t.p).arg(t.q).arg(t.c);
    QTest::mouseClick(widgets->saveButton, Qt::LeftButton);
    const QImage png(workDir->filePath(name + ".png"));
    QVERIFY(!png.isNull());
    QCOMPARE(png.pixelColor(0, 0), QColor(Qt::white));

    // The drawing's exports too, offered under the brace's name.
    QString offered;
    // Stands in for the file dialog: it notes the suggested name and answers with a path in the
    // work folder. It holds offered by reference, so it must not be called once this test function
    // has returned.
    window->chooseSaveFileName = [&](const QString &, const QString &suggested, const QString &) {
        offered = suggested;
        return workDir->filePath(suggested);
    };
    for (const char *action : { "actionSave_SVG", "actionExport_LDraw", "actionBuild_Sheet" }) {
        auto *export_ = windowChild<QAction>(*window, action);
        QVERIFY(export_->isEnabled());
        export_->trigger();
        // The dot straight after the last number also rules out a suffix such as "_through", which
        // belongs to braces on the other side.
        QVERIFY(offered.startsWith(name + '.'));
        QVERIFY2(QFile::exists(workDir->filePath(offered)), qPrintable(offered));
    }
    QFile model(workDir->filePath(name + ".ldr"));
    QVERIFY(model.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so line endings are compared as written.
    QCOMPARE(QString::fromUtf8(model.readAll()), braceLDraw(build, name + ".ldr"));

    // The parts list follows.
    windowChild<QAction>(*window, "actionParts_List")->trigger();
    auto *parts = windowChild<QTableWidget>(*window, "partsTable");
    QCOMPARE(parts->rowCount(), int(braceParts(build).size()));
    QVERIFY(windowChild<QLabel>(*window, "partsHeading")->text().startsWith("Brace p "));

    // A row of the table brings the triangles back, and the exports with it.
    widgets->itemList->selectRow(0);
    QVERIFY(!sceneTexts(widgets->scene()).contains(QStringLiteral("2780")));
    QVERIFY(!windowChild<QLabel>(*window, "partsHeading")->text().startsWith("Brace"));
    windowChild<QAction>(*window, "actionExport_LDraw")->trigger();
    // offered still held a brace's name before this export, so the check also fails if the export
    // did not ask for a name.
    QVERIFY(!offered.startsWith(QStringLiteral("brace")));
}

// 150 degrees: the closest brace holds the 30 degrees beside the angle,
// B carried through the meeting hole; the drawing names the asked angle and
// the files say which side.
void FindBraceTest::drawsAThroughBrace()
{
    QDialog *dialog = openFinder();
    QVERIFY(dialog);
    QTest::keyClicks(windowChild<QLineEdit>(*dialog, "targetField"), QStringLiteral("150"));
    auto *list = windowChild<QTableWidget>(*dialog, "candidateList");
    const std::vector<BraceCandidate> front = findBraces({ 150, 15 }).value();
    QCOMPARE(list->rowCount(), int(front.size()));
    const BraceCandidate &closest = front.back();
    QCOMPARE(closest.side, Side::Through);
    // 7 8 4: cos = 97 / 112, 30.0 degrees less a hair, worked by hand.
    QCOMPARE(closest.triangle.p, 7);
    QCOMPARE(closest.triangle.q, 8);
    QCOMPARE(closest.triangle.c, 4);
    // By the law of cosines, (49 + 64 - 16) / (2 * 7 * 8) = 97 / 112, which is 29.995 degrees. The
    // angle on the other side is therefore 150.005.
    QVERIFY(std::fabs(closest.angleDegrees - (180 - std::acos(97.0 / 112) * 180 / M_PI)) < 1e-9);
    list->selectRow(list->rowCount() - 1);
    keepPicture(dialog, "find-brace-150");

    const QStringList texts = sceneTexts(widgets->scene());
    // The drawing must show the angle on the asked side, about 150.005, and the next check makes
    // sure that the triangle's own 29.995 is not written as well.
    QVERIFY2(texts.contains(Trigonix::shownNumber(closest.angleDegrees) + QChar(0x00b0)),
        qPrintable(texts.join('|')));
    QVERIFY(!texts.contains(Trigonix::shownNumber(closest.triangle.angleDegrees) + QChar(0x00b0)));
    window->resize(1200, 800);
    QTest::qWait(50);
    keepPicture(window.get(), "through-brace-in-window");

    QTest::mouseClick(widgets->saveButton, Qt::LeftButton);
    QVERIFY(QFile::exists(workDir->filePath("brace_7_8_4_through.png")));
    windowChild<QAction>(*window, "actionParts_List")->trigger();
    QVERIFY(windowChild<QLabel>(*window, "partsHeading")->text().contains("through"));
}

// 53.13 degrees: three bent liftarms above the braces, the smallest first;
// chosen, it is drawn with the asked angle and its part, saved and exported
// under its number, its parts list its one part.
void FindBraceTest::drawsABentLiftarm()
{
    QDialog *dialog = openFinder();
    QVERIFY(dialog);
    QTest::keyClicks(windowChild<QLineEdit>(*dialog, "targetField"), QStringLiteral("53.13"));
    auto *list = windowChild<QTableWidget>(*dialog, "candidateList");
    QVERIFY(list->item(0, 6)->text().contains("32348"));
    QCOMPARE(list->item(0, 5)->text(), QStringLiteral("through"));
    list->selectRow(0);
    keepPicture(dialog, "find-brace-53");

    // findBraceList puts bent liftarms ahead of the braces, so its front() is the same candidate
    // as row 0 chosen above.
    const BraceBuild build = braceBuild(findBraceList({ 53.13, 15 }).value().front());
    QCOMPARE(build.kind(), Kind::Bent);
    const QStringList texts = sceneTexts(widgets->scene());
    // The label gives the part's own angle to four decimals, not the 53.13 that was typed.
    QVERIFY2(
        texts.contains(QStringLiteral("53.1301") + QChar(0x00b0)), qPrintable(texts.join('|')));
    QVERIFY(texts.contains(QStringLiteral("A: 4 holes")));
    QVERIFY(texts.contains(QStringLiteral("B: 4 holes")));
    // The brace drawing carries this number, so finding it here would mean that parts of a brace
    // were drawn with the bent liftarm.
    QVERIFY(!texts.contains(QStringLiteral("2780")));
    QVERIFY(drawingFitsView(*widgets->graphicsView));
    window->resize(1200, 800);
    QTest::qWait(50);
    keepPicture(window.get(), "bent-in-window");

    QTest::mouseClick(widgets->saveButton, Qt::LeftButton);
    QVERIFY(!QImage(workDir->filePath("bent_32348_through.png")).isNull());
    QString offered;
    window->chooseSaveFileName = [&](const QString &, const QString &suggested, const QString &) {
        offered = suggested;
        return workDir->filePath(suggested);
    };
    windowChild<QAction>(*window, "actionExport_LDraw")->trigger();
    QCOMPARE(offered, QStringLiteral("bent_32348_through.ldr"));
    QFile model(workDir->filePath(offered));
    QVERIFY(model.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(model.readAll()), braceLDraw(build, offered));
    windowChild<QAction>(*window, "actionBuild_Sheet")->trigger();
    QVERIFY(QFile::exists(workDir->filePath("bent_32348_through.pdf")));

    windowChild<QAction>(*window, "actionParts_List")->trigger();
    auto *parts = windowChild<QTableWidget>(*window, "partsTable");
    QCOMPARE(parts->rowCount(), 1);
    QCOMPARE(parts->item(0, 0)->text(), QStringLiteral("32348"));
    QVERIFY(windowChild<QLabel>(*window, "partsHeading")->text().startsWith("Bent liftarm 32348"));

    // Enter draws the closest: with liftarms of up to 4 holes the 4 x 4
    // (0.0001 off) before the best brace, 1 1 1 at 60 degrees.
    windowChild<QSpinBox>(*dialog, "maxLiftarmField")->setValue(4);
    auto *field = windowChild<QLineEdit>(*dialog, "targetField");
    field->setFocus();
    list->selectRow(list->rowCount() - 1); // a brace drawn first
    QVERIFY(!sceneTexts(widgets->scene()).contains(QStringLiteral("A: 4 holes")));
    QTest::keyClick(field, Qt::Key_Return);
    // The closest candidate is not at a fixed row. Here the bent liftarm in row 0 is 0.0001
    // degrees off and 1 1 1 is 60 - 53.13 = 6.87 off, so Enter must move from the last row to the
    // first.
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(sceneTexts(widgets->scene()).contains(QStringLiteral("A: 4 holes")));
    // At 30 it is the front's last brace, as before.
    field->setText(QStringLiteral("30"));
    // The limit of 4 holes still holds here. The braces are listed with the closest last, so this
    // time Enter has to choose the bottom row.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(list->currentRow(), list->rowCount() - 1);
    QVERIFY(!sceneTexts(widgets->scene()).contains(QStringLiteral("A: 4 holes")));
}

// The test class is declared in this source file, so the moc output has to be included here as
// well, or its meta-object code would be missing at link time.
QTEST_MAIN(FindBraceTest)
#include "tst_findbrace.moc"
