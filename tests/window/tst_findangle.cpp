// SPDX-License-Identifier: GPL-3.0-or-later
// "Find Angle...": opened with Ctrl+F, driven with keys and clicks, and the
// round trip to the main window: the chosen candidate is listed there,
// selected, in view and drawn.

#include "app/trigonix.h"
#include "core/fileformats/drawingfile.h"
#include "core/finder/anglefinder.h"
#include "core/triangles/shownrow.h"
#include "localeguard.h"
#include "windowfixture.h"
#include "windowwidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

struct FinderWidgets
{
    explicit FinderWidgets(const QObject &dialog)
        : targetField(windowChild<QLineEdit>(dialog, "targetField"))
        , lengthField(windowChild<QLineEdit>(dialog, "lengthField"))
        , heightField(windowChild<QLineEdit>(dialog, "heightField"))
        , halfSelector(windowChild<QCheckBox>(dialog, "halfSelector"))
        , studlessSelector(windowChild<QCheckBox>(dialog, "studlessSelector"))
        , toleranceSelector(windowChild<QCheckBox>(dialog, "toleranceSelector"))
        , toleranceField(windowChild<QLineEdit>(dialog, "toleranceField"))
        , rangeNote(windowChild<QLabel>(dialog, "rangeNote"))
        , candidateList(windowChild<QTableWidget>(dialog, "candidateList"))
        , showButton(windowChild<QPushButton>(dialog, "showButton"))
    {
    }

    QLineEdit *targetField;
    QLineEdit *lengthField;
    QLineEdit *heightField;
    QCheckBox *halfSelector;
    QCheckBox *studlessSelector;
    QCheckBox *toleranceSelector;
    QLineEdit *toleranceField;
    QLabel *rangeNote;
    QTableWidget *candidateList;
    QPushButton *showButton;
};

// On the box's indicator: the box may be wider than what its click takes.
void clickBox(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

QPoint rowCentre(const QTableWidget *table, int row)
{
    return table->visualItemRect(table->item(row, 0)).center();
}

// A double-click as the mouse gives it: the first click, then the second.
void doubleClickRow(QTableWidget *table, int row)
{
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowCentre(table, row));
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, rowCentre(table, row));
}

} // namespace

class FindAngleTest : public QObject, protected WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuEntry();
    void roundTrip_data();
    void roundTrip();
    void updatesAsTheAngleIsTyped();
    void readsSlopes();
    void staysUsableBesideTheMainWindow();
    void toleranceInTheUsersLanguage_data();
    void toleranceInTheUsersLanguage();
    void closestComesFirst_data();
    void closestComesFirst();
    void returnUpdatesTheList();
    void sameTriangleListedOnce();
    void explainsItself();
    void opensBesideTheDrawing();

private:
    // Ctrl+F on the main window, as the user presses it.
    QDialog *openFinder();
};

void FindAngleTest::init()
{
    openWindow();
}

void FindAngleTest::cleanup()
{
    closeWindow();
}

QDialog *FindAngleTest::openFinder()
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    auto *dialog = window->findChild<QDialog *>(QStringLiteral("findAngle"));
    if (dialog && !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    return dialog;
}

// The Edit menu holds the entry, with its shortcut.
void FindAngleTest::menuEntry()
{
    auto *action = windowChild<QAction>(*window, "actionFind_Angle");
    QCOMPARE(action->text(), QStringLiteral("Find Angle..."));
    QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    auto *edit = windowChild<QMenu>(*window, "menuEdit");
    QVERIFY(edit->actions().contains(action));
    QStringList titles;
    for (QAction *menu : window->menuBar()->actions())
        titles << menu->text();
    QCOMPARE(titles, QStringList({ "&File", "&Edit", "&View", "&Help" }));
}

