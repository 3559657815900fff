// SPDX-License-Identifier: GPL-3.0-or-later
// The window as one workbench: the drawing's title names what is drawn,
// Find Brace chooses and draws the closest, dialogs open beside the table
// they follow, the table has a menu of its own, the status bar's news goes
// with its drawing, and the help explains and finds.

#include "app/trigonix.h"
#include "core/triangles/shownrow.h"
#include "localeguard.h"
#include "windowfixture.h"
#include "windowwidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <cmath>

namespace {

QStringList sceneTexts(const QGraphicsScene *scene)
{
    QStringList texts;
    for (const QGraphicsItem *item : scene->items()) {
        if (const auto *text = qgraphicsitem_cast<const QGraphicsSimpleTextItem *>(item))
            texts << text->text();
    }
    return texts;
}

QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// 8 9 12: cos = (64 + 81 - 144) / (2 * 8 * 9) = 1/144, worked by hand: the
// closest brace to 89.5 degrees with liftarms of up to 15 holes, 0.102 off
// (the bent liftarms and 3 4 5 are 0.5 off).
const double braceDegrees = std::acos(1.0 / 144) * 180 / M_PI;

} // namespace

class WorkbenchTest : public QObject, protected WindowFixture
{
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void titleNamesWhatIsDrawn();
    void longTitleElidedAfterTheAngle();
    void findBraceChoosesTheClosest();
    void findBraceDrawsTheCurrentAgain();
    void dialogsOpenBesideTheTable_data();
    void dialogsOpenBesideTheTable();
    void escapeClosesThePartsListAfterSaving();
    void tableMenu();
    void saveNewsGoesWithItsDrawing();
    void drawingNumbersInTheUsersLanguage();
    void helpExplainsAndFinds();
    void finderColumnsWhole_data();
    void finderColumnsWhole();
    void showKeepsTheBuildersSearch();
    void showWidensAndUndoes();
    void typedToleranceArrivesAsTyped_data();
    void typedToleranceArrivesAsTyped();

private:
    QDialog *openDialog(const char *action, const char *name);
    QDialog *openBraceAt(const QString &angle, int maxLiftarm = 15);
    // Find Angle's closest candidate for 30 degrees with 2 % tolerance, a
    // turned one, shown in the main window.
    bool showTurnedCandidate();
    QString title() const { return windowChild<QGroupBox>(*window, "rightBox")->title(); }
    QString titleTip() const { return windowChild<QGroupBox>(*window, "rightBox")->toolTip(); }
    // All of the title, where the box shows only its start.
    QString wholeTitle() const { return titleTip().isEmpty() ? title() : titleTip(); }
};

