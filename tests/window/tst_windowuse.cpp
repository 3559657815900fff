// SPDX-License-Identifier: GPL-3.0-or-later
// The window handled as a builder handles it: typing into the fields,
// Return, the menus by mouse and by Alt-letter, Ctrl+C on a row, zooming,
// double-clicks and resizing the window, hovering for tooltips.

#include "app/trigonix.h"
#include "quietmessages.h"
#include "windowfixture.h"
#include "windowwidgets.h"
#include "workingdirectory.h"

#include <QClipboard>
#include <QDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextDocument>
#include <QToolTip>
#include <QWheelEvent>
#include <QtTest>

#include <memory>
#include <optional>

// Drives the real window with synthetic key, mouse and wheel events and checks what a user would
// see: status text, table rows, drawing scale, clipboard and exported files. init() opens and
// activates a window before a test function or data row runs and cleanup() closes it, so no test
// builds on the state another left. Typical tests run a search, pick a row with clickRow(), act,
// then compare. Keys sent through handle() follow focus and shortcuts as in real use, while events
// meant for one particular widget go to it directly. A function ending in _data fills the table
// that its namesake reads with QFETCH.
class WindowUseTest : public QObject, protected WindowFixture
{
    Q_OBJECT

private slots:
    // QtTest calls this once, ahead of the first init(), so the message handler is already in
    // place when the first window is built.
    void initTestCase() { qInstallMessageHandler(dropExpectedMessages); }
    void init();
    void cleanup();