void FindAngleTest::roundTrip_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("target");
    QTest::addColumn<double>("degrees"); // what target stands for
    QTest::addColumn<QString>("maxLength");
    QTest::addColumn<QString>("maxHeight");
    QTest::addColumn<bool>("half");
    QTest::addColumn<bool>("studless");
    QTest::addColumn<QString>("tolerance"); // empty: not allowed
    QTest::addColumn<double>("percent"); // what tolerance stands for
    QTest::addColumn<int>("candidate"); // counted from 0; -1 the last
    QTest::addColumn<QString>("how"); // double-click, enter or button

    // The turned 16.5 by 23 1/3 bricks: the main window lists it unturned.
    QTest::newRow("turned, double-click")
        << "C"
        << "30" << 30.0 << "200"
        << "200" << true << false << "" << 0.0 << 3 << "double-click";
    QTest::newRow("closest, enter") << "C"
                                    << "30" << 30.0 << "200"
                                    << "200" << true << false << "" << 0.0 << -1 << "enter";
    QTest::newRow("studless, default range, button")
        << "C"
        << "62.5" << 62.5 << ""
        << "" << true << true << "" << 0.0 << -1 << "button";
    QTest::newRow("German, tolerance, double-click")
        << "de_DE"
        << "17,25" << 17.25 << "80"
        << "40" << false << false << "4,5" << 4.5 << -1 << "double-click";
    QTest::newRow("German takes the point too")
        << "de_DE"
        << "17.25" << 17.25 << "80"
        << "40" << false << false << "4.5" << 4.5 << -1 << "enter";
    // The best for 30 degrees with 2 %: 3 by 4 1/3 bricks turned, 29.98
    // degrees; its row lists 60.02.
    QTest::newRow("turned with a tolerance, enter")
        << "C"
        << "30" << 30.0 << ""
        << "" << false << false << "2" << 2.0 << -1 << "enter";
    QTest::newRow("whole holes, first") << "C"
                                        << "45" << 45.0 << ""
                                        << "" << false << false << "" << 0.0 << 0 << "enter";
}