QDialog *WorkbenchTest::openDialog(const char *action, const char *name)
{
    auto *entry = windowChild<QAction>(*window, action);
    if (!entry->isEnabled())
        return nullptr;
    entry->trigger();
    auto *dialog = window->findChild<QDialog *>(QLatin1String(name));
    if (dialog && !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    return dialog;
}

QDialog *WorkbenchTest::openBraceAt(const QString &angle, int maxLiftarm)
{
    QDialog *dialog = openDialog("actionFind_Brace", "findBrace");
    if (!dialog)
        return nullptr;
    windowChild<QSpinBox>(*dialog, "maxLiftarmField")->setValue(maxLiftarm);
    auto *field = windowChild<QLineEdit>(*dialog, "targetField");
    field->clear();
    QTest::keyClicks(field, angle);
    return dialog;
}

bool WorkbenchTest::showTurnedCandidate()
{
    QDialog *dialog = openDialog("actionFind_Angle", "findAngle");
    if (!dialog)
        return false;
    QTest::keyClicks(windowChild<QLineEdit>(*dialog, "targetField"), QStringLiteral("30"));
    windowChild<QCheckBox>(*dialog, "toleranceSelector")->setChecked(true);
    QTest::keyClicks(windowChild<QLineEdit>(*dialog, "toleranceField"), QStringLiteral("2"));
    QTest::mouseClick(windowChild<QPushButton>(*dialog, "showButton"), Qt::LeftButton);
    return true;
}

// Each kind of pick titles the drawing after itself, whatever was drawn
// before: the brace chosen after a turned triangle is titled a brace.
void WorkbenchTest::titleNamesWhatIsDrawn()
{
    window->resize(2600, window->height()); // room for every whole title
    QCOMPARE(title(), QStringLiteral("Drawing"));
    widgets->calculate();
    QCOMPARE(widgets->itemList->rowCount(), 3);
    widgets->itemList->selectRow(1);
    QCOMPARE(title(),
        QStringLiteral("Drawing: 53.1301\u00b0, length 3 holes, height 3.33333 bricks, "
                       "hypotenuse 5 holes"));
    QVERIFY(titleTip().isEmpty());

    // 30 degrees with 2 %: 3 by 4 1/3 bricks turned, its row 60.02 degrees,
    // standing at 29.98.
    QVERIFY(showTurnedCandidate());
    const QString turned = title();
    // Its row 3 x 4.33333 x 6.00333: atan(104 / 60), 60.0184 degrees, by hand.
    QVERIFY2(turned.startsWith(QStringLiteral("Drawing: standing at 29.9816\u00b0")),
        qPrintable(turned));
    QVERIFY2(turned.contains(QStringLiteral("triangle of 60.0184\u00b0 (3 x 4.33333 x 6.00333)")),
        qPrintable(turned));
    QVERIFY(turned.endsWith(QStringLiteral("turned a quarter")));

    QVERIFY(openBraceAt(QStringLiteral("89.5")));
    QCOMPARE(title(),
        QStringLiteral("Drawing: %1\u00b0, brace p 8, q 9, c 12, inside")
            .arg(Trigonix::shownNumber(braceDegrees)));
    QVERIFY(title().contains(QStringLiteral("89.6021")));

    // 150: the closest is 7 8 4 through (the 30 degrees beside it).
    QVERIFY(openBraceAt(QStringLiteral("150")));
    QVERIFY2(title().startsWith(QStringLiteral("Drawing: 150.00")), qPrintable(title()));
    QVERIFY2(title().endsWith(QStringLiteral("brace p 7, q 8, c 4, through")), qPrintable(title()));

    // With liftarms of up to 4 holes 53.13 is the 4 x 4 bent liftarm, through.
    QVERIFY(openBraceAt(QStringLiteral("53.13"), 4));
    QCOMPARE(title(), QStringLiteral("Drawing: 53.1301\u00b0, bent liftarm 32348, through"));

    // A row again; then nothing drawn.
    QTableWidget *table = widgets->itemList;
    table->selectRow(0);
    QCOMPARE(title(),
        QStringLiteral("Drawing: %1\u00b0, length %2 holes, height %3 bricks, hypotenuse %4 holes")
            .arg(QString::number(table->item(0, 3)->data(Qt::DisplayRole).toDouble(), 'g', 6),
                table->item(0, 0)->text(), table->item(0, 1)->text(), table->item(0, 2)->text()));
    widgets->studlessSelector->setChecked(true);
    QCOMPARE(title(), QStringLiteral("Drawing"));
}

// Where the box is narrower than the title, the title ends in an ellipsis
// after its angle, and the tooltip holds all of it.
void WorkbenchTest::longTitleElidedAfterTheAngle()
{
    QVERIFY(showTurnedCandidate());
    window->resize(2600, window->height());
    QTRY_VERIFY(title().endsWith(QStringLiteral("turned a quarter")));
    const QString whole = title();
    QVERIFY(titleTip().isEmpty());

    auto *box = windowChild<QGroupBox>(*window, "rightBox");
    const int wholeWidth = box->fontMetrics().horizontalAdvance(whole);
    box->setMinimumSize(0, 0); // narrower than any window makes it
    for (const int width : { wholeWidth * 4 / 5, wholeWidth / 2 }) {
        box->resize(width, box->height());
        const QString shown = title();
        QVERIFY2(shown.size() < whole.size(), qPrintable(shown));
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY2(shown.startsWith(QStringLiteral("Drawing: standing at 29.9816\u00b0")),
            qPrintable(shown));
        QCOMPARE(titleTip(), whole);
        QVERIFY(box->fontMetrics().horizontalAdvance(shown) < width);
    }
    // Narrower than the words before the angle: the angle alone.
    box->resize(120, box->height());
    QCOMPARE(title(), QStringLiteral("29.9816\u00b0\u2026"));
    QCOMPARE(titleTip(), whole);
    // The window as it opened on this screen: whole, or cut after the angle.
    window->resize(window->minimumSize());
    QTRY_VERIFY(title() == whole || titleTip() == whole);
    QVERIFY2(title().contains(QStringLiteral("29.9816\u00b0")), qPrintable(title()));
}

// Typing the angle chooses and draws the closest; Return in the field too.
void WorkbenchTest::findBraceChoosesTheClosest()
{
    QDialog *dialog = openBraceAt(QStringLiteral("89.5"));
    QVERIFY(dialog);
    auto *list = windowChild<QTableWidget>(*dialog, "candidateList");
    const int row = list->currentRow();
    QVERIFY(row >= 0);
    QCOMPARE(list->item(row, 0)->text(), QStringLiteral("8"));
    QCOMPARE(list->item(row, 1)->text(), QStringLiteral("9"));
    QCOMPARE(list->item(row, 2)->text(), QStringLiteral("12"));
    QVERIFY(list->selectionModel()->isRowSelected(row, QModelIndex()));
    // No other listed brace is closer.
    for (int other = 0; other < list->rowCount(); ++other) {
        const QString error = list->item(other, 4)->text().remove(QChar(0x00b0));
        QVERIFY(std::fabs(error.toDouble()) >= std::fabs(braceDegrees - 89.5) - 1e-4);
    }
    QVERIFY(sceneTexts(widgets->scene()).contains(QStringLiteral("C: c = 12")));
    QVERIFY(list->viewport()->rect().intersects(list->visualItemRect(list->item(row, 0))));

    // Another angle, another closest: 90 is the square bent liftarm 32140,
    // exact and smallest, above the braces.
    auto *field = windowChild<QLineEdit>(*dialog, "targetField");
    field->setText(QStringLiteral("90"));
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(list->item(0, 6)->text().contains(QStringLiteral("32140")));
    QVERIFY(wholeTitle().contains(QStringLiteral("bent liftarm 32140")));
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(wholeTitle().contains(QStringLiteral("bent liftarm 32140")));
}

// The highlighted brace is drawn again, by Return in the list or a click on
// it, after a triangle of the table took the drawing in between.
void WorkbenchTest::findBraceDrawsTheCurrentAgain()
{
    widgets->calculate();
    QDialog *dialog = openBraceAt(QStringLiteral("89.5"));
    QVERIFY(dialog);
    auto *list = windowChild<QTableWidget>(*dialog, "candidateList");
    const QString brace = QStringLiteral("brace p 8, q 9, c 12");
    QVERIFY(wholeTitle().contains(brace));
    QSignalSpy chosen(dialog, SIGNAL(braceChosen(Trigonix::Brace::BraceCandidate)));

    widgets->itemList->selectRow(1);
    QVERIFY(!wholeTitle().contains(brace));
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY2(wholeTitle().contains(brace), qPrintable(wholeTitle()));
    QCOMPARE(widgets->itemList->currentRow(), -1);

    widgets->itemList->selectRow(1);
    QVERIFY(!wholeTitle().contains(brace));
    const QPoint centre = list->visualItemRect(list->item(list->currentRow(), 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QVERIFY2(wholeTitle().contains(brace), qPrintable(wholeTitle()));

    // A click on another brace draws that one once.
    const int other = list->currentRow() - 1;
    chosen.clear();
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(other, 0)).center());
    QCOMPARE(chosen.count(), 1);
    QVERIFY(wholeTitle().contains(QStringLiteral("brace p %1,").arg(list->item(other, 0)->text())));
}

void WorkbenchTest::dialogsOpenBesideTheTable_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name");
    QTest::newRow("parts list") << "actionParts_List"
                                << "partsList";
    QTest::newRow("Find Angle") << "actionFind_Angle"
                                << "findAngle";
    QTest::newRow("Find Brace") << "actionFind_Brace"
                                << "findBrace";
}