    void typingStartsInMaxLength();
    void returnInAFieldCalculates_data();
    void returnInAFieldCalculates();
    void keypadEnterCalculatesOnce();
    void firstStartSaysWhatToDo();
    void fitsTheScreen();
    void changedOptionsAreNoted_data();
    void changedOptionsAreNoted();
    void zoomKeysStepAsTheWheel_data();
    void zoomKeysStepAsTheWheel();
    void clicksDuringASearchStartNoOther();
    void heightLabelNamesTheUnit();
    void studlessSwitchClearsTheCount();
    void copyPutsTheRowOnTheClipboard_data();
    void copyPutsTheRowOnTheClipboard();
    void copyWithoutARowSaysSo();
    void copyInAFieldCopiesTheField();
    void menuBar();
    void altLetterOpensMenus_data();
    void altLetterOpensMenus();
    void fileMenuExportsTheDrawing();
    void resizeRefitsUntilZoomed();
    void fitDrawingAfterZoom_data();
    void fitDrawingAfterZoom();
    void tooltips_data();
    void tooltips();
    void helpCoversTheWindow();

private:
    // windowHandle() is null until the native window exists, so the key helpers work only after
    // openWindow() has run.
    QWindow *handle() const { return window->windowHandle(); }
    void type(const QString &text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void clickRow(int row);
    void wheel(int delta);
    QMenu *openMenu(Qt::Key letter);
};

void WindowUseTest::init()
{
    openWindow();
    // A failed check inside a called function returns from that function alone. Asking here stops
    // init() before it touches a window that may not have opened.
    if (QTest::currentTestFailed())
        return;
    // Focus and shortcuts work only in an active window, so the tests must not start sending keys
    // before activation has been confirmed.
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void WindowUseTest::cleanup()
{
    closeWindow();
}

// Keys go to the window, as the keyboard sends them, and reach whichever
// widget has the focus.
void WindowUseTest::type(const QString &text)
{
    // Qt::Key values for digits and Latin capitals equal their character codes: '4' is 0x34, which
    // is Qt::Key_4, and 'a' has to become 'A' (0x41) to match Qt::Key_A. The case of a letter is
    // lost, since no Shift is sent.
    for (const QChar c : text)
        QTest::keyClick(handle(), Qt::Key(c.toUpper().unicode()), Qt::NoModifier);
}

void WindowUseTest::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(handle(), key, modifiers);
}

void WindowUseTest::clickRow(int row)
{
    // The row must exist and have an item in column 0, as item() returns null otherwise.
    // visualItemRect() answers in viewport coordinates, which is why the click goes to the
    // viewport and not to the table. The click also gives the table the focus, which the copy test
    // relies on.
    QTableWidget *table = widgets->itemList;
    const QRect cell = table->visualItemRect(table->item(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

void WindowUseTest::wheel(int delta)
{
    // The delta is in eighths of a degree, so 120 is one notch of a common mouse wheel. In this
    // window a negative delta enlarges the drawing and a positive one shrinks it. sendEvent()
    // returns after the event has been handled, so callers can read the new scale at once.
    QWidget *viewport = widgets->graphicsView->viewport();
    const QPoint at = viewport->rect().center();
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &event);
}

QMenu *WindowUseTest::openMenu(Qt::Key letter)
{
    // Gives null if no menu pops up within the default wait of qWaitFor(). QVERIFY cannot be used
    // in a function that returns a value, so the callers check the pointer. The menu stays open,
    // and a test that goes on to other input has to close it or choose an entry.
    key(letter, Qt::AltModifier);
    if (!QTest::qWaitFor([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }))
        return nullptr;
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// Whatever the screen, all of the window is on it: at its own size where
// the screen has room, else as large as the screen's free area. (The test
// screens are 800 x 600 unless a configuration says otherwise, and
// QT_SCALE_FACTOR divides them.)
void WindowUseTest::fitsTheScreen()
{
    // availableGeometry() leaves out task bars and docks, while frameGeometry() includes the title
    // bar and borders, so the whole decorated window has to fit.
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY2(screen.contains(window->frameGeometry()),
        qPrintable(QStringLiteral("%1 x %2 at %3, %4 on %5 x %6")
                       .arg(window->frameGeometry().width())
                       .arg(window->frameGeometry().height())
                       .arg(window->frameGeometry().x())
                       .arg(window->frameGeometry().y())
                       .arg(screen.width())
                       .arg(screen.height())));
    // The limits lie above the expected 1210 x 643 by 30 and 57 pixels, which leaves space for the
    // frame. On an 800 x 600 screen this is false, and the exact sizes are not compared.
    const bool roomy = screen.width() >= 1240 && screen.height() >= 700;
    if (roomy) {
        QCOMPARE(window->size(), QSize(1210, 643));
        QCOMPARE(window->minimumSize(), QSize(1200, 640));
    }
    // Every part a user needs lies on the screen, and shows a useful area.
    for (QWidget *part : std::initializer_list<QWidget *> { widgets->statusBar,
             widgets->graphicsView, widgets->itemList, widgets->calculateButton,
             widgets->quitButton, widgets->lengthField }) {
        // Coordinates on the screen are not enough: a widget can lie there and still be clipped
        // away by its parent. The visibleRegion() check below catches that case.
        const QRect global(part->mapToGlobal(QPoint(0, 0)), part->size());
        QVERIFY2(screen.contains(global), qPrintable(part->objectName()));
        QVERIFY2(
            part->isVisible() && !part->visibleRegion().isEmpty(), qPrintable(part->objectName()));
    }
    QVERIFY(widgets->graphicsView->width() >= 200 && widgets->graphicsView->height() >= 150);

    // Its dialogs open on it too, beside the window or over the drawing,
    // off the table where there is room.
    key(Qt::Key_H, Qt::ControlModifier);
    // value(0) gives null for an empty list, where first() would assert, so a dialog that did not
    // open becomes an ordinary test failure.
    auto *helpDialog = window->findChildren<QDialog *>().value(0);
    QVERIFY(helpDialog);
    QVERIFY(QTest::qWaitForWindowExposed(helpDialog));
    QVERIFY(screen.contains(helpDialog->frameGeometry()));
    auto *tableBox = windowChild<QWidget>(*window, "leftBox");
    const QRect table(tableBox->mapToGlobal(QPoint(0, 0)), tableBox->size());
    // A small screen may have no place for the dialog clear of the table, so the overlap is
    // checked only on a roomy one.
    if (roomy)
        QVERIFY(!helpDialog->frameGeometry().intersects(table));
}

void WindowUseTest::firstStartSaysWhatToDo()
{
    QCOMPARE(widgets->statusText(),
        QStringLiteral("Type a maximum length in holes and press Return, or press Calculate"));
    // No field is clicked first: the digit lands in the length field because that has the focus in
    // a new window.
    type("4");
    key(Qt::Key_Return);
    QCOMPARE(widgets->statusText(), QStringLiteral("1 triangle"));
}

void WindowUseTest::changedOptionsAreNoted_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("length typed") << "length";
    QTest::newRow("tolerance typed") << "tolerance";
    QTest::newRow("half offsets ticked") << "half";
    // The value "multiples" has no branch of its own in the test; it is what the final else
    // handles.
    QTest::newRow("multiples by Ctrl+M") << "multiples";
}

// After a search, a changed field or switch leaves the list as it was and
// the status bar says so until Calculate.
void WindowUseTest::changedOptionsAreNoted()
{
    QFETCH(QString, change);
    const QString note =
        QStringLiteral("The list still shows the former options: press Calculate for the new ones");
    // With the fields untouched a search lists three triangles. That is the known state from which
    // each row makes one change.
    widgets->calculate();
    QCOMPARE(widgets->statusText(), QStringLiteral("3 triangles"));

    if (change == "length") {
        QTest::keyClick(widgets->lengthField, Qt::Key_5);
    } else if (change == "tolerance") {
        QTest::keyClick(widgets->toleranceField, Qt::Key_2);
    } else if (change == "half") {
        // A check box reacts over its indicator and label, not over empty space beside them, so
        // the click aims 5 pixels in from the left edge instead of at the default centre.
        QTest::mouseClick(widgets->halfSelector, Qt::LeftButton, Qt::NoModifier,
            QPoint(5, widgets->halfSelector->height() / 2));
    } else {
        key(Qt::Key_M, Qt::ControlModifier);
    }
    // A button's shortcut clicks it after a moment.
    QTRY_COMPARE(widgets->statusText(), note);
    // The old three rows must still be there, because the note tells the user that they belong to
    // the former options.
    QCOMPARE(widgets->itemList->rowCount(), 3);

    widgets->calculate();
    // The new number of triangles depends on which option was changed, so only the disappearance
    // of the note is checked.
    QVERIFY(widgets->statusText() != note);
}

void WindowUseTest::zoomKeysStepAsTheWheel_data()
{
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<double>("factor");
    QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << int(Qt::ControlModifier) << 1.1;
    QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << int(Qt::ControlModifier) << 1.1;
    // The step out is 0.909 and not 1/1.1: the two differ by about 0.00009, far more than the 1e-6
    // the test allows. One step in and one out therefore give 1.1 x 0.909 = 0.9999 of the scale,
    // not exactly 1.
    QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << int(Qt::ControlModifier) << 0.909;
}

void WindowUseTest::zoomKeysStepAsTheWheel()
{
    QFETCH(int, keyCode);
    QFETCH(int, modifiers);
    QFETCH(double, factor);
    widgets->calculate();
    clickRow(1);
    QGraphicsView *view = widgets->graphicsView;
    // m11() is the horizontal scale. Dividing later scales by this fitted one leaves the bare zoom
    // factor, whatever the size of the window or the triangle.
    const qreal fitted = view->transform().m11();

    key(Qt::Key(keyCode), Qt::KeyboardModifiers(modifiers));
    QVERIFY(qAbs(view->transform().m11() / fitted - factor) < 1e-6);
    // The wheel's step the same way gives the same scale again.
    key(Qt::Key_0, Qt::ControlModifier);
    // Ctrl+0 has to bring back the fitted scale before the wheel turns, or the key's step and the
    // wheel's would multiply: 1.1 x 1.1 = 1.21 instead of 1.1.
    QCOMPARE(view->transform().m11(), fitted);
    wheel(factor > 1 ? -120 : 120);
    QVERIFY(qAbs(view->transform().m11() / fitted - factor) < 1e-6);
}

void WindowUseTest::typingStartsInMaxLength()
{
    QCOMPARE(QApplication::focusWidget(), widgets->lengthField);
    type("12");
    QCOMPARE(widgets->lengthField->text(), QStringLiteral("12"));
    // The other two fields are checked as well, so that a digit sent to the wrong field shows up.
    QVERIFY(widgets->heightField->text().isEmpty());
    QVERIFY(widgets->toleranceField->text().isEmpty());
}

void WindowUseTest::returnInAFieldCalculates_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    // Each row fills one field and leaves the others empty; the last column is the number of
    // triangles that the search must then list.
    QTest::newRow("length") << "lengthField"
                            << "4" << 1;
    QTest::newRow("height") << "heightField"
                            << "4" << 1;
    // The tolerance field is read even with its switch off.
    QTest::newRow("tolerance") << "toleranceField"
                               << "5" << 3;
}

void WindowUseTest::returnInAFieldCalculates()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, rows);