void FindAngleTest::roundTrip()
{
    QFETCH(QString, locale);
    QFETCH(QString, target);
    QFETCH(double, degrees);
    QFETCH(QString, maxLength);
    QFETCH(QString, maxHeight);
    QFETCH(bool, half);
    QFETCH(bool, studless);
    QFETCH(QString, tolerance);
    QFETCH(double, percent);
    QFETCH(int, candidate);
    QFETCH(QString, how);

    const LocaleGuard language(locale);
    QDialog *dialog = openFinder();
    QVERIFY(dialog);
    const FinderWidgets finder(*dialog);
    QTest::keyClicks(finder.targetField, target);
    QTest::keyClicks(finder.lengthField, maxLength);
    QTest::keyClicks(finder.heightField, maxHeight);
    if (half)
        clickBox(finder.halfSelector);
    if (studless)
        clickBox(finder.studlessSelector);
    if (!tolerance.isEmpty()) {
        clickBox(finder.toleranceSelector);
        QTest::keyClicks(finder.toleranceField, tolerance);
    }

    // The dialog lists what the finder gives for what was typed.
    Trigonix::AngleQuery query;
    query.targetDegrees = degrees;
    if (!maxLength.isEmpty())
        query.maxLength = maxLength.toInt();
    if (!maxHeight.isEmpty())
        query.maxHeight = maxHeight.toInt();
    query.halfOffsets = half;
    query.studless = studless;
    query.tolerance = !tolerance.isEmpty();
    query.tolerancePercent = percent;
    // One row per triangle as it stands.
    std::vector<Trigonix::AngleCandidate> expected;
    for (const Trigonix::AngleCandidate &found : Trigonix::findAngle(query)) {
        if (std::none_of(expected.begin(), expected.end(),
                [&](const auto &listed) { return Trigonix::sameGeometry(listed, found); }))
            expected.push_back(found);
    }
    QTableWidget *list = finder.candidateList;
    QCOMPARE(list->rowCount(), int(expected.size()));
    const int row = candidate < 0 ? list->rowCount() - 1 : candidate;
    QVERIFY(row < list->rowCount());
    const Trigonix::AngleCandidate &chosen = expected[std::size_t(row)];
    QCOMPARE(list->item(row, 2)->text(), Trigonix::shownNumber(double(chosen.row.length)));
    if (chosen.turned)
        QCOMPARE(list->item(row, 5)->text().simplified(), QStringLiteral("a quarter"));

    list->scrollToItem(list->item(row, 0));
    if (how == "double-click") {
        doubleClickRow(list, row);
    } else {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, row));
        if (how == "enter")
            QTest::keyClick(list, Qt::Key_Return);
        else
            QTest::mouseClick(finder.showButton, Qt::LeftButton);
    }

    // The main window: switches and fields that list it, the row selected,
    // in view and drawn.
    QCOMPARE(widgets->halfSelector->isChecked(), chosen.options.halfOffsets);
    QCOMPARE(widgets->studlessSelector->isChecked(), chosen.options.studless);
    QCOMPARE(widgets->toleranceSelector->isChecked(), chosen.options.tolerance);
    QVERIFY(!widgets->multipleSelector->isChecked());
    QTableWidget *table = widgets->itemList;
    QVERIFY(table->rowCount() > 0);
    const QList<QTableWidgetItem *> selected = table->selectedItems();
    QCOMPARE(selected.size(), 4);
    const int mainRow = selected.first()->row();
    QCOMPARE(table->currentRow(), mainRow);
    QCOMPARE(table->item(mainRow, 0)->text(), Trigonix::shownNumber(double(chosen.row.length)));
    QCOMPARE(table->item(mainRow, 1)->text(), Trigonix::shownNumber(double(chosen.row.height)));
    QCOMPARE(table->item(mainRow, 2)->text(), Trigonix::shownNumber(double(chosen.row.hypotenuse)));
    QCOMPARE(table->item(mainRow, 3)->data(Qt::DisplayRole).toDouble(),
        Trigonix::shownDegrees(chosen.row.angle));
    QVERIFY(table->viewport()->rect().contains(table->visualItemRect(table->item(mainRow, 0))));
    QVERIFY(widgets->scene() && !widgets->scene()->items().isEmpty());
    // Drawn as it will stand: a turned candidate turned a quarter, and the
    // drawing's title says so with both angles.
    const Trigonix::ShownRow shown = Trigonix::shownCandidate(chosen);
    QCOMPARE(shown.turned, chosen.turned);
    const std::vector<Trigonix::Shape> shapes = Trigonix::triangleShapes(shown.triangle());
    QCOMPARE(widgets->scene()->items().size(), int(shapes.size()));
    QCOMPARE(widgets->scene()->sceneRect(), Trigonix::shapesBoundingRect(shapes));
    // The whole title, where the box is too narrow for it, in its tooltip.
    auto *box = windowChild<QGroupBox>(*window, "rightBox");
    const QString title = box->toolTip().isEmpty() ? box->title() : box->toolTip();
    // In the numbers of the user's language, as the finder lists them.
    const QString angle = Trigonix::localText(shown.angle) + "\u00b0";
    const QString turnedAngle = Trigonix::localText(shown.turnedAngle) + "\u00b0";
    if (chosen.turned) {
        QVERIFY2(box->title().contains(turnedAngle), qPrintable(box->title()));
        QVERIFY2(title.contains("turned a quarter") && title.contains(angle)
                && title.contains(turnedAngle),
            qPrintable(title));
        // The parts list's title says it too. The File menu, about to show,
        // enables its entries as a click on it would.
        QVERIFY(QMetaObject::invokeMethod(
            windowChild<QMenu>(*window, "menuFile"), "aboutToShow", Qt::DirectConnection));
        auto *partsAction = windowChild<QAction>(*window, "actionParts_List");
        QVERIFY(partsAction->isEnabled());
        partsAction->trigger();
        auto *partsWindow = window->findChild<QWidget *>("partsList");
        QVERIFY(partsWindow);
        const QString heading = windowChild<QLabel>(*partsWindow, "partsHeading")->text();
        QVERIFY2(
            heading.contains("turned a quarter, standing at " + turnedAngle), qPrintable(heading));
    } else {
        QVERIFY2(
            title.startsWith("Drawing: " + angle + ", length " + Trigonix::localText(shown.length)),
            qPrintable(title));
        QVERIFY(box->title().contains(angle));
    }
    QVERIFY(widgets->saveButton->isEnabled());
    QVERIFY(widgets->toleranceError->text().endsWith("um"));
    QVERIFY(dialog->isVisible());

    // Another row stands upright; back on the candidate's row, it too, as
    // a row of the list like any other.
    if (chosen.turned && table->rowCount() > 1) {
        table->selectRow(mainRow == 0 ? 1 : 0);
        table->selectRow(mainRow);
        QVERIFY(!box->title().contains("standing"));
        QVERIFY(!box->toolTip().contains("standing"));
        QCOMPARE(widgets->scene()->sceneRect(),
            Trigonix::shapesBoundingRect(Trigonix::triangleShapes(
                Trigonix::shownRow(chosen.row, chosen.options.studless).triangle())));
    }
}

