// SPDX-License-Identifier: GPL-3.0-or-later
// The window under a long run of random user actions with a fixed seed:
// typing anything into the fields, the switches, Calculate by button and by
// keypad Enter, rows picked by mouse and keyboard, wheel steps, Save by each
// route, About and Help. After every action the window must still hold
// together: the table sorted by angle, Save enabled exactly while a drawing
// is shown, and the working directory holding only the files saved, under
// the names of the rows they were saved from.
//
// A second run saves into a nearly full folder of its own, whose free room
// changes between saves: each Save then writes its file whole, or says that
// the disk is full and leaves the earlier file as it was.
//
// TRIGONIX_SOAK_SEED picks another seed and TRIGONIX_SOAK_ACTIONS another
// length, for exploring; a failure prints the seed and the last actions.

#include "app/trigonix.h"
#include "core/triangles/searchsize.h"
#include "core/triangles/trianglesearch.h"
#include "fullfolder.h"
#include "quietmessages.h"
#include "windowwidgets.h"
#include "workingdirectory.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QGraphicsView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableWidget>
#include <QtTest>

#include <cmath>
#include <optional>

namespace {

// The length-height pairs a search with these field texts goes through.
double searchedPairs(const QString &lengthText, const QString &heightText, bool half, bool studless)
{
    // Lengths are counted in halves, so the step is 1 with half offsets and 2 without.
    const double e = half ? 1 : 2;
    // The bound itself is excluded. A length of "10" gives 21, so the lengths run from 2 to 20:
    // ten of them in steps of 2, nineteen in steps of 1. Text that toInt() cannot read counts as 0
    // and gives the bound 1, which leaves no lengths.
    const double lengthBound = lengthText.isEmpty() ? 30 : 2.0 * lengthText.toInt() + 1;
    // Heights are counted in thirds, or in halves when studless. A height of "4" gives the bound
    // 13 and the ten heights 3 to 12; studless it gives 9, and the heights start at 2.
    const double heightBound = heightText.isEmpty() ? 31
        : studless                                  ? 2.0 * heightText.toInt() + 1
                                                    : 3.0 * heightText.toInt() + 1;
    const double h0 = studless ? 2 : 3;
    const double hstep = studless ? e : 1;
    // A bound at or below the first value means an empty range; without the test a negative count
    // would come out. With both fields empty and the switches off there are 14 lengths and 28
    // heights, or 392 pairs.
    const double lengths = lengthBound > 2 ? std::ceil((lengthBound - 2) / e) : 0;
    const double heights = heightBound > h0 ? std::ceil((heightBound - h0) / hstep) : 0;
    return lengths * heights;
}

} // namespace

// Holds the test functions and gives each a temporary working directory. The two long runs create
// a Soak, which owns the window and does the acting and checking; the functions here choose the
// seed and the number of actions, report a failure, and make sure at the end that the run did
// enough.
class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qInstallMessageHandler(dropExpectedMessages); }
    void init();
    void cleanup();

    void dialogsComeAndGoBeforeTheWindow();
    void randomUserActions();
    void savesIntoANearlyFullFolder();

private:
    // Optional so that init() can make a new directory for each test function and cleanup() can
    // drop it. A Soak is local to its test function, so its window is gone before the directory
    // is.
    std::optional<WorkingDirectory> workDir;
};

void SoakTest::init()
{
    workDir.emplace();
    QVERIFY(workDir->isValid());
}

void SoakTest::cleanup()
{
    workDir.reset();
}