// On the screen, and off the table wherever the screen leaves room right of
// it: beside the window, else over the drawing.
void WorkbenchTest::dialogsOpenBesideTheTable()
{
    QFETCH(QString, action);
    QFETCH(QString, name);
    widgets->calculate();
    widgets->itemList->selectRow(1);
    QDialog *dialog = openDialog(qPrintable(action), qPrintable(name));
    QVERIFY(dialog);
    const QRect screen = window->screen()->availableGeometry();
    const QRect placed = dialog->frameGeometry();
    QVERIFY2(screen.contains(placed), qPrintable(rectText(placed) + " on " + rectText(screen)));
    const QRect table = globalRect(windowChild<QGroupBox>(*window, "leftBox"));
    const int room = screen.right() - table.right();
    if (room >= dialog->minimumSizeHint().width() + (placed.width() - dialog->width()))
        QVERIFY2(!placed.intersects(table),
            qPrintable(rectText(placed) + " over the table " + rectText(table)));
    // Not at the window's corner, over the controls.
    const QRect controls = globalRect(windowChild<QGroupBox>(*window, "groupBox"));
    if (room >= dialog->minimumSizeHint().width())
        QVERIFY(!placed.intersects(controls));
}

// The file dialog belongs to the main window; once it is gone, Escape is
// the parts list's again.
void WorkbenchTest::escapeClosesThePartsListAfterSaving()
{
    window->chooseSaveFileName = [this](
                                     const QString &, const QString &suggested, const QString &) {
        QDialog asking(window.get());
        asking.setObjectName(QStringLiteral("asking"));
        QTimer::singleShot(50, &asking, &QDialog::accept);
        asking.exec();
        return workDir->filePath(suggested);
    };
    widgets->calculate();
    widgets->itemList->selectRow(1);
    QDialog *parts = openDialog("actionParts_List", "partsList");
    QVERIFY(parts);
    parts->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(parts));
    QTest::mouseClick(windowChild<QPushButton>(*parts, "saveCsvButton"), Qt::LeftButton);
    QVERIFY(QFile::exists(workDir->filePath(QStringLiteral("3_3.33333_5_parts.csv"))));
    QTRY_COMPARE(QApplication::activeWindow(), parts);
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : parts, Qt::Key_Escape);
    QTRY_VERIFY(!parts || !parts->isVisible());
    QVERIFY(window->isVisible());
}