void FindAngleTest::updatesAsTheAngleIsTyped()
{
    QDialog *dialog = openFinder();
    QVERIFY(dialog);
    const FinderWidgets finder(*dialog);
    QCOMPARE(finder.candidateList->rowCount(), 0);
    QVERIFY(finder.rangeNote->text().contains("angle"));

    // "7" then "75": each key gives the front for what the field holds.
    Trigonix::AngleQuery query;
    QTest::keyClick(finder.targetField, Qt::Key_7);
    query.targetDegrees = 7;
    QCOMPARE(finder.candidateList->rowCount(), int(Trigonix::findAngle(query).size()));
    QVERIFY(finder.rangeNote->text().contains("60 holes"));
    QVERIFY(finder.rangeNote->text().contains("40 bricks"));
    QTest::keyClick(finder.targetField, Qt::Key_5);
    query.targetDegrees = 75;
    const auto front75 = Trigonix::findAngle(query);
    QCOMPARE(finder.candidateList->rowCount(), int(front75.size()));
    QCOMPARE(finder.candidateList->item(0, 0)->text(),
        Trigonix::shownNumber(front75.front().angleDegrees));

    // Raising the length limits the range no more to the default.
    QTest::keyClicks(finder.lengthField, "500");
    QVERIFY(finder.rangeNote->text().contains("500 holes"));

    // 750 degrees: nothing, and a word why.
    QTest::keyClick(finder.targetField, Qt::Key_0);
    QCOMPARE(finder.candidateList->rowCount(), 0);
    QVERIFY(finder.rangeNote->text().contains("90"));
    QVERIFY(!finder.showButton->isEnabled());
}

// "3 up in 4 along" lists the front of its angle, named with it; a slope
// that is none says why.
void FindAngleTest::readsSlopes()
{
    QDialog *dialog = openFinder();
    QVERIFY(dialog);
    const FinderWidgets finder(*dialog);
    QTest::keyClicks(finder.targetField, "3:4");
    Trigonix::AngleQuery query;
    query.targetDegrees = std::asin(0.6) * 180 / M_PI;
    const auto front = Trigonix::findAngle(query);
    QVERIFY(finder.candidateList->rowCount() > 0);
    QCOMPARE(finder.candidateList->item(0, 0)->text(),
        Trigonix::shownNumber(front.front().angleDegrees));
    QVERIFY2(finder.rangeNote->text().startsWith("3:4 = 36.8699 degrees. "),
        qPrintable(finder.rangeNote->text()));

    QTest::keyClicks(finder.targetField, ":5");
    QCOMPARE(finder.candidateList->rowCount(), 0);
    QCOMPARE(finder.rangeNote->text(),
        QString("Expected a slope RISE:RUN of two numbers above 0, not \"3:4:5\""));
}