    QSignalSpy clicked(widgets->calculateButton, &QPushButton::clicked);
    auto *edit = windowChild<QLineEdit>(*window, field.toLatin1().constData());
    QTest::mouseClick(edit, Qt::LeftButton);
    type(text);
    key(Qt::Key_Return);
    // Counted without waiting, so Return must have clicked the button by the time the key event
    // has been handled. A single click also means that field and button do not both start a
    // search.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(widgets->itemList->rowCount(), rows);
    QCOMPARE(edit->text(), text);
}

void WindowUseTest::keypadEnterCalculatesOnce()
{
    // The button's shortcut takes keypad Enter before the field can: one
    // search, not two.
    QSignalSpy clicked(widgets->calculateButton, &QPushButton::clicked);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_COMPARE(clicked.count(), 1);
    // QTRY_COMPARE stops as soon as the count reaches 1. The extra wait gives a second, delayed
    // click time to arrive and be counted.
    QTest::qWait(300);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(widgets->itemList->rowCount(), 3);
}

// What the user clicked and typed while a search held the window arrives
// only after it: queued here before the search, it must not start one
// search per click.
void WindowUseTest::clicksDuringASearchStartNoOther()
{
    QPushButton *button = widgets->calculateButton;
    const QPoint centre = button->rect().center();
    for (int i = 0; i < 10; ++i) {
        // Posted events must be created with new, since the queue takes ownership and deletes
        // them. Nothing is delivered until events are processed, so the loop leaves ten clicks and
        // ten presses of Return waiting, enough for twenty further searches.
        QCoreApplication::postEvent(button,
            new QMouseEvent(QEvent::MouseButtonPress, centre, button->mapToGlobal(centre),
                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(button,
            new QMouseEvent(QEvent::MouseButtonRelease, centre, button->mapToGlobal(centre),
                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        QCoreApplication::postEvent(
            widgets->lengthField, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    }
    int searches = 0;
    // A search is counted by the insertion of its rows. The expected count is 1 although three
    // triangles are listed, so this relies on a search adding its rows in one insertion; adding
    // them one by one would give 3.
    connect(widgets->itemList->model(), &QAbstractItemModel::rowsInserted, this,
        [&searches] { ++searches; });

    widgets->calculate();
    // Delivers whatever the search left in the queue, so that a click merely put off until later
    // would raise the count before it is compared.
    QCoreApplication::processEvents();
    QCOMPARE(searches, 1);
    QCOMPARE(widgets->statusText(), QStringLiteral("3 triangles"));

    // Once it is over, Calculate works as before.
    widgets->calculate();
    QCOMPARE(searches, 2);
}

void WindowUseTest::heightLabelNamesTheUnit()
{
    // The label and the height column agree, whichever unit is in force.
    QCOMPARE(widgets->heightLabel->text(), QStringLiteral("Max. height (bricks)"));
    QCOMPARE(widgets->itemList->horizontalHeaderItem(1)->text(), QStringLiteral("Bricks"));
    QTest::mouseClick(widgets->studlessSelector, Qt::LeftButton);
    QCOMPARE(widgets->heightLabel->text(), QStringLiteral("Max. height (holes)"));
    QCOMPARE(widgets->itemList->horizontalHeaderItem(1)->text(), QStringLiteral("Holes"));
    // Switching back returns to bricks, which the height limit below depends on.
    QTest::mouseClick(widgets->studlessSelector, Qt::LeftButton);
    QCOMPARE(widgets->heightLabel->text(), QStringLiteral("Max. height (bricks)"));

    // 1 in the height field means one brick: 1, 1.33333 and 1.66667 bricks
    // are listed at most, never a height of more than one brick and a plate.
    QTest::mouseClick(widgets->heightField, Qt::LeftButton);
    type("1");
    QTest::mouseClick(widgets->lengthField, Qt::LeftButton);
    type("9");
    key(Qt::Key_Return);
    for (int row = 0; row < widgets->itemList->rowCount(); ++row)
        QVERIFY(widgets->itemList->item(row, 1)->text().toDouble() < 2);
}

void WindowUseTest::studlessSwitchClearsTheCount()
{
    widgets->calculate();
    QCOMPARE(widgets->statusText(), QStringLiteral("3 triangles"));
    QTest::mouseClick(widgets->studlessSelector, Qt::LeftButton);
    // Unlike the options in changedOptionsAreNoted(), this switch empties the list instead of
    // leaving old rows under a note. With no rows left, the former count must go from the status
    // bar too.
    QCOMPARE(widgets->itemList->rowCount(), 0);
    QCOMPARE(widgets->statusText(), QString());
}

void WindowUseTest::copyPutsTheRowOnTheClipboard_data()
{
    QTest::addColumn<bool>("studless");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("copied");
    // The copied text is a header line and the row, separated by tabs and each ended by a newline.
    // In the first case 3.33333 bricks at 1.2 holes each are 4 holes, the 3-4-5 triangle, with
    // atan(4/3) = 53.1301 degrees. In the second the height is in holes already, and atan(5/12) =
    // 22.6199.
    QTest::newRow("bricks") << false << 1
                            << "Holes\tBricks\tHoles\tAngle\n3\t3.33333\t5\t53.1301\n";
    QTest::newRow("studless") << true << 0 << "Holes\tHoles\tHoles\tAngle\n12\t5\t13\t22.6199\n";
}

void WindowUseTest::copyPutsTheRowOnTheClipboard()
{
    QFETCH(bool, studless);
    QFETCH(int, row);
    QFETCH(QString, copied);

    // The switch has to come before the search, because flipping it clears the list.
    if (studless)
        QTest::mouseClick(widgets->studlessSelector, Qt::LeftButton);
    widgets->calculate();
    clickRow(row);
    QCOMPARE(QApplication::focusWidget(), widgets->itemList);
    // Emptied first, so that text left from an earlier copy cannot pass for this one.
    QGuiApplication::clipboard()->clear();
    key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void WindowUseTest::copyWithoutARowSaysSo()
{
    // A marker text shows that the clipboard was left alone; had it started empty, a copy of
    // nothing would look the same.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    widgets->calculate();
    key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    QCOMPARE(widgets->statusText(), QStringLiteral("Select a row to copy it"));
}

void WindowUseTest::copyInAFieldCopiesTheField()
{
    widgets->calculate();
    // A row is selected before the focus moves to the field, so both could answer Ctrl+C. The text
    // in the field must win.
    clickRow(0);
    QTest::mouseClick(widgets->lengthField, Qt::LeftButton);
    type("12");
    // A line edit copies its selection, so the text has to be selected before Ctrl+C.
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
}

void WindowUseTest::menuBar()
{
    QStringList titles;
    // Name and text are joined so that one comparison covers which menus exist, their order and
    // the letter marked with '&', which altLetterOpensMenus() then uses.
    for (QAction *entry : window->menuBar()->actions())
        titles << entry->menu()->objectName() + ' ' + entry->text();
    QCOMPARE(titles,
        QStringList({ "menuFile &File", "menuEdit &Edit", "menuView &View", "menuHelp &Help" }));

    // The File menu keeps its own entries first; then the drawing's exports,
    // the very actions of the drawing's context menu.
    const QList<QAction *> file = windowChild<QMenu>(*window, "menuFile")->actions();
    const QList<QAction *> exports = windowChild<QMenu>(*window, "drawingMenu")->actions();
    QVERIFY(!exports.isEmpty());
    // The 3 stands for Quit, Save Image and the separator. Comparing sizes first makes a short
    // list fail here, before file[0] to file[2] index into it.
    QCOMPARE(file.size(), 3 + exports.size());
    QCOMPARE(file[0], widgets->actionQuit);
    QCOMPARE(file[1], widgets->actionSave_Image);
    QVERIFY(file[2]->isSeparator());
    // The lists hold pointers, so equality means the same QAction objects in both menus. Enabling
    // or disabling an export thus takes effect in both at once.
    QCOMPARE(file.mid(3), exports);
    for (QAction *action : exports)
        QVERIFY2(action->text().contains('&'), qPrintable(action->text()));

    const QList<QAction *> edit = windowChild<QMenu>(*window, "menuEdit")->actions();
    QCOMPARE(edit.first()->objectName(), QStringLiteral("actionUndo"));
    QCOMPARE(edit.value(2), widgets->actionCopy);
    // QKeySequence::Copy stands for the platform's own primary binding, so the comparison also
    // holds where that is not Ctrl+C.
    QCOMPARE(widgets->actionCopy->shortcut(), QKeySequence(QKeySequence::Copy));
    const QList<QAction *> view = windowChild<QMenu>(*window, "menuView")->actions();
    QCOMPARE(view.size(), 3);
    QCOMPARE(view.first(), widgets->actionFit_Drawing);
    QCOMPARE(widgets->actionFit_Drawing->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
    QCOMPARE(view[1]->shortcut(), QKeySequence(QKeySequence::ZoomIn));
    QCOMPARE(view[2]->shortcut(), QKeySequence(QKeySequence::ZoomOut));
}

void WindowUseTest::altLetterOpensMenus_data()
{
    QTest::addColumn<int>("letter");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Alt+F") << int(Qt::Key_F) << "menuFile";
    QTest::newRow("Alt+E") << int(Qt::Key_E) << "menuEdit";
    QTest::newRow("Alt+V") << int(Qt::Key_V) << "menuView";
    QTest::newRow("Alt+H") << int(Qt::Key_H) << "menuHelp";
}

void WindowUseTest::altLetterOpensMenus()
{
    QFETCH(int, letter);
    QFETCH(QString, menu);
    QMenu *opened = openMenu(Qt::Key(letter));
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), menu);
}

void WindowUseTest::fileMenuExportsTheDrawing()
{
    QStringList asked;
    // Stands in for the file dialog, which would wait for a user. It records the suggested name
    // and answers with a path in the working directory, so the export runs through to a real file.
    window->chooseSaveFileName = [&](const QString &, const QString &suggested, const QString &) {
        asked << suggested;
        return workDir->filePath(suggested);
    };
    QAction *svg = windowChild<QAction>(*window, "actionSave_SVG");

    // Nothing drawn: the export is there but cannot be chosen.
    QMenu *file = openMenu(Qt::Key_F);
    QVERIFY(file);
    QVERIFY(!svg->isEnabled());
    // An open popup takes keyboard and mouse input, so it has to go before the next click on the
    // table.
    file->close();

    widgets->calculate();
    clickRow(1);
    file = openMenu(Qt::Key_F);
    QVERIFY(file);
    QVERIFY(svg->isEnabled());
    QTest::mouseClick(file, Qt::LeftButton, Qt::NoModifier, file->actionGeometry(svg).center());
    // The suggested name joins the three sides of row 1 with underscores: 3, 3.33333 and 5.
    // Comparing the whole list also shows that the name was asked for once.
    QCOMPARE(asked, QStringList(QStringLiteral("3_3.33333_5.svg")));
    QVERIFY(QFile::exists(workDir->filePath(QStringLiteral("3_3.33333_5.svg"))));
}

void WindowUseTest::resizeRefitsUntilZoomed()
{
    QGraphicsView *view = widgets->graphicsView;
    widgets->calculate();
    clickRow(1);
    QVERIFY(drawingFitsView(*view));
    const qreal fittedScale = view->transform().m11();
    const QSize start = window->size();

    // Larger and back: the drawing follows the view.
    window->resize(1600, 900);
    // A resize reaches the layout through later events, so the test waits for the viewport to pass
    // 1000 pixels, a width that lies between its sizes in the small and the large window.
    QTRY_VERIFY(view->viewport()->width() > 1000);
    QVERIFY(drawingFitsView(*view));
    QVERIFY(view->transform().m11() > fittedScale);
    window->resize(start);
    QTRY_VERIFY(view->viewport()->width() < 1000);
    QVERIFY(drawingFitsView(*view));
    QVERIFY(qFuzzyCompare(view->transform().m11(), fittedScale));

    // Once the user has zoomed, a resize keeps the zoom.
    wheel(-120);
    const qreal zoomed = view->transform().m11();
    QVERIFY(zoomed > fittedScale);
    window->resize(1600, 900);
    QTRY_VERIFY(view->viewport()->width() > 1000);
    // The wider viewport has already been confirmed, so an unchanged scale here means that the
    // resize was handled and the zoom kept, not that the resize is still to come.
    QCOMPARE(view->transform().m11(), zoomed);

    // A new row is fitted and followed again.
    clickRow(0);
    window->resize(start);
    QTRY_VERIFY(view->viewport()->width() < 1000);
    QVERIFY(drawingFitsView(*view));
}

void WindowUseTest::fitDrawingAfterZoom_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+0") << "Ctrl+0";
    QTest::newRow("View menu") << "menu";
    QTest::newRow("double-click") << "double-click";
}

void WindowUseTest::fitDrawingAfterZoom()
{
    QFETCH(QString, how);
    QGraphicsView *view = widgets->graphicsView;
    widgets->calculate();
    clickRow(1);
    // Five notches enlarge the drawing by 1.1 to the fifth power, about 1.61 times. The check that
    // follows makes sure that it really no longer fits, or the refit would prove nothing.
    for (int notch = 0; notch < 5; ++notch)
        wheel(-120);
    QVERIFY(!drawingFitsView(*view));

    if (how == QLatin1String("Ctrl+0")) {
        key(Qt::Key_0, Qt::ControlModifier);
    } else if (how == QLatin1String("menu")) {
        QMenu *menu = openMenu(Qt::Key_V);
        QVERIFY(menu);
        // actionGeometry() is in the menu's own coordinates, so the click can go straight to the
        // menu.
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
            menu->actionGeometry(widgets->actionFit_Drawing).center());
    } else {
        QTest::mouseDClick(view->viewport(), Qt::LeftButton);
    }
    QVERIFY(drawingFitsView(*view));

    // Fitted again, the drawing follows the window's size once more.
    window->resize(1600, 900);
    QTRY_VERIFY(view->viewport()->width() > 1000);
    QVERIFY(drawingFitsView(*view));
}

void WindowUseTest::tooltips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("says");
    // The second column is a fragment that the tip must contain, not its full wording, so tips can
    // be reworded around it.
    QTest::newRow("half offsets") << "halfSelector"
                                  << "half a hole";
    QTest::newRow("multiples") << "multipleSelector"
                               << "angle is already listed";
    QTest::newRow("studless") << "studlessSelector"
                              << "upright";
    QTest::newRow("tolerance switch") << "toleranceSelector"
                                      << "not exact";
    QTest::newRow("tolerance") << "toleranceField"
                               << "percent of the hole";
    QTest::newRow("length") << "lengthField"
                            << "14 holes";
    QTest::newRow("height") << "heightField"
                            << "10 bricks (15 holes when studless)";
    QTest::newRow("calculate") << "calculateButton"
                               << "Return";
    QTest::newRow("save") << "saveButton"
                          << "PNG";
    QTest::newRow("quit") << "quitButton"
                          << "Ctrl+Q";
    QTest::newRow("error") << "toleranceError" << QString::fromUtf8("micrometres (µm");
    QTest::newRow("error label") << "label_2" << QString::fromUtf8("micrometres (µm");
    QTest::newRow("table") << "itemList"
                           << "Ctrl+C";
    QTest::newRow("drawing") << "graphicsView"
                             << "double-click";
}

void WindowUseTest::tooltips()
{
    QFETCH(QString, name);
    QFETCH(QString, says);

    // Hovering shows the tip.
    auto *widget = windowChild<QWidget>(*window, name.toLatin1().constData());
    const QPoint at = widget->rect().center();
    // Sending the help event directly skips the delay Qt keeps before it shows a tip under a
    // resting pointer.
    QHelpEvent hover(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    // Numbers keep their units on one line with no-break spaces.
    const QString shown = QToolTip::text().replace(QChar::Nbsp, QLatin1Char(' '));
    QVERIFY2(shown.contains(says), qPrintable(shown));
    // A long one is a paragraph, which the tooltip wraps to a readable width.
    QVERIFY2(shown.size() < 80 || Qt::mightBeRichText(shown), qPrintable(shown));
    // The tip is shared by the whole application. Left showing, it could satisfy the visibility
    // check of the next row with the old text.
    QToolTip::hideText();
}

void WindowUseTest::helpCoversTheWindow()
{
    key(Qt::Key_H, Qt::ControlModifier);
    auto *helpText = windowChild<QPlainTextEdit>(*window, "helpText");
    const QString help = helpText->toPlainText();

    // Every shortcut of the window, and every entry of its menus and of the
    // drawing's menu, by name.
    QList<QAction *> actions = window->findChildren<QAction *>();
    QStringList missing;
    for (QAction *action : actions) {
        // Separators, entries that merely open a submenu and actions without text have no name to
        // look up in the help.
        if (action->isSeparator() || action->menu() || action->text().isEmpty())
            continue;
        // Help text carries neither the '&' of a mnemonic nor the trailing dots, so "&Name..." is
        // looked up as "Name".
        QString name = action->text().remove('&');
        if (name.endsWith(QLatin1String("...")))
            name.chop(3);
        if (!help.contains(name))
            missing << name;
        const QString keys = action->shortcut().toString(QKeySequence::NativeText);
        // The colon ends the shortcut: without it "Ctrl+S" would be found inside "Ctrl+Shift+S"
        // and count as described. Native text means the help must spell keys as the platform does.
        if (!keys.isEmpty() && !help.contains(keys + ':'))
            missing << keys;
    }
    for (auto *button : window->findChildren<QAbstractButton *>()) {
        const QString keys = button->shortcut().toString(QKeySequence::NativeText);
        // Enter, the keypad key that presses Calculate, is exempt from having an entry of its own.
        if (!keys.isEmpty() && keys != QLatin1String("Enter") && !help.contains(keys + ':'))
            missing << keys;
    }
    for (QAction *entry : window->menuBar()->actions()) {
        const QString alt =
            QKeySequence::mnemonic(entry->text()).toString(QKeySequence::NativeText);
        if (!help.contains(alt))
            missing << alt;
    }
    // Gaps are collected and reported together, so one run names all of them instead of stopping
    // at the first.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));

    // What the window does not show: the default ranges and the command line.
    for (const char *text : { "up to 14 holes (14.5 holes with half offsets)",
             "10 bricks (15 holes when studless)", "trigonix-cli" })
        QVERIFY2(help.contains(QLatin1String(text)), text);
}

// Makes the QApplication that widgets need and runs the private slots in the order of their
// declaration. The class is defined in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(WindowUseTest)
#include "tst_windowuse.moc"