// A right-click on a row: copy it, look its angle up in either finder, list
// its parts.
void WorkbenchTest::tableMenu()
{
    widgets->calculate();
    QTableWidget *table = widgets->itemList;
    auto *menu = windowChild<QMenu>(*window, "tableMenu");
    auto rightClick = [&](int row) {
        emit table->customContextMenuRequested(table->visualItemRect(table->item(row, 0)).center());
        QTRY_VERIFY(menu->isVisible());
    };
    rightClick(1);
    QCOMPARE(table->currentRow(), 1);
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text();
    QCOMPARE(texts,
        QStringList({ "&Copy Row", "Find &Angle at This Angle...", "Find &Brace at This Angle...",
            "&Parts List..." }));
    for (QAction *action : menu->actions())
        QVERIFY(action->isEnabled());

    windowChild<QAction>(*window, "actionCopy")->trigger();
    menu->close();
    QVERIFY(QGuiApplication::clipboard()->text().endsWith("3\t3.33333\t5\t53.1301\n"));

    rightClick(1);
    windowChild<QAction>(*window, "actionFind_Angle_At_Row")->trigger();
    menu->close();
    auto *angleFinder = window->findChild<QDialog *>(QStringLiteral("findAngle"));
    QVERIFY(angleFinder && angleFinder->isVisible());
    QCOMPARE(
        windowChild<QLineEdit>(*angleFinder, "targetField")->text(), QStringLiteral("53.1301"));
    QVERIFY(windowChild<QTableWidget>(*angleFinder, "candidateList")->rowCount() > 0);

    rightClick(0);
    windowChild<QAction>(*window, "actionRow_Parts_List")->trigger();
    menu->close();
    auto *heading = window->findChild<QLabel *>(QStringLiteral("partsHeading"));
    QVERIFY(heading && heading->isVisible());
    QVERIFY2(heading->text().startsWith(QStringLiteral("Length 8, height 5, hypotenuse 10")),
        qPrintable(heading->text()));

    rightClick(0);
    windowChild<QAction>(*window, "actionFind_Brace_At_Row")->trigger();
    menu->close();
    auto *braceFinder = window->findChild<QDialog *>(QStringLiteral("findBrace"));
    QVERIFY(braceFinder && braceFinder->isVisible());
    QCOMPARE(
        windowChild<QLineEdit>(*braceFinder, "targetField")->text(), QStringLiteral("36.8699"));
    // Its closest brace drawn: 3 4 5 inside at the row's angle, exactly.
    QVERIFY2(wholeTitle().startsWith(QStringLiteral("Drawing: 36.8699\u00b0, brace p 4, q 5, c 3")),
        qPrintable(wholeTitle()));

    // Under no row, the row's entries are off.
    table->setCurrentItem(nullptr);
    table->clearSelection();
    emit table->customContextMenuRequested(QPoint(5, table->viewport()->height() - 2));
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(!windowChild<QAction>(*window, "actionRow_Parts_List")->isEnabled());
    menu->close();
}