// Opens and closes About and Help by turns, first checking each dialog closely, then many times
// over to catch dialogs left behind, and last leaves one open while the window is destroyed.
void SoakTest::dialogsComeAndGoBeforeTheWindow()
{
    // Declared outside the block so that it outlives the window. A QPointer becomes null when its
    // object is deleted, which is how the checks below see that a dialog is gone.
    QList<QPointer<QDialog>> dialogs;
    {
        trigonix window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int round = 1; round <= 4; ++round) {
            for (const char *action : { "actionAbout", "actionHelp" }) {
                windowChild<QAction>(window, action)->trigger();
                const QList<QDialog *> open = window.findChildren<QDialog *>();
                // Just the new one: each earlier dialog must have been deleted by the end of its
                // own turn.
                QCOMPARE(open.size(), 1);
                QDialog *dialog = open.last();
                QVERIFY(dialog->isVisible());
                QVERIFY(QTest::qWaitForWindowExposed(dialog));
                // Added before the parity test below, which counts it. In round 1 About gives 1 +
                // 1, even, and is closed, while Help gives 2 + 1 and gets Escape; in round 2 About
                // gives 3 + 2 and Help 4 + 2, so they swap.
                dialogs << dialog;
                // Each kind goes by Escape in one round and by its close box
                // in the next.
                if ((dialogs.size() + round) % 2)
                    QTest::keyClick(dialog, Qt::Key_Escape);
                else
                    dialog->close();
                QVERIFY(!dialog->isVisible());
                // Closing merely posts the deletion, and this function does not go back to the
                // event loop in between. Sending the posted deletions here frees the dialog before
                // the next one is counted.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
        // A closed dialog is freed; many openings leave none behind.
        for (const QPointer<QDialog> &dialog : dialogs)
            QVERIFY(!dialog);
        for (int round = 0; round < 200; ++round) {
            for (const char *action : { "actionAbout", "actionHelp" }) {
                windowChild<QAction>(window, action)->trigger();
                // Deletions are sent once per round, so the closed About may still be a child when
                // Help opens. New children are added at the end, so last() is the one just opened.
                QDialog *dialog = window.findChildren<QDialog *>().last();
                QVERIFY(dialog->isVisible());
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(window.findChildren<QDialog *>().size(), 0);
        }
        // Open ones go with the window.
        windowChild<QAction>(window, "actionHelp")->trigger();
        // Replaces the list of dialogs already checked with the single one left open.
        dialogs = { window.findChildren<QDialog *>().last() };
    }
    // The window was destroyed at the end of the block above, and its child dialog has to go with
    // it.
    QVERIFY(!dialogs.constFirst());
}

// One soak run. Each action is a member that drives the window as a user
// would; check() holds the invariants.
class Soak
{
public:
    // The directory must already be the current one, since check() looks there for what Save
    // writes. Without a full folder, a save refused for lack of room counts as a failure.
    Soak(quint32 seed, const QString &workDir, FullFolder *fullFolder = nullptr)
        : random(seed)
        , dir(workDir)
        , full(fullFolder)
    {
        window.show();
    }

    // Runs one random action and checks the window afterwards. Returns false
    // (with a message) on the first broken invariant.
    bool step(int number);

    // The last actions in order, one to a line, for the failure message.
    QString trail() const { return recent.join(QLatin1Char('\n')); }
    // Set by fail() and read by the test function once step() has returned false.
    QString failure;

    // What the run went through, so that a run that exercised nothing fails.
    int calculations = 0;
    int calculationsWithRows = 0;
    // Also the counter that lets calculate() stop after five large searches.
    QStringList largeSearches; // fields and switches (half, multiples, studless, tolerance)
    int rowsPicked = 0;
    // Counts successful saves, not files: saving the same row twice adds two here but one name to
    // savedFiles.
    int filesSaved = 0;
    int savesRefused = 0; // for a full disk
    int dialogsOpened = 0;

private:
    void note(const QString &action);
    // Returns false, so that an action can record its message and give up in a single return
    // statement.
    bool fail(const QString &message);
    bool activate();
    QString randomText(int field);

    bool typeIntoField();
    bool typeInto(QLineEdit *field, const QString &text, bool paste);
    bool toggleSwitch();
    bool calculate();
    bool pickRowByMouse();
    bool pickRowByKeyboard();
    bool wheel();
    bool save();
    bool openDialog();
    bool closeDialog();
    bool check();

    // The one source of chance for the whole run. The same seed gives the same draws, so adding,
    // removing or reordering a draw changes the run that a given seed stands for.
    QRandomGenerator random;
    QDir dir;
    // Borrowed from the test function, and null in the run with ordinary disk space.
    FullFolder *full;
    // Members are initialised in the order they are declared: widgets looks into window, and
    // fields and switches copy pointers out of widgets. Moving one of them up would read members
    // that do not exist yet.
    trigonix window;
    WindowWidgets widgets { window };
    // Indexed by number elsewhere: 0 is length, 1 height and 2 tolerance, and randomText() treats
    // 2 differently.
    std::array<QLineEdit *, 3> fields { widgets.lengthField, widgets.heightField,
        widgets.toleranceField };
    // The order half, multiples, studless, tolerance is relied on by calculate(), both for the
    // search options and for the text of its notes.
    std::array<QCheckBox *, 4> switches { widgets.halfSelector, widgets.multipleSelector,
        widgets.studlessSelector, widgets.toleranceSelector };

    // The names that check() expects in the directory, no more and no fewer.
    QSet<QString> savedFiles;
    // Dialogs opened and not yet closed. As QPointers they also show whether one was deleted
    // behind the run's back.
    QList<QPointer<QDialog>> openDialogs;
    QStringList recent;
};

void Soak::note(const QString &action)
{
    recent << action;
    // An action notes its number and mostly one or two lines more, so 25 lines go back about ten
    // actions.
    if (recent.size() > 25)
        recent.removeFirst();
}

bool Soak::fail(const QString &message)
{
    failure = message;
    return false;
}

// Keyboard shortcuts reach only the active window.
bool Soak::activate()
{
    // Saves the wait in the usual case. The window loses its active state when a dialog opens, so
    // this has to be asked before each shortcut.
    if (QApplication::activeWindow() == &window)
        return true;
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window) || fail("the window does not become active");
}

// Gives text for a field: of a hundred draws about 60 are small numbers, 22 come from the odd
// list, 6 are large numbers and 12 are random characters. The tolerance field gets ranges of its
// own.
QString Soak::randomText(int field)
{
    // Texts on which readers of numbers tend to disagree: blanks, lone and doubled signs,
    // exponents, a decimal comma, leading zeros, words for special values, and characters beyond
    // ASCII.
    static const QStringList odd = {
        QString(),
        QStringLiteral(" "),
        QStringLiteral("   "),
        QStringLiteral("+"),
        QStringLiteral("-"),
        QStringLiteral("+7"),
        QStringLiteral("-3"),
        QStringLiteral("- 4"),
        QStringLiteral(" 12"),
        QStringLiteral("12 "),
        QStringLiteral("1e3"),
        QStringLiteral("2E1"),
        QStringLiteral("1e-2"),
        QStringLiteral(".5"),
        QStringLiteral("5."),
        QStringLiteral("1,5"),
        QStringLiteral("0x1f"),
        QStringLiteral("nan"),
        QStringLiteral("inf"),
        QStringLiteral("-inf"),
        QStringLiteral("abc"),
        QStringLiteral("--1"),
        QStringLiteral("0"),
        QStringLiteral("-0"),
        QStringLiteral("00012"),
        QStringLiteral("\u00bd"),
        QStringLiteral("\uff11\uff12"),
        QStringLiteral("\u0663\u0664"),
        QStringLiteral("\u00e9t\u00e9"),
        QStringLiteral("\u20ac5"),
        QStringLiteral("\u200f12"),
        QStringLiteral("1\u03002"),
        QString::fromUtf8("\xf0\x9f\xa7\xb1"),
        QStringLiteral("\u00b2\u00b3"),
        QStringLiteral("1\t2"),
    };
    const int kind = random.bounded(100);
    // bounded() leaves out its upper end, so lengths and heights run from 0 to 24 and tolerances
    // to 29. One tolerance in three has a decimal instead: a draw of 57 gives 5.7, and the largest
    // is 19.9.
    if (kind < 60) {
        // Small numbers, most of what a user types.
        if (field == 2 && random.bounded(3) == 0)
            return QString::number(random.bounded(200) / 10.0);
        return QString::number(random.bounded(field == 2 ? 30 : 25));
    }
    if (kind < 82)
        return odd.at(random.bounded(odd.size()));
    if (kind < 88) {
        // Large numbers, up to what the field holds.
        return QString::number(random.bounded(field == 2 ? 100000 : 10000));
    }
    // Anything: overlong runs of digits, signs, letters and other characters.
    static const QString pieces = QStringLiteral("0123456789+-. eE,xa\u00e9\uff15\u0665\u00a0");
    QString text;
    // From 1 to 11 characters, as the upper end is left out.
    const int length = random.bounded(1, 12);
    for (int i = 0; i < length; ++i) {
        // One character in ten is taken from a wide range that ends just below 0xd800, where the
        // surrogates begin, so no half of a pair gets into the text.
        if (random.bounded(10) == 0)
            text += QChar(char16_t(random.bounded(0x20, 0xd800)));
        else
            text += pieces.at(random.bounded(pieces.size()));
    }
    return text;
}

bool Soak::typeIntoField()
{
    const int index = random.bounded(3);
    const QString text = randomText(index);
    // One text in four is pasted. A paste reaches the field in one piece, typing in single keys,
    // and the field has to cope with both.
    return typeInto(fields[index], text, random.bounded(4) == 0);
}

bool Soak::typeInto(QLineEdit *field, const QString &text, bool paste)
{
    note(QStringLiteral("%1 \"%2\" into %3")
             .arg(paste ? "paste" : "type", text, field->objectName()));
    field->setFocus();
    // Clears the field with keys, as a user would, instead of setting its text from code.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    if (paste) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else {
        // One key event per character (a surrogate pair is one key), so that
        // characters beyond Latin-1 arrive as typed.
        for (int i = 0; i < text.size(); ++i) {
            QString key = text.at(i);
            // Takes the second half of the pair along and steps over it, so the loop does not send
            // it again as a key of its own.
            if (text.at(i).isHighSurrogate() && i + 1 < text.size())
                key += text.at(++i);
            // Qt's key codes for ASCII letters are those of the capitals, so 'a' (0x61) is sent as
            // 0x41. Other characters have no such code and arrive through the event's text alone.
            const ushort code = key.at(0).unicode();
            const Qt::Key qtKey =
                code < 0x80 ? Qt::Key(QChar(code).toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, field, qtKey, key, Qt::NoModifier);
        }
    }
    // The field may turn characters away, so its text is not compared with what was typed; what
    // must hold is its own limit on length.
    if (field->text().size() > field->maxLength())
        return fail(QStringLiteral("%1 holds more than it may").arg(field->objectName()));
    return true;
}