// The finder is modeless: the main window calculates and selects while it
// is open, and a second Ctrl+F brings back the same one.
void FindAngleTest::staysUsableBesideTheMainWindow()
{
    QDialog *dialog = openFinder();
    QVERIFY(dialog);
    QVERIFY(!dialog->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    const FinderWidgets finder(*dialog);
    QTest::keyClicks(finder.targetField, "53");

    widgets->calculate();
    QCOMPARE(widgets->itemList->rowCount(), 3);
    QTest::mouseClick(
        widgets->itemList->viewport(), Qt::LeftButton, {}, rowCentre(widgets->itemList, 0));
    QCOMPARE(widgets->itemList->currentRow(), 0);
    QVERIFY(dialog->isVisible());

    QCOMPARE(openFinder(), dialog);
    QCOMPARE(finder.targetField->text(), QStringLiteral("53"));
    doubleClickRow(finder.candidateList, 0);
    const QList<QTableWidgetItem *> selected = widgets->itemList->selectedItems();
    QCOMPARE(selected.size(), 4);
    QCOMPARE(selected.first()->text(), finder.candidateList->item(0, 2)->text());
    QVERIFY(selected.first()->text() != QStringLiteral("8")); // not the row clicked before
}

void FindAngleTest::closestComesFirst_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("half");
    QTest::newRow("22.5, whole holes") << "22.5" << false;
    QTest::newRow("22.5, half offsets") << "22.5" << true;
    QTest::newRow("30, half offsets") << "30" << true;
    QTest::newRow("71") << "71" << false;
}

void FindAngleTest::toleranceInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("tolerance");
    QTest::addColumn<bool>("taken"); // else refused, with the field's words
    QTest::newRow("German comma") << "de_DE"
                                  << "0,5" << true;
    QTest::newRow("German, point") << "de_DE"
                                   << "0.5" << true;
    QTest::newRow("point") << "C"
                           << "0.5" << true;
    QTest::newRow("comma where the point is the separator") << "C"
                                                            << "0,5" << false;
    QTest::newRow("German, letters") << "de_DE"
                                     << "abc" << false;
    QTest::newRow("German, zero") << "de_DE"
                                  << "0,0" << false;
}

// 30 degrees with a tolerance of half a percent, typed as the user's
// language writes it: the candidates of 0.5 % exactly, five of them, or a
// refusal that says what the field takes, never the list without the
// tolerance.
void FindAngleTest::toleranceInTheUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, tolerance);
    QFETCH(bool, taken);
    const LocaleGuard language(locale);
    QDialog *dialog = openFinder();
    QVERIFY(dialog);
    const FinderWidgets finder(*dialog);
    QTest::keyClicks(finder.targetField, "30");
    clickBox(finder.toleranceSelector);
    QTest::keyClicks(finder.toleranceField, tolerance);
    QTableWidget *list = finder.candidateList;
    if (!taken) {
        QCOMPARE(list->rowCount(), 0);
        QCOMPARE(finder.rangeNote->text(),
            "Tolerance \"" + tolerance
                + "\" is not a percentage: enter a number above 0 with a decimal point, such as "
                  "2.5, or turn it off");
        return;
    }

    Trigonix::AngleQuery query;
    query.targetDegrees = 30;
    query.tolerance = true;
    query.tolerancePercent = 0.5;
    std::vector<Trigonix::AngleCandidate> expected;
    for (const Trigonix::AngleCandidate &found : Trigonix::findAngle(query)) {
        if (std::none_of(expected.begin(), expected.end(),
                [&](const auto &listed) { return Trigonix::sameGeometry(listed, found); }))
            expected.push_back(found);
    }
    // With them 33 x 46.67 x 65, which fits 60 holes by 40 bricks turned.
    QCOMPARE(int(expected.size()), 6);
    QCOMPARE(list->rowCount(), 6);
    for (int row = 0; row < list->rowCount(); ++row) {
        QCOMPARE(list->item(row, 0)->text(),
            Trigonix::localNumber(expected[std::size_t(row)].angleDegrees));
    }
    QVERIFY(finder.rangeNote->text().startsWith("6 candidates"));
}

// The row selected first is the one closest to the angle asked for.
void FindAngleTest::closestComesFirst()
{
    QFETCH(QString, target);
    QFETCH(bool, half);
    QDialog *dialog = openFinder();
    QVERIFY(dialog);
    const FinderWidgets finder(*dialog);
    if (half)
        clickBox(finder.halfSelector);
    QTest::keyClicks(finder.targetField, target);
    QTableWidget *list = finder.candidateList;
    QVERIFY(list->rowCount() > 1);
    auto error = [list](int row) { return std::abs(list->item(row, 1)->text().toDouble()); };
    QVERIFY(list->currentRow() >= 0);
    for (int row = 0; row < list->rowCount(); ++row)
        QVERIFY2(error(list->currentRow()) <= error(row), qPrintable(list->item(row, 1)->text()));
    QVERIFY(finder.showButton->isEnabled());
}