// "Saved brace_8_9_12.pdf" is about the brace; once a triangle is chosen the
// status bar says the list's count again.
void WorkbenchTest::saveNewsGoesWithItsDrawing()
{
    window->chooseSaveFileName = [this](const QString &, const QString &suggested,
                                     const QString &) { return workDir->filePath(suggested); };
    widgets->calculate();
    QCOMPARE(widgets->statusText(), QStringLiteral("3 triangles"));
    QVERIFY(openBraceAt(QStringLiteral("89.5")));
    windowChild<QAction>(*window, "actionBuild_Sheet")->trigger();
    QCOMPARE(widgets->statusText(), QStringLiteral("Saved brace_8_9_12.pdf"));
    widgets->itemList->selectRow(1);
    QCOMPARE(widgets->statusText(), QStringLiteral("3 triangles"));

    QTest::mouseClick(widgets->saveButton, Qt::LeftButton);
    QCOMPARE(widgets->statusText(), QStringLiteral("Saved 3_3.33333_5.png"));
    widgets->itemList->selectRow(2);
    QCOMPARE(widgets->statusText(), QStringLiteral("3 triangles"));
    // Other news stays: a copy is about the row, not the drawing.
    windowChild<QAction>(*window, "actionCopy")->trigger();
    const QString copied = widgets->statusText();
    QVERIFY(copied.startsWith(QStringLiteral("Copied")));
}

// The title, the brace's labels and the parts list's heading take the
// language's decimal separator, as the finders do.
void WorkbenchTest::drawingNumbersInTheUsersLanguage()
{
    const LocaleGuard language(QStringLiteral("de_DE"));
    window->chooseSaveFileName = [this](const QString &, const QString &suggested,
                                     const QString &) { return workDir->filePath(suggested); };
    window->resize(2600, window->height());
    widgets->calculate();
    widgets->itemList->selectRow(1);
    QCOMPARE(title(),
        QStringLiteral("Drawing: 53,1301\u00b0, length 3 holes, height 3,33333 bricks, "
                       "hypotenuse 5 holes"));
    QDialog *parts = openDialog("actionParts_List", "partsList");
    QVERIFY(parts);
    QVERIFY(windowChild<QLabel>(*parts, "partsHeading")
                ->text()
                .startsWith(QStringLiteral("Length 3, height 3,33333, hypotenuse 5")));

    QVERIFY(openBraceAt(QStringLiteral("89,5")));
    QVERIFY(title().contains(QStringLiteral("89,6021\u00b0")));
    const QStringList labels = sceneTexts(widgets->scene());
    QVERIFY2(labels.contains(QStringLiteral("89,6021\u00b0")), qPrintable(labels.join('|')));
    QVERIFY(!labels.join('|').contains(QStringLiteral("89.6")));
    QVERIFY(
        windowChild<QLabel>(*parts, "partsHeading")->text().contains(QStringLiteral("89,6021")));
}