bool Soak::toggleSwitch()
{
    // Toggling studless also empties the table, so the check() after this action covers the reset
    // of the drawing and Save too.
    QCheckBox *box = switches[random.bounded(4)];
    const bool wasChecked = box->isChecked();
    const bool byMouse = random.bounded(2);
    note(QStringLiteral("%1 %2").arg(byMouse ? "click" : "space on", box->objectName()));
    if (byMouse) {
        QTest::mouseClick(box, Qt::LeftButton);
    } else {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
    }
    if (box->isChecked() == wasChecked)
        return fail(box->objectName() + QStringLiteral(" did not toggle"));
    return true;
}

// Weighs the search before starting it. Depending on its size it is run, or a field is shortened
// and the search left to a later action. A search that runs must click once and leave no row
// selected.
bool Soak::calculate()
{
    const bool half = switches[0]->isChecked();
    const bool studless = switches[2]->isChecked();
    // Two measures, because either can make a search slow: the pairs that have to be tried, and
    // the rows that pass and have to be listed.
    const double pairs = searchedPairs(fields[0]->text(), fields[1]->text(), half, studless);
    const double passing = Trigonix::estimatedPassingTriangles(
        Trigonix::searchOptionsFromFields(fields[0]->text(), fields[1]->text(), fields[2]->text(),
            half, switches[1]->isChecked(), studless, switches[3]->isChecked()));
    // Most searches stay small so that the run stays short. A few large ones
    // are let through: the whole four-digit range with the exact test, up to
    // a few hundred thousand rows with tolerance, or more than the window
    // lists at all, which it refuses at once. Any other search is made small
    // by shortening a field first.
    const bool small = pairs <= 20000 && passing <= 5000;
    // Between 300,000 and 2,000,000 rows neither condition holds, so such a search is turned down:
    // the window would really list them, and check() would go through them after each action.
    const bool large = passing <= 300000 || passing > 2e6;
    // The draw comes last, so it is made just for a large search while fewer than five have run;
    // one in three of those goes ahead.
    if (!small && (!large || largeSearches.size() >= 5 || random.bounded(3) != 0)) {
        note(QStringLiteral("shorten a field to keep Calculate short"));
        // Puts 1 to 19 into length or height and returns without calculating. One short field may
        // not be enough; the next Calculate weighs the search again.
        return typeInto(fields[random.bounded(2)], QString::number(random.bounded(1, 20)), false);
    }
    if (!small)
        largeSearches << QStringLiteral("\"%1\" \"%2\" \"%3\" %4%5%6%7")
                             .arg(fields[0]->text(), fields[1]->text(), fields[2]->text())
                             .arg(int(half))
                             .arg(int(switches[1]->isChecked()))
                             .arg(int(studless))
                             .arg(int(switches[3]->isChecked()));

    const bool byKey = random.bounded(5) == 0;
    note(QStringLiteral("Calculate by %1 with \"%2\" \"%3\" \"%4\", switches %5%6%7%8")
             .arg(byKey ? "keypad Enter" : "button", fields[0]->text(), fields[1]->text(),
                 fields[2]->text())
             .arg(int(switches[0]->isChecked()))
             .arg(int(switches[1]->isChecked()))
             .arg(int(switches[2]->isChecked()))
             .arg(int(switches[3]->isChecked())));
    // Set up before the action, as it records just what is emitted after it exists.
    QSignalSpy clicked(widgets.calculateButton, &QPushButton::clicked);
    if (byKey) {
        if (!activate())
            return false;
        // The key goes to whatever has the focus, since Enter should calculate from there too;
        // without a focus widget it goes to the window.
        QWidget *focus = QApplication::focusWidget();
        // wait() notices just a signal that comes while it waits. The isEmpty() test beside it
        // accepts a click that landed before the wait began.
        QTest::keyClick(focus ? focus : &window, Qt::Key_Enter, Qt::KeypadModifier);
        // The shortcut animates the click, which lands a moment later.
        if (!clicked.wait(2000) && clicked.isEmpty())
            return fail(QStringLiteral("keypad Enter did not calculate"));
    } else {
        QTest::mouseClick(widgets.calculateButton, Qt::LeftButton);
    }
    // Exactly one click for one action: a key handled both by the focused widget and by the
    // shortcut would show up as two.
    if (clicked.count() != 1)
        return fail(QStringLiteral("Calculate ran %1 times").arg(clicked.count()));

    ++calculations;
    if (widgets.itemList->rowCount() > 0)
        ++calculationsWithRows;
    // A new search drops the old selection and with it the drawing, so Save has nothing to write
    // until a row is picked.
    if (widgets.saveButton->isEnabled() || widgets.itemList->currentRow() >= 0)
        return fail(QStringLiteral("a search left Save enabled or a row selected"));
    return true;
}