// Return in a field updates the list; only choosing a candidate changes
// the main window.
void FindAngleTest::returnUpdatesTheList()
{
    QDialog *dialog = openFinder();
    QVERIFY(dialog);
    const FinderWidgets finder(*dialog);
    widgets->calculate();
    const int mainRows = widgets->itemList->rowCount();
    QTest::keyClicks(finder.targetField, "45");
    QTest::keyClick(finder.targetField, Qt::Key_Return);
    QVERIFY(finder.candidateList->rowCount() > 0);
    QVERIFY(dialog->isVisible());
    QCOMPARE(widgets->itemList->rowCount(), mainRows);
    QVERIFY(widgets->itemList->selectedItems().isEmpty());
    QTest::keyClicks(finder.lengthField, "20");
    QTest::keyClick(finder.lengthField, Qt::Key_Enter);
    QCOMPARE(widgets->itemList->rowCount(), mainRows);
    QVERIFY(finder.rangeNote->text().contains("20 holes"));
}

// A stack of 1 2/3 bricks and an upright beam of 2 holes stand alike: one
// row, with both kinds.
void FindAngleTest::sameTriangleListedOnce()
{
    QDialog *dialog = openFinder();
    QVERIFY(dialog);
    const FinderWidgets finder(*dialog);
    clickBox(finder.halfSelector);
    clickBox(finder.studlessSelector);
    QTest::keyClicks(finder.targetField, "30");
    QTableWidget *list = finder.candidateList;
    QSet<QString> shapes;
    bool bothKinds = false;
    for (int row = 0; row < list->rowCount(); ++row) {
        // The height in LDU, whichever unit the row gives it in.
        const QStringList height = list->item(row, 3)->text().simplified().split(' ');
        const double ldu = height.value(0).toDouble() * (height.value(1) == "holes" ? 20 : 24);
        const QString shape = list->item(row, 2)->text() + '/' + QString::number(ldu, 'f', 1) + '/'
            + list->item(row, 5)->text().simplified();
        QVERIFY2(!shapes.contains(shape), qPrintable(shape));
        shapes.insert(shape);
        // One way to build it a line.
        bothKinds = bothKinds || list->item(row, 6)->text().contains('\n');
    }
    QVERIFY(bothKinds);
    QCOMPARE(list->horizontalHeaderItem(1)->text().simplified(), QString::fromUtf8("Error (°)"));
    QCOMPARE(list->horizontalHeaderItem(5)->text(), QStringLiteral("Turned"));
}

void FindAngleTest::explainsItself()
{
    QDialog *dialog = openFinder();
    QVERIFY(dialog);
    QStringList missing;
    for (QWidget *control : dialog->findChildren<QWidget *>()) {
        const bool input = qobject_cast<QLineEdit *>(control) || qobject_cast<QCheckBox *>(control)
            || qobject_cast<QTableWidget *>(control)
            || control->objectName() == QLatin1String("showButton");
        if (input && control->toolTip().isEmpty())
            missing << control->objectName();
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
}

// Beside the main window or over its drawing, and on the screen.
void FindAngleTest::opensBesideTheDrawing()
{
    QDialog *dialog = openFinder();
    QVERIFY(dialog);
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY2(screen.contains(dialog->frameGeometry()),
        qPrintable(QStringLiteral("%1,%2 %3x%4")
                       .arg(dialog->frameGeometry().x())
                       .arg(dialog->frameGeometry().y())
                       .arg(dialog->frameGeometry().width())
                       .arg(dialog->frameGeometry().height())));
    // Beside the window, else over the drawing: off the table it follows
    // where the screen leaves room right of it.
    auto *tableBox = windowChild<QWidget>(*window, "leftBox");
    const QRect table(tableBox->mapToGlobal(QPoint(0, 0)), tableBox->size());
    if (screen.right() - table.right() >= dialog->frameGeometry().width())
        QVERIFY(!dialog->frameGeometry().intersects(table));
}

QTEST_MAIN(FindAngleTest)
#include "tst_findangle.moc"