// The help says what the finders' columns and the build sheets mean, and its
// find field selects each place a word stands in turn.
void WorkbenchTest::helpExplainsAndFinds()
{
    widgets->actionHelp->trigger();
    auto *help = window->findChild<QDialog *>(QStringLiteral("help"));
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    auto *text = windowChild<QPlainTextEdit>(*help, "helpText");
    const QString manual = text->toPlainText();
    for (const char *words : { "The Build column says", "\"Turned: a quarter\" means",
             "Reading a build sheet", "three layers", "right-click on a row" })
        QVERIFY2(manual.contains(QLatin1String(words)), words);

    auto *find = windowChild<QLineEdit>(*help, "findField");
    QTest::keyClicks(find, QStringLiteral("build sheet"));
    const QTextCursor first = text->textCursor();
    QCOMPARE(first.selectedText().toLower(), QStringLiteral("build sheet"));
    QCOMPARE(first.selectionStart(), int(manual.indexOf("build sheet", 0, Qt::CaseInsensitive)));
    QTest::keyClick(find, Qt::Key_Return);
    const QTextCursor second = text->textCursor();
    QCOMPARE(second.selectionStart(),
        int(manual.indexOf("build sheet", first.selectionEnd(), Qt::CaseInsensitive)));
    QVERIFY(help->isVisible()); // Return found; it did not close the help
    // Past the last place, from the top again.
    const int last = int(manual.lastIndexOf("build sheet", -1, Qt::CaseInsensitive));
    for (int i = 0; i < 50 && text->textCursor().selectionStart() != last; ++i)
        QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(text->textCursor().selectionStart(), last);
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(text->textCursor().selectionStart(), first.selectionStart());

    find->clear();
    QTest::keyClicks(find, QStringLiteral("zqxw"));
    QCOMPARE(windowChild<QLabel>(*help, "findNote")->text(), QStringLiteral("Not found"));
}

void WorkbenchTest::finderColumnsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("finder");
    for (const char *language : { "en", "de", "fr" }) {
        for (const char *finder : { "findAngle", "findBrace" })
            QTest::addRow("%s, %s", finder, language) << language << finder;
    }
}

// At the size it opens with beside the table, every column of a finder
// shows whole, its title and each line of its cells, with the chosen one in
// a sentence under the list; Build and Turned explain themselves.
void WorkbenchTest::finderColumnsWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, finder);
    QTranslator translator;
    if (language != QLatin1String("en")) {
        QVERIFY(translator.load(QStringLiteral(":/i18n/trigonix_") + language));
        QCoreApplication::installTranslator(&translator);
    }
    const LocaleGuard locale(language == QLatin1String("en") ? QStringLiteral("C") : language);
    closeWindow(); // opened again in the language
    openWindow();
    const bool angle = finder == QLatin1String("findAngle");
    QDialog *dialog = angle ? openDialog("actionFind_Angle", "findAngle")
                            : openDialog("actionFind_Brace", "findBrace");
    QVERIFY(dialog);
    if (angle) // both kinds of height, turned ones, several ways to build
        windowChild<QCheckBox>(*dialog, "halfSelector")->setChecked(true);
    QTest::keyClicks(windowChild<QLineEdit>(*dialog, "targetField"),
        angle ? QStringLiteral("30") : QStringLiteral("53"));
    auto *list = windowChild<QTableWidget>(*dialog, "candidateList");
    QVERIFY(list->rowCount() > 3);
    const QString details = windowChild<QLabel>(*dialog, "details")->text();
    QVERIFY2(details.contains(list->item(list->currentRow(), angle ? 0 : 3)->text()),
        qPrintable(details));
    if (angle) {
        QVERIFY(!list->horizontalHeaderItem(5)->toolTip().isEmpty());
        QVERIFY(!list->horizontalHeaderItem(6)->toolTip().isEmpty());
    }

    const QRect screen = window->screen()->availableGeometry();
    if (screen.width() < 1024 || screen.height() < 600) {
        QCoreApplication::removeTranslator(&translator);
        QSKIP("a screen smaller than 1024 x 600 leaves a finder no room beside the table");
    }
    QHeaderView *header = list->horizontalHeader();
    const QFontMetrics cellMetrics(list->font());
    const QFontMetrics titleMetrics(header->font());
    QStringList cut;
    for (int column = 0; column < list->columnCount(); ++column) {
        const int right = header->sectionViewportPosition(column) + header->sectionSize(column);
        if (header->sectionViewportPosition(column) < 0 || right > list->viewport()->width())
            cut << QStringLiteral("column %1 out of view by %2 px")
                       .arg(column)
                       .arg(right - list->viewport()->width());
        auto fits = [&](const QString &text, const QFontMetrics &metrics, const QString &where) {
            for (const QString &line : text.split('\n')) {
                if (metrics.horizontalAdvance(line) + 6 > header->sectionSize(column))
                    cut << where + QStringLiteral(": ") + line;
            }
        };
        fits(list->horizontalHeaderItem(column)->text(), titleMetrics, QStringLiteral("title"));
        for (int row = 0; row < list->rowCount(); ++row) {
            fits(list->item(row, column)->text(), cellMetrics, QStringLiteral("cell"));
            const int lines = int(list->item(row, column)->text().count('\n')) + 1;
            if (lines * cellMetrics.lineSpacing() > list->rowHeight(row))
                cut << QStringLiteral("row %1 too low").arg(row);
            // A brace's liftarms one a line, a bent liftarm and the pins in
            // as few: no cell of a tall row.
            if (!angle && lines > 3)
                cut << QStringLiteral("row %1 column %2 of %3 lines")
                           .arg(row)
                           .arg(column)
                           .arg(lines);
        }
    }
    QStringList widths;
    for (int column = 0; column < list->columnCount(); ++column)
        widths << QString::number(header->sectionSize(column));
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(cut.isEmpty(),
        qPrintable(QStringLiteral("%1 px wide, list %2 px, columns %3: ")
                       .arg(dialog->width())
                       .arg(list->viewport()->width())
                       .arg(widths.join(QLatin1Char('+')))
            + cut.join(", ")));
}