bool Soak::pickRowByMouse()
{
    // With no rows there is nothing to click; the action passes without a note and check() still
    // runs.
    if (widgets.itemList->rowCount() == 0)
        return true;
    const int row = random.bounded(widgets.itemList->rowCount());
    const int column = random.bounded(4);
    note(QStringLiteral("click row %1 of %2, column %3")
             .arg(row)
             .arg(widgets.itemList->rowCount())
             .arg(column));
    QTableWidgetItem *item = widgets.itemList->item(row, column);
    // Scrolled into view before its rectangle is taken, because the rectangle is in viewport
    // coordinates and changes with scrolling. Taken earlier, the click could land on another row
    // or outside the view.
    widgets.itemList->scrollToItem(item);
    const QRect rect = widgets.itemList->visualItemRect(item);
    QTest::mouseClick(widgets.itemList->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    if (widgets.itemList->currentRow() != row)
        return fail(QStringLiteral("row %1 clicked, %2 current")
                        .arg(row)
                        .arg(widgets.itemList->currentRow()));
    ++rowsPicked;
    // A number followed by "um", such as "400.002um", with an exponent allowed. An empty readout,
    // "nan" or "inf" does not match.
    const QRegularExpression readout(QStringLiteral("^[0-9.e+-]+um$"));
    if (!readout.match(widgets.toleranceError->text()).hasMatch())
        return fail(QStringLiteral("readout \"%1\"").arg(widgets.toleranceError->text()));
    return true;
}

bool Soak::pickRowByKeyboard()
{
    // Down stands in the list three times, so three keys in eight move down and the walk gets away
    // from the top.
    static const Qt::Key keys[] = { Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp,
        Qt::Key_Home, Qt::Key_End, Qt::Key_Down, Qt::Key_Down };
    const Qt::Key key = keys[random.bounded(8)];
    note(QStringLiteral("key %1 in the table").arg(QKeySequence(key).toString()));
    widgets.itemList->setFocus();
    QTest::keyClick(widgets.itemList, key);
    // Counts a key press that leaves a row current, even if it did not move, as Up does on the
    // first row. What the key must not break is left to check().
    if (widgets.itemList->rowCount() > 0 && widgets.itemList->currentRow() >= 0)
        ++rowsPicked;
    return true;
}

bool Soak::wheel()
{
    const QPoint at(random.bounded(widgets.graphicsView->viewport()->width()),
        random.bounded(widgets.graphicsView->viewport()->height()));
    // 120 is one notch of an ordinary mouse wheel in Qt's units; the sign gives the direction.
    const int delta = random.bounded(2) ? 120 : -120;
    note(QStringLiteral("wheel %1 over the drawing").arg(delta));
    QWheelEvent event(at, widgets.graphicsView->viewport()->mapToGlobal(at), QPoint(),
        QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent to the viewport, which is where a scroll area receives its wheel events, with the
    // position given in the viewport's own coordinates.
    QCoreApplication::sendEvent(widgets.graphicsView->viewport(), &event);
    return true;
}

// Works out the file name, the picture's size and the earlier file's bytes first, then saves by
// one of three routes and compares. In the full folder a refusal is accepted too, provided it left
// the earlier state untouched.
bool Soak::save()
{
    const int route = random.bounded(3);
    note(QStringLiteral("Save by %1").arg(route == 0 ? "button" : route == 1 ? "Ctrl+S" : "menu"));

    // What Save should write, worked out before it runs.
    const bool enabled = widgets.saveButton->isEnabled();
    const int row = widgets.itemList->currentRow();
    // Stays empty when Save should write nothing, because it is disabled or no row is current.
    std::optional<QString> expected;
    // The name is made of the row's first three cells as shown: 3, 3.33333 and 5 give
    // "3_3.33333_5.png".
    if (enabled && widgets.itemList->rowCount() > 0 && row >= 0)
        expected = widgets.itemList->item(row, 0)->text() + '_'
            + widgets.itemList->item(row, 1)->text() + '_' + widgets.itemList->item(row, 2)->text()
            + QStringLiteral(".png");
    const QRectF rect = widgets.scene() ? widgets.scene()->sceneRect() : QRectF();
    QByteArray before;
    const bool existed = expected && QFile::exists(dir.filePath(*expected));
    if (existed) {
        QFile file(dir.filePath(*expected));
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read %1").arg(*expected));
        // The whole content, so that after a refused save the file can be compared byte by byte.
        before = file.readAll();
    }
    // Half of the saves in the full folder change the room first, to between 0 and 31 KB; the
    // others take what is left. The first run has no full folder and makes no draw here.
    if (full && random.bounded(2) == 0) {
        const int freeKb = random.bounded(32);
        note(QStringLiteral("leave %1 KB free").arg(freeKb));
        if (!full->fill(freeKb * 1024))
            return fail(QStringLiteral("cannot fill the folder"));
    }

    // The button is clicked even when it is disabled, which must then do nothing.
    if (route == 0) {
        QTest::mouseClick(widgets.saveButton, Qt::LeftButton);
    } else if (route == 1) {
        if (!activate())
            return false;
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    } else if (widgets.actionSave_Image->isEnabled()) {
        // A greyed menu entry cannot be chosen; QAction::trigger() would
        // still fire.
        widgets.actionSave_Image->trigger();
    }

    // If Save wrote a file all the same, check() finds it, because its name was not added to
    // savedFiles.
    if (!expected)
        return true;
    const QString refused =
        QStringLiteral("Could not save %1: No space left on device").arg(*expected);
    // The message must match to the letter, with the file's name in it. Without a full folder this
    // branch is skipped, and a refusal fails in the checks further down.
    if (full && window.statusBar()->currentMessage() == refused) {
        QFile file(dir.filePath(*expected));
        // A file that was there must hold the same bytes, and one that was not must still be
        // missing. savedFiles needs no change in either case.
        if (file.exists() != existed
            || (existed && (!file.open(QIODevice::ReadOnly) || file.readAll() != before)))
            return fail(QStringLiteral("%1 changed by a refused save").arg(*expected));
        ++savesRefused;
        return true;
    }
    savedFiles.insert(*expected);
    ++filesSaved;
    QImageReader reader(dir.filePath(*expected));
    const QSize size = reader.size();
    // Multiplied in 64 bits, as a large drawing could exceed the range of an int.
    const qint64 pixels = qint64(rect.width()) * qint64(rect.height());
    // Up to 100 million pixels the picture has the scene's size with fractions cut off. A larger
    // scene, say 12000 x 10000, has to come out scaled down: not empty, and within that limit.
    const bool sizeRight = pixels <= 100'000'000
        ? size == QSize(int(rect.width()), int(rect.height()))
        : qint64(size.width()) * size.height() <= 100'000'000 && size.width() > 0;
    if (reader.format() != "png" || !sizeRight)
        return fail(QStringLiteral("%1 is not a %2 x %3 PNG: %4 x %5")
                        .arg(*expected)
                        .arg(rect.width())
                        .arg(rect.height())
                        .arg(size.width())
                        .arg(size.height()));
    const QString status = window.statusBar()->currentMessage();
    // Tests just the beginning, so the message may go on after the file's name.
    if (!status.startsWith(QStringLiteral("Saved ") + *expected))
        return fail(QStringLiteral("status \"%1\" after saving %2").arg(status, *expected));
    return true;
}

// Opens About or Help whether or not one is open already, and expects one more dialog each time,
// so several of the same kind can be open together.
bool Soak::openDialog()
{
    const bool about = random.bounded(2);
    const bool byKey = random.bounded(2);
    note(QStringLiteral("%1 by %2").arg(about ? "About" : "Help", byKey ? "shortcut" : "menu"));
    if (byKey) {
        if (!activate())
            return false;
        QTest::keyClick(&window, about ? Qt::Key_I : Qt::Key_H, Qt::ControlModifier);
    } else {
        (about ? widgets.actionAbout : widgets.actionHelp)->trigger();
    }
    // The open ones and the new one; closed ones are gone.
    const QList<QDialog *> dialogs = window.findChildren<QDialog *>();
    if (dialogs.size() != openDialogs.size() + 1) {
        return fail(QStringLiteral("%1 dialogs, %2 expected")
                        .arg(dialogs.size())
                        .arg(openDialogs.size() + 1));
    }
    if (!dialogs.last()->isVisible())
        return fail(QStringLiteral("the new dialog is not shown"));
    // Qt lists children in the order they were added, so the last one is the new one.
    openDialogs << dialogs.last();
    ++dialogsOpened;
    return true;
}

bool Soak::closeDialog()
{
    if (openDialogs.isEmpty())
        return true;
    // Taken out of the list before it is closed, so openDialogs holds just the ones that should
    // still be open when openDialog() counts them.
    QPointer<QDialog> dialog = openDialogs.takeAt(random.bounded(openDialogs.size()));
    // Nothing but this function should get rid of a dialog while the window lives, so a null
    // pointer here means one was lost.
    if (!dialog)
        return fail(QStringLiteral("a dialog went before the window"));
    const bool byEscape = random.bounded(2);
    note(QStringLiteral("close a dialog by %1").arg(byEscape ? "Escape" : "its close box"));
    if (byEscape)
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        dialog->close();
    // Closing leaves the deletion for later, so the dialog can still be asked. Once the posted
    // deletions are sent below, the pointer must be null.
    if (dialog->isVisible())
        return fail(QStringLiteral("the dialog stays open"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (dialog)
        return fail(QStringLiteral("a closed dialog is kept"));
    return true;
}

// What must hold after each action, whatever it was: the angle order, Save and its menu entry
// matching the drawing, and the directory matching savedFiles.
bool Soak::check()
{
    // Starts at the second row, so a table of none or one passes. Equal angles are in order too.
    // The loop covers the whole table each time, so its cost grows with the searches that
    // calculate() lets through.
    for (int row = 1; row < widgets.itemList->rowCount(); ++row) {
        const double before = widgets.itemList->item(row - 1, 3)->data(Qt::DisplayRole).toDouble();
        const double angle = widgets.itemList->item(row, 3)->data(Qt::DisplayRole).toDouble();
        if (angle < before)
            return fail(QStringLiteral("rows %1 and %2 out of order by angle: %3 > %4")
                            .arg(row - 1)
                            .arg(row)
                            .arg(before)
                            .arg(angle));
    }

    // Both ways of saving must agree with the scene in both directions: enabled without a drawing
    // fails, and so does a drawing that cannot be saved.
    const bool drawing = widgets.scene() && !widgets.scene()->items().isEmpty();
    if (widgets.saveButton->isEnabled() != drawing
        || widgets.actionSave_Image->isEnabled() != drawing)
        return fail(QStringLiteral("Save button %1, menu entry %2, drawing %3")
                        .arg(widgets.saveButton->isEnabled())
                        .arg(widgets.actionSave_Image->isEnabled())
                        .arg(drawing));

    // Hidden files too: a write through a temporary file must not leave one.
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QSet<QString> found(entries.begin(), entries.end());
    // The file that takes up the room in the full folder is the test's own. In an ordinary folder
    // there is none, and removing a missing name does nothing.
    found.remove(QString::fromLatin1(FullFolder::fillerName));
    if (found != savedFiles) {
        // The two differences tell a stray file, such as a leftover temporary one, from a saved
        // file that has vanished.
        QStringList unexpected = (found - savedFiles).values();
        QStringList missing = (savedFiles - found).values();
        return fail(QStringLiteral("unexpected files [%1], missing [%2]")
                        .arg(unexpected.join(", "), missing.join(", ")));
    }
    return true;
}

bool Soak::step(int number)
{
    note(QStringLiteral("-- action %1").arg(number));
    // One draw chooses the action, with the ranges as weights: typing 26 in a hundred, Calculate,
    // clicking a row and Save 12 each, a switch, the table's keys and the wheel 10 each, opening
    // and closing a dialog 4 each.
    const int pick = random.bounded(100);
    bool ok;
    if (pick < 26)
        ok = typeIntoField();
    else if (pick < 36)
        ok = toggleSwitch();
    else if (pick < 48)
        ok = calculate();
    else if (pick < 60)
        ok = pickRowByMouse();
    else if (pick < 70)
        ok = pickRowByKeyboard();
    else if (pick < 80)
        ok = wheel();
    else if (pick < 92)
        ok = save();
    else if (pick < 96)
        ok = openDialog();
    else
        ok = closeDialog();
    // The event loop runs between two things a user does.
    QCoreApplication::processEvents();
    // check() is skipped when the action itself failed, so its message stays the first one and is
    // not overwritten.
    return ok && check();
}

// The run in an ordinary folder. Seed and length can come from the environment; a variable that is
// not set or not a number leaves ok false and the default in place.
void SoakTest::randomUserActions()
{
    bool ok = false;
    const quint32 seed = quint32(qEnvironmentVariableIntValue("TRIGONIX_SOAK_SEED", &ok));
    const quint32 usedSeed = ok ? seed : 280;
    const int requested = qEnvironmentVariableIntValue("TRIGONIX_SOAK_ACTIONS", &ok);
    const int actions = ok ? requested : 3000;

    // Created after init() has made the working directory and destroyed at the end of this
    // function, before cleanup() drops it.
    Soak soak(usedSeed, workDir->path());
    for (int action = 1; action <= actions; ++action) {
        if (!soak.step(action)) {
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2: %3\nlast actions:\n%4")
                                 .arg(usedSeed)
                                 .arg(action)
                                 .arg(soak.failure, soak.trail())));
        }
    }
    qInfo("%d searches (%d with rows), %d rows picked, %d files saved, %d dialogs; large "
          "searches: %s",
        soak.calculations, soak.calculationsWithRows, soak.rowsPicked, soak.filesSaved,
        soak.dialogsOpened, qPrintable(soak.largeSearches.join(", ")));
    // A run that never got as far as a drawing or a file has soaked nothing.
    if (actions >= 1000) {
        // Low floors for a run of 3000, where about 360 actions each are drawn for Calculate and
        // for Save. They apply from 1000 actions on, so a short exploring run is not failed for
        // doing little.
        QVERIFY(soak.calculationsWithRows >= 20);
        QVERIFY(!soak.largeSearches.isEmpty());
        QVERIFY(soak.rowsPicked >= 50);
        QVERIFY(soak.filesSaved >= 20);
        QVERIFY(soak.dialogsOpened >= 20);
    }
}

// Runs the same actions in a small folder and expects both outcomes often enough. Its seed can be
// set from the environment, but its length is fixed.
void SoakTest::savesIntoANearlyFullFolder()
{
    FullFolder full(1024 * 1024);
    // Where such a folder cannot be set up the test is skipped with the reason, not failed.
    if (!full.isMounted())
        QSKIP(qPrintable(full.reason()));
    QVERIFY(full.fill(32 * 1024));
    const QString previous = QDir::currentPath();
    // Done before the Soak is created, so that what its window saves lands in the folder that
    // check() lists.
    QVERIFY(QDir::setCurrent(full.path()));

    bool ok = false;
    const quint32 seed = quint32(qEnvironmentVariableIntValue("TRIGONIX_SOAK_SEED", &ok));
    const quint32 usedSeed = ok ? seed : 281;
    const int actions = 2000;
    Soak soak(usedSeed, full.path(), &full);
    // Collected instead of calling QFAIL in the loop, because QFAIL returns from the function at
    // once and the working directory would not be set back.
    QString failure;
    for (int action = 1; action <= actions && failure.isEmpty(); ++action) {
        if (!soak.step(action)) {
            failure = QStringLiteral("seed %1, action %2: %3\nlast actions:\n%4")
                          .arg(usedSeed)
                          .arg(action)
                          .arg(soak.failure, soak.trail());
        }
    }
    // Set back before the folder goes out of scope, on success and on failure alike, so the
    // process is no longer inside it by then.
    QDir::setCurrent(previous);
    if (!failure.isEmpty())
        QFAIL(qPrintable(failure));
    qInfo("%d files saved, %d saves refused for a full disk", soak.filesSaved, soak.savesRefused);
    QVERIFY(soak.filesSaved >= 10);
    // Without refusals the run would have shown nothing about a full disk, and without successes
    // nothing about saving there.
    QVERIFY(soak.savesRefused >= 5);
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