// A candidate already in the builder's own list is chosen there: the fields,
// the switches and the list stay.
void WorkbenchTest::showKeepsTheBuildersSearch()
{
    widgets->lengthField->setText(QStringLiteral("20"));
    widgets->heightField->setText(QStringLiteral("10"));
    widgets->halfSelector->setChecked(true);
    widgets->multipleSelector->setChecked(true);
    widgets->calculate();
    const int listed = widgets->itemList->rowCount();
    QVERIFY(listed > 10);

    QDialog *dialog = openDialog("actionFind_Angle", "findAngle");
    QVERIFY(dialog);
    auto *finderLength = windowChild<QLineEdit>(*dialog, "lengthField");
    QTest::keyClicks(finderLength, QStringLiteral("20"));
    QTest::keyClicks(windowChild<QLineEdit>(*dialog, "heightField"), QStringLiteral("10"));
    windowChild<QCheckBox>(*dialog, "halfSelector")->setChecked(true);
    QTest::keyClicks(windowChild<QLineEdit>(*dialog, "targetField"), QStringLiteral("36.87"));
    auto *list = windowChild<QTableWidget>(*dialog, "candidateList");
    // The closest, listed in the main window under its row (turned or not).
    const int chosen = list->currentRow();
    QVERIFY(chosen >= 0);
    const QString length = list->item(chosen, 2)->text();
    const QString hypotenuse = list->item(chosen, 4)->text();
    QTest::mouseClick(windowChild<QPushButton>(*dialog, "showButton"), Qt::LeftButton);

    QCOMPARE(widgets->lengthField->text(), QStringLiteral("20"));
    QCOMPARE(widgets->heightField->text(), QStringLiteral("10"));
    QVERIFY(widgets->halfSelector->isChecked() && widgets->multipleSelector->isChecked());
    QCOMPARE(widgets->itemList->rowCount(), listed);
    const int row = widgets->itemList->currentRow();
    QVERIFY(row >= 0);
    QCOMPARE(widgets->itemList->item(row, 0)->text(), length);
    QCOMPARE(widgets->itemList->item(row, 2)->text(), hypotenuse);
    QVERIFY(!windowChild<QAction>(*window, "actionUndo")->isEnabled());
}

// Where the fields must change they widen the builder's search; the status
// bar says so and Edit > Undo (Ctrl+Z) brings the former fields, list and
// row back.
void WorkbenchTest::showWidensAndUndoes()
{
    widgets->lengthField->setText(QStringLiteral("20"));
    widgets->heightField->setText(QStringLiteral("10"));
    widgets->halfSelector->setChecked(true);
    widgets->multipleSelector->setChecked(true);
    widgets->calculate();
    const int listed = widgets->itemList->rowCount();
    widgets->itemList->selectRow(3);
    const QString formerLength = widgets->itemList->item(3, 0)->text();
    const QString formerHypotenuse = widgets->itemList->item(3, 2)->text();

    // 30 degrees, closest in 60 x 40: 33 x 46.6667 x 65 turned, longer and
    // higher than the builder's 20 x 10.
    QDialog *dialog = openDialog("actionFind_Angle", "findAngle");
    QVERIFY(dialog);
    QTest::keyClicks(windowChild<QLineEdit>(*dialog, "targetField"), QStringLiteral("30"));
    auto *list = windowChild<QTableWidget>(*dialog, "candidateList");
    const QString length = list->item(list->currentRow(), 2)->text();
    QCOMPARE(length, QStringLiteral("33"));
    QTest::mouseClick(windowChild<QPushButton>(*dialog, "showButton"), Qt::LeftButton);

    QTableWidget *table = widgets->itemList;
    QVERIFY(table->currentRow() >= 0);
    QCOMPARE(table->item(table->currentRow(), 0)->text(), length);
    // Widened, not replaced: multiples and half offsets stay on.
    QVERIFY(widgets->multipleSelector->isChecked());
    QVERIFY(widgets->halfSelector->isChecked());
    QVERIFY(widgets->lengthField->text().toInt() >= 33);
    QVERIFY(table->rowCount() > listed);
    QVERIFY2(widgets->statusText().contains(QStringLiteral("Edit > Undo (Ctrl+Z)")),
        qPrintable(widgets->statusText()));
    auto *undo = windowChild<QAction>(*window, "actionUndo");
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->shortcut(), QKeySequence(QKeySequence::Undo));
    QVERIFY(windowChild<QMenu>(*window, "menuEdit")->actions().contains(undo));

    // From the finder, where the click left the focus, as from the window.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(widgets->lengthField->text(), QStringLiteral("20"));
    QCOMPARE(widgets->heightField->text(), QStringLiteral("10"));
    QVERIFY(widgets->halfSelector->isChecked() && widgets->multipleSelector->isChecked());
    QCOMPARE(table->rowCount(), listed);
    QCOMPARE(table->currentRow(), 3);
    QCOMPARE(table->item(3, 0)->text(), formerLength);
    QCOMPARE(table->item(3, 2)->text(), formerHypotenuse);
    QVERIFY(!undo->isEnabled());
}

void WorkbenchTest::typedToleranceArrivesAsTyped_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::newRow("point") << "C"
                           << "0.5";
    QTest::newRow("German comma") << "de_DE"
                                  << "0,5";
}

// The finder's tolerance, not the least one the candidate needs, reaches
// the main window's field (which takes the point).
void WorkbenchTest::typedToleranceArrivesAsTyped()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    const LocaleGuard language(locale);
    QDialog *dialog = openDialog("actionFind_Angle", "findAngle");
    QVERIFY(dialog);
    windowChild<QCheckBox>(*dialog, "toleranceSelector")->setChecked(true);
    QTest::keyClicks(windowChild<QLineEdit>(*dialog, "toleranceField"), typed);
    QTest::keyClicks(windowChild<QLineEdit>(*dialog, "targetField"), QStringLiteral("30"));
    auto *list = windowChild<QTableWidget>(*dialog, "candidateList");
    int needing = -1;
    for (int row = 0; row < list->rowCount() && needing < 0; ++row) {
        if (list->item(row, 6)->text().contains(QStringLiteral("um")))
            needing = row;
    }
    QVERIFY(needing >= 0);
    list->setCurrentCell(needing, 0);
    QTest::mouseClick(windowChild<QPushButton>(*dialog, "showButton"), Qt::LeftButton);
    QVERIFY(widgets->toleranceSelector->isChecked());
    QCOMPARE(widgets->toleranceField->text(), QStringLiteral("0.5"));
    QVERIFY(widgets->itemList->currentRow() >= 0);
    QCOMPARE(widgets->itemList->item(widgets->itemList->currentRow(), 0)->text(),
        Trigonix::shownNumber(list->item(needing, 2)->text().replace(',', '.').toDouble()));
}

QTEST_MAIN(WorkbenchTest)
#include "tst_workbench.moc"
