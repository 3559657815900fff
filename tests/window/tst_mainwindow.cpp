// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/trigonix.h"
#include "quietmessages.h"
#include "windowwidgets.h"
#include "workingdirectory.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <optional>

namespace {

// A Qt message handler is a plain function pointer and carries no state of its own, so the text it
// receives is gathered at file scope. startupMessage clears the list before installing
// captureMessage, and other tests leave it alone.
QStringList capturedMessages;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedMessages.append(message);
}

// Gives the exact bit pattern of a float, so zoomFactors can compare without the tolerance
// QCOMPARE allows on floating point values. For instance 1.1f gives 0x3F8CCCCD.
quint32 floatBits(float value)
{
    quint32 bits;
    // Copying the bytes is the defined way to reinterpret them; reading the float through a
    // quint32 pointer would break the aliasing rules.
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// A scene wheel event as the view would deliver it.
void sendWheel(QGraphicsScene *scene, int delta, Qt::Orientation orientation)
{
    QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
    event.setDelta(delta);
    event.setOrientation(orientation);
    // sendEvent delivers synchronously, so the scene has already handled the wheel when this
    // returns and its state can be read at once.
    QCoreApplication::sendEvent(scene, &event);
}

} // namespace

// Qt Test runs the private slots in declaration order, once for each row that the matching _data
// slot supplies, with init and cleanup around each run. Tests that need a window build their own
// on the stack, so no widget state passes from one to the next. Most look up widgets by object
// name, which makes those names part of what the form must keep.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test. The handler stays in place for the whole run, except while
    // startupMessage swaps in its own and puts this one back.
    void initTestCase() { qInstallMessageHandler(dropExpectedMessages); }
    void init();
    void cleanup();

    void widgetTree_data();
    void widgetTree();
    void formOrderMatchesDeclaration();
    void windowGeometryAndIcon();
    void scaleFactorIsBounded_data();
    void scaleFactorIsBounded();
    void sizesAndPolicies_data();
    void sizesAndPolicies();
    void texts_data();
    void texts();
    void gridPositions_data();
    void gridPositions();
    void fieldsAndTabOrder();
    void tableAndViewProperties();
    void menus();
    void startupMessage();
    void applicationWideShortcuts();
    void windowOnlyShortcuts();
    void keypadEnterCalculates();
    void zoomFactors();
    void wheelScalesView_data();
    void wheelScalesView();
    void wheelWithoutDrawingDoesNothing();
    void closingEndsEventLoop_data();
    void closingEndsEventLoop();

private:
    // Optional so that the directory can be made and destroyed around each test run instead of
    // living as long as the test object.
    std::optional<WorkingDirectory> workDir;
};

void MainWindowTest::init()
{
    // The window looks for its icon in the working directory: start each
    // test in an empty one.
    workDir.emplace();
    // A failure here makes Qt Test skip the test function, so no window is built in a directory
    // that could not be set up.
    QVERIFY(workDir->isValid());
}

void MainWindowTest::cleanup()
{
    // Windows are locals of the test functions, so they are already destroyed when the directory
    // goes.
    workDir.reset();
}

void MainWindowTest::widgetTree_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");

    // Each entry holds object name, class name and the object name of the parent. The entries
    // owned by the window itself name \"trigonix\", which widgetTree first confirms to be the
    // window's own object name.
    const char *const tree[][3] = {
        { "actionQuit", "QAction", "trigonix" },
        { "actionAbout", "QAction", "trigonix" },
        { "actionSave_Image", "QAction", "trigonix" },
        { "actionHelp", "QAction", "trigonix" },
        { "centralwidget", "QWidget", "trigonix" },
        { "horizontalLayout", "QHBoxLayout", "centralwidget" },
        { "verticalLayout", "QVBoxLayout", "horizontalLayout" },
        { "groupBox", "QGroupBox", "centralwidget" },
        { "gridLayoutWidget", "QWidget", "groupBox" },
        { "gridLayout", "QGridLayout", "gridLayoutWidget" },
        { "halfSelector", "QCheckBox", "gridLayoutWidget" },
        { "saveButton", "QPushButton", "gridLayoutWidget" },
        { "label", "QLabel", "gridLayoutWidget" },
        { "heightLabel", "QLabel", "gridLayoutWidget" },
        { "multipleSelector", "QCheckBox", "gridLayoutWidget" },
        { "calculateButton", "QPushButton", "gridLayoutWidget" },
        { "toleranceField", "QLineEdit", "gridLayoutWidget" },
        { "lengthField", "QLineEdit", "gridLayoutWidget" },
        { "toleranceSelector", "QCheckBox", "gridLayoutWidget" },
        { "heightField", "QLineEdit", "gridLayoutWidget" },
        { "lengthLabel", "QLabel", "gridLayoutWidget" },
        { "studlessSelector", "QCheckBox", "gridLayoutWidget" },
        { "quitButton", "QPushButton", "gridLayoutWidget" },
        { "toleranceError", "QLabel", "gridLayoutWidget" },
        { "label_2", "QLabel", "gridLayoutWidget" },
        { "leftBox", "QGroupBox", "centralwidget" },
        { "horizontalLayout_4", "QHBoxLayout", "leftBox" },
        { "itemList", "QTableWidget", "leftBox" },
        { "rightBox", "QGroupBox", "centralwidget" },
        { "horizontalLayout_3", "QHBoxLayout", "rightBox" },
        { "graphicsView", "QGraphicsView", "rightBox" },
        { "menubar", "QMenuBar", "trigonix" },
        { "menuFile", "QMenu", "menubar" },
        { "menuHelp", "QMenu", "menubar" },
        { "statusBar", "QStatusBar", "trigonix" },
    };
    // Stops the build when an entry is added or dropped without the count being changed on
    // purpose.
    static_assert(sizeof tree / sizeof tree[0] == 35);
    // The object name also serves as the row's tag, so a failure report says which widget is
    // wrong. Qt Test stores a streamed C string as a QString, which is what the columns are
    // declared to hold.
    for (const auto &row : tree)
        QTest::newRow(row[0]) << row[0] << row[1] << row[2];
}

void MainWindowTest::widgetTree()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);

    trigonix window;
    QCOMPARE(window.objectName(), QStringLiteral("trigonix"));
    // The search is recursive and has no type filter, so a size of 1 also proves that the name is
    // unique in the window. Lookups by name in the other tests depend on that.
    const QList<QObject *> matches = window.findChildren<QObject *>(name);
    QCOMPARE(matches.size(), 1);
    // Taking the first element is valid because a failed QCOMPARE returns from the test, so an
    // empty list never gets this far.
    QObject *object = matches.first();
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
    // Layouts are parented to the widget they manage, or to the layout that
    // nests them.
    QCOMPARE(object->parent()->objectName(), parentName);
}

void MainWindowTest::formOrderMatchesDeclaration()
{
    // Widgets of the control grid are created in declaration order, so they
    // are the grid widget's children in that order.
    trigonix window;
    QStringList names;
    for (QObject *object : windowChild<QWidget>(window, "gridLayoutWidget")->children()) {
        // The grid layout is a child object of the same widget, and this keeps it out of the list
        // of names.
        if (object->isWidgetType())
            names << object->objectName();
    }
    const QStringList expected = { "halfSelector", "saveButton", "label", "heightLabel",
        "multipleSelector", "calculateButton", "toleranceField", "lengthField", "toleranceSelector",
        "heightField", "lengthLabel", "studlessSelector", "quitButton", "toleranceError",
        "label_2" };
    // The order matters beyond looks: Qt builds the default focus chain and the stacking of
    // siblings from the order of creation.
    QCOMPARE(names, expected);
}

void MainWindowTest::windowGeometryAndIcon()
{
    trigonix window;
    QCOMPARE(window.size(), QSize(1210, 643));
    QCOMPARE(window.minimumSize(), QSize(1200, 640));
    QCOMPARE(window.windowTitle(), QStringLiteral("LEGO TRIGONIX"));
    // Asks for less than the minimum in both directions; Qt must clamp 800 x 400 to 1200 x 640
    // rather than accept it.
    window.resize(800, 400);
    QCOMPARE(window.size(), QSize(1200, 640));
    // Confirms the precondition of the next check: with an icon file present, the window icon
    // could have sizes and the test would fail for the wrong reason.
    QVERIFY(!QFile::exists(QStringLiteral("trigonix_64.png")));
    // An icon made from a file that cannot be found reports no sizes, so the window has to come up
    // without its image.
    QVERIFY(window.windowIcon().availableSizes().isEmpty());
}

void MainWindowTest::scaleFactorIsBounded_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("asked");
    QTest::addColumn<QByteArray>("used"); // the variable afterwards
    QTest::addColumn<bool>("warned");

    const QByteArray scale("QT_SCALE_FACTOR");
    const QByteArray screens("QT_SCREEN_SCALE_FACTORS");
    QTest::newRow("screens 1000") << screens << QByteArray("1000") << QByteArray("8") << true;
    // The list form may name its screens. The entry out of range is rewritten to 8, while its name
    // and the neighbouring DP-1=1.5 stay as they were.
    QTest::newRow("named screens")
        << screens << QByteArray("HDMI-1=1000;DP-1=1.5") << QByteArray("HDMI-1=8;DP-1=1.5") << true;
    // One bad entry is enough for a warning: 0.01 rises to the lower bound of 0.25 and the 2
    // before it is kept.
    QTest::newRow("screens 2;0.01")
        << screens << QByteArray("2;0.01") << QByteArray("2;0.25") << true;
    QTest::newRow("screens 1.5;2")
        << screens << QByteArray("1.5;2") << QByteArray("1.5;2") << false;

    // From here the single factor is tried. Values above 8, infinity included, come down to 8, and
    // positive values below 0.25 go up to 0.25.
    QTest::newRow("1000") << scale << QByteArray("1000") << QByteArray("8") << true;
    QTest::newRow("inf") << scale << QByteArray("inf") << QByteArray("8") << true;
    QTest::newRow("1e308") << scale << QByteArray("1e308") << QByteArray("8") << true;
    QTest::newRow("8.5") << scale << QByteArray("8.5") << QByteArray("8") << true;
    QTest::newRow("0.1") << scale << QByteArray("0.1") << QByteArray("0.25") << true;
    QTest::newRow("1e-300") << scale << QByteArray("1e-300") << QByteArray("0.25") << true;
    // The bounds themselves are allowed: 8 and 0.25 pass through unchanged and give no warning.
    QTest::newRow("8") << scale << QByteArray("8") << QByteArray("8") << false;
    QTest::newRow("0.25") << scale << QByteArray("0.25") << QByteArray("0.25") << false;
    QTest::newRow("1.5") << scale << QByteArray("1.5") << QByteArray("1.5") << false;
    // What Qt ignores stays for Qt to ignore.
    QTest::newRow("no number") << scale << QByteArray("big") << QByteArray("big") << false;
    // Zero and negative numbers are below 0.25 too, but they are expected to stay as written and
    // not to be raised to the bound.
    QTest::newRow("0") << scale << QByteArray("0") << QByteArray("0") << false;
    QTest::newRow("-3") << scale << QByteArray("-3") << QByteArray("-3") << false;
    QTest::newRow("nan") << scale << QByteArray("nan") << QByteArray("nan") << false;
}

// A scale no screen can show (the window grew past 2.7 GB at 1000) is
// brought within bounds before the application reads it, and the warning
// names what was asked and what is used.
void MainWindowTest::scaleFactorIsBounded()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, asked);
    QFETCH(QByteArray, used);
    QFETCH(bool, warned);

    // qgetenv returns an empty array both for an unset variable and for one set to nothing, so
    // this flag is needed to restore the right one of the two.
    const bool wasSet = qEnvironmentVariableIsSet(variable.constData());
    const QByteArray before = qgetenv(variable.constData());
    qputenv(variable.constData(), asked);
    const std::optional<trigonix::ScaleBound> bound =
        trigonix::boundScaleFactor(variable.constData());
    // The result is read and the environment restored before anything is compared. A failing
    // QCOMPARE returns at once and would otherwise leave the test value behind for later rows and
    // windows.
    const QByteArray after = qgetenv(variable.constData());
    if (wasSet)
        qputenv(variable.constData(), before);
    else
        qunsetenv(variable.constData());

    QCOMPARE(after, used);
    // The function returns a value exactly when it changed the variable, so the optional doubles
    // as the sign that a warning is due.
    QCOMPARE(bound.has_value(), warned);
    if (bound) {
        // For the row \"1000\" the text is \"QT_SCALE_FACTOR=1000 is beyond what a screen can
        // show; using 8\". The three-argument form of arg replaces all markers in one pass, so a
        // percent sign in a value could not be taken for another marker.
        QCOMPARE(trigonix::scaleBoundWarning(*bound),
            QString("%1=%2 is beyond what a screen can show; using %3")
                .arg(QString::fromLatin1(variable), QString::fromLatin1(asked),
                    QString::fromLatin1(used)));
    }
}

void MainWindowTest::sizesAndPolicies_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");

    const QSize none(0, 0);
    // QWIDGETSIZE_MAX is the maximum Qt gives a widget that was never limited, just as a minimum
    // of 0 x 0 means that none was set.
    const QSize unlimited(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The policies are held as int to match the int columns; the test casts the widget's policy
    // the same way before comparing.
    const int fixed = QSizePolicy::Fixed;
    const int expanding = QSizePolicy::Expanding;
    const int minimumExpanding = QSizePolicy::MinimumExpanding;
    const int preferred = QSizePolicy::Preferred;
    // Streams the name and hands back the row, so that the caller can go on with the other
    // columns. The values must follow in the order of the addColumn calls: minimum, maximum,
    // horizontal, vertical.
    auto row = [](const char *name) -> QTestData & {
        return QTest::newRow(name) << QString::fromLatin1(name);
    };
    row("centralwidget") << QSize(1200, 595) << unlimited << minimumExpanding << minimumExpanding;
    row("groupBox") << QSize(500, 162) << unlimited << fixed << fixed;
    row("leftBox") << QSize(500, 408) << unlimited << fixed << minimumExpanding;
    row("rightBox") << QSize(677, 577) << unlimited << expanding << expanding;
    // Minimum and maximum width are both 479, so the list keeps its width and grows in height
    // alone, from 380 upwards.
    row("itemList") << QSize(479, 380) << QSize(479, QWIDGETSIZE_MAX) << fixed << expanding;
    row("graphicsView") << QSize(661, 546) << unlimited << expanding << expanding;
    row("halfSelector") << none << QSize(150, 22) << fixed << fixed;
    row("saveButton") << QSize(85, 27) << QSize(85, 27) << fixed << fixed;
    row("label") << none << QSize(100, 22) << fixed << fixed;
    row("heightLabel") << none << QSize(150, 22) << fixed << fixed;
    row("multipleSelector") << none << QSize(150, 22) << fixed << fixed;
    row("calculateButton") << QSize(85, 27) << QSize(85, 27) << fixed << fixed;
    row("toleranceField") << none << QSize(75, 29) << fixed << fixed;
    row("lengthField") << none << QSize(75, 29) << fixed << fixed;
    row("toleranceSelector") << none << QSize(150, 22) << fixed << fixed;
    row("heightField") << none << QSize(75, 29) << fixed << fixed;
    row("lengthLabel") << none << QSize(150, 22) << fixed << fixed;
    row("studlessSelector") << none << unlimited << fixed << fixed;
    row("quitButton") << none << unlimited << fixed << fixed;
    row("toleranceError") << none << unlimited << preferred << preferred;
    row("label_2") << none << unlimited << preferred << preferred;
}

void MainWindowTest::sizesAndPolicies()
{
    QFETCH(QString, name);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    QFETCH(int, horizontal);
    QFETCH(int, vertical);

    trigonix window;
    // The temporary byte array made from the name lives until the end of the full expression, so
    // the pointer is valid for the duration of the lookup but must not be kept.
    const QWidget *widget = windowChild<QWidget>(window, name.toLatin1().constData());
    QCOMPARE(widget->minimumSize(), minimum);
    QCOMPARE(widget->maximumSize(), maximum);
    QCOMPARE(int(widget->sizePolicy().horizontalPolicy()), horizontal);
    QCOMPARE(int(widget->sizePolicy().verticalPolicy()), vertical);
    QCOMPARE(widget->sizePolicy().horizontalStretch(), 0);
    QCOMPARE(widget->sizePolicy().verticalStretch(), 0);
}

void MainWindowTest::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");

    auto row = [](const char *name, const char *text, const char *shortcut = "") {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(text)
                            << QString::fromLatin1(shortcut);
    };
    row("actionQuit", "Quit", "Ctrl+Q");
    row("actionAbout", "About", "Ctrl+I");
    row("actionSave_Image", "Save Image", "Ctrl+S");
    row("actionHelp", "Help", "Ctrl+H");
    row("groupBox", "Control");
    row("halfSelector", "with half offsets");
    row("saveButton", "Save Image");
    row("label", "%");
    row("heightLabel", "Max. height (bricks)");
    row("multipleSelector", "with multiples", "Ctrl+M");
    // In a Qt key sequence \"Enter\" is the key on the keypad, while the main key is called
    // \"Return\". keypadEnterCalculates presses that key.
    row("calculateButton", "Calculate", "Enter");
    row("toleranceSelector", "with tolerance");
    row("lengthLabel", "Max. length (holes)");
    row("studlessSelector", "studless");
    row("quitButton", "Quit");
    row("toleranceError", "");
    row("label_2", "Error:");
    row("leftBox", "Triangles");
    row("rightBox", "Drawing");
    // The ampersand marks the menu's mnemonic and is part of what title() returns, so it has to be
    // in the expected text.
    row("menuFile", "&File");
    row("menuHelp", "&Help");
}

void MainWindowTest::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);

    trigonix window;
    QObject *object = windowChild<QObject>(window, name.toLatin1().constData());
    QString shown;
    QKeySequence keys;
    // Qt has no common accessor for the visible text, so the type decides which one is asked.
    // QAbstractButton covers check boxes and push buttons alike. Labels, group boxes and menus
    // leave the key sequence empty, and an object of any other type would leave the text empty as
    // well.
    if (auto *action = qobject_cast<QAction *>(object)) {
        shown = action->text();
        keys = action->shortcut();
    } else if (auto *button = qobject_cast<QAbstractButton *>(object)) {
        shown = button->text();
        keys = button->shortcut();
    } else if (auto *label = qobject_cast<QLabel *>(object)) {
        shown = label->text();
    } else if (auto *box = qobject_cast<QGroupBox *>(object)) {
        shown = box->title();
    } else if (auto *menu = qobject_cast<QMenu *>(object)) {
        shown = menu->title();
    }
    QCOMPARE(shown, text);
    // Comparing key sequences rather than strings keeps the check independent of how a shortcut is
    // spelled or translated.
    QCOMPARE(keys, QKeySequence(shortcut));
}

void MainWindowTest::gridPositions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    // Laid out as the form is: the first index is the grid row, the second the column. The null
    // entry is the one empty cell, at row 2, column 3.
    const char *const grid[4][4] = {
        { "halfSelector", "lengthField", "lengthLabel", "saveButton" },
        { "multipleSelector", "heightField", "heightLabel", "calculateButton" },
        { "toleranceSelector", "toleranceField", "label", nullptr },
        { "studlessSelector", "label_2", "toleranceError", "quitButton" },
    };
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Skipping the empty cell leaves 15 test rows out of 16 cells, the same number that
            // gridPositions expects from the layout.
            if (grid[row][column])
                QTest::newRow(grid[row][column]) << grid[row][column] << row << column;
        }
    }
}

void MainWindowTest::gridPositions()
{
    QFETCH(QString, name);
    QFETCH(int, row);
    QFETCH(int, column);

    trigonix window;
    auto *grid = windowChild<QGridLayout>(window, "gridLayout");
    QCOMPARE(grid->count(), 15);
    // indexOf returns -1 for a widget the layout does not manage, and getItemPosition would then
    // leave its output variables unset; hence the check before it is called.
    const int index = grid->indexOf(windowChild<QWidget>(window, name.toLatin1().constData()));
    QVERIFY(index >= 0);
    int r, c, rowSpan, columnSpan;
    grid->getItemPosition(index, &r, &c, &rowSpan, &columnSpan);
    // A point is x before y, so the column goes first on both sides. Comparing the pair shows both
    // coordinates when one is wrong.
    QCOMPARE(QPoint(c, r), QPoint(column, row));
    QCOMPARE(QSize(columnSpan, rowSpan), QSize(1, 1));
    QCOMPARE(grid->contentsMargins(), QMargins(0, 0, 0, 0));
    // The grid widget is placed by fixed coordinates inside groupBox. It ends at 10 + 481 = 491
    // across and 20 + 134 = 154 down, within the box's minimum of 500 x 162.
    QCOMPARE(windowChild<QWidget>(window, "gridLayoutWidget")->geometry(), QRect(10, 20, 481, 134));
}

void MainWindowTest::fieldsAndTabOrder()
{
    trigonix window;
    const QPair<const char *, int> fields[] = { { "lengthField", 4 }, { "heightField", 4 },
        { "toleranceField", 5 } };
    for (const auto &[name, maxLength] : fields) {
        auto *field = windowChild<QLineEdit>(window, name);
        QCOMPARE(field->maxLength(), maxLength);
        QCOMPARE(field->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        QVERIFY(field->text().isEmpty());
        QVERIFY(!field->validator());
        // Seven digits are more than any of the fields accepts, so the length limit has to cut the
        // input: a limit of 4 leaves \"1234\" and a limit of 5 leaves \"12345\".
        QTest::keyClicks(field, QStringLiteral("1234567"));
        QCOMPARE(field->text().size(), maxLength);
    }
    for (const char *name :
        { "halfSelector", "multipleSelector", "toleranceSelector", "studlessSelector" })
        QVERIFY(!windowChild<QCheckBox>(window, name)->isChecked());
    QCOMPARE(
        windowChild<QLabel>(window, "heightLabel")->textInteractionFlags(), Qt::NoTextInteraction);
    QCOMPARE(
        windowChild<QLabel>(window, "lengthLabel")->textInteractionFlags(), Qt::NoTextInteraction);
    QVERIFY(windowChild<QPushButton>(window, "calculateButton")->isDefault());

    const char *const chain[] = { "lengthField", "heightField", "calculateButton", "halfSelector",
        "multipleSelector", "graphicsView" };
    // Six names make five links, so the loop stops one short of the end to keep chain[i + 1] in
    // range.
    for (int i = 0; i + 1 < 6; ++i) {
        // nextInFocusChain gives the immediate neighbour, whether or not it accepts focus. Even a
        // label slipped in between two of these widgets would therefore fail the test.
        QCOMPARE(windowChild<QWidget>(window, chain[i])->nextInFocusChain()->objectName(),
            QString::fromLatin1(chain[i + 1]));
    }

    // The style sheet is compared as text, so the line break and the spacing count too, not just
    // the rules.
    const QString style = QStringLiteral(
        "QGroupBox { border: 2px solid gray; margin-top: 1ex; }\n"
        "QGroupBox::Title { subcontrol-origin: margin; padding-left: 1ex; padding-right: 1ex; }");
    for (const char *name : { "groupBox", "leftBox", "rightBox" })
        QCOMPARE(windowChild<QGroupBox>(window, name)->styleSheet(), style);
}

void MainWindowTest::tableAndViewProperties()
{
    trigonix window;
    auto *table = windowChild<QTableWidget>(window, "itemList");
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(table->columnCount(), 4);
    QStringList labels;
    for (int column = 0; column < 4; ++column) {
        QCOMPARE(table->columnWidth(column), 100);
        labels << table->horizontalHeaderItem(column)->text();
    }
    QCOMPARE(labels, QStringList({ "Holes", "Bricks", "Holes", "Angle" }));
    // family() returns the name that was asked for, not the font found for it, so the check holds
    // on machines without that font.
    QCOMPARE(table->font().family(), QStringLiteral("Ubuntu"));
    // The cursor is set on the viewport, the child widget that covers the cells and receives the
    // mouse, rather than on the table's frame.
    QCOMPARE(table->viewport()->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!table->hasAutoScroll());
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(!table->tabKeyNavigation());
    QVERIFY(!table->showDropIndicator());
    QVERIFY(!table->dragDropOverwriteMode());
    QVERIFY(table->alternatingRowColors());
    QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(!table->isSortingEnabled());
    QVERIFY(!table->isCornerButtonEnabled());

    // The button and the menu entry are separate ways to save, and both have to start out disabled
    // while there is no drawing.
    QVERIFY(!windowChild<QPushButton>(window, "saveButton")->isEnabled());
    QVERIFY(!windowChild<QAction>(window, "actionSave_Image")->isEnabled());

    auto *view = windowChild<QGraphicsView>(window, "graphicsView");
    QVERIFY(view->hasMouseTracking());
    QCOMPARE(view->dragMode(), QGraphicsView::ScrollHandDrag);
    QCOMPARE(view->transformationAnchor(), QGraphicsView::AnchorUnderMouse);
    QCOMPARE(view->resizeAnchor(), QGraphicsView::AnchorUnderMouse);
    QCOMPARE(view->viewportUpdateMode(), QGraphicsView::FullViewportUpdate);
    // A fresh view has no scene at all. wheelScalesView obtains one by selecting a table row, and
    // wheelWithoutDrawingDoesNothing depends on its absence.
    QVERIFY(!view->scene());
}

void MainWindowTest::menus()
{
    trigonix window;
    auto *bar = windowChild<QMenuBar>(window, "menubar");
    QCOMPARE(window.menuBar(), bar);
    QCOMPARE(window.statusBar(), windowChild<QStatusBar>(window, "statusBar"));
    // File comes first and Help last; the menus between are additions.
    const QList<QAction *> top = bar->actions();
    QVERIFY(top.size() >= 2);
    // Compares pointers, so the entry must open this very menu and not merely one with the same
    // title.
    QCOMPARE(top.first()->menu(), windowChild<QMenu>(window, "menuFile"));
    QCOMPARE(top.last()->menu(), windowChild<QMenu>(window, "menuHelp"));

    // Undo of a Show in Main Window first, on its own.
    const QList<QAction *> edit = windowChild<QMenu>(window, "menuEdit")->actions();
    // The size is checked before the elements, which keeps the indexing below in range, and it
    // counts the separator as an entry.
    QCOMPARE(edit.size(), 5);
    QCOMPARE(edit[0]->objectName(), QStringLiteral("actionUndo"));
    QVERIFY(edit[1]->isSeparator());
    QCOMPARE(edit[2]->objectName(), QStringLiteral("actionCopy"));
    QCOMPARE(edit[3]->objectName(), QStringLiteral("actionFind_Angle"));
    QCOMPARE(edit[4]->objectName(), QStringLiteral("actionFind_Brace"));

    // File starts with its two entries; the drawing's exports follow them.
    const QList<QAction *> file = windowChild<QMenu>(window, "menuFile")->actions();
    QVERIFY(file.size() >= 2);
    QCOMPARE(file[0]->objectName(), QStringLiteral("actionQuit"));
    QCOMPARE(file[1]->objectName(), QStringLiteral("actionSave_Image"));

    const QList<QAction *> help = windowChild<QMenu>(window, "menuHelp")->actions();
    QCOMPARE(help.size(), 3);
    QCOMPARE(help[0]->objectName(), QStringLiteral("actionAbout"));
    QVERIFY(help[1]->isSeparator());
    QCOMPARE(help[2]->objectName(), QStringLiteral("actionHelp"));

    // Quit, Help and Undo live on the window as well as in the menus, for
    // the dialogs' sake.
    const QList<QAction *> own = window.actions();
    // Lists just the actions added to the window itself; those that are found in its menus alone
    // do not appear here.
    QCOMPARE(own.size(), 3);
    for (const QAction *action : own)
        QCOMPARE(action->shortcutContext(), Qt::ApplicationShortcut);
    QCOMPARE(own[2]->objectName(), QStringLiteral("actionUndo"));
    QCOMPARE(
        windowChild<QAction>(window, "actionSave_Image")->shortcutContext(), Qt::WindowShortcut);
    QCOMPARE(windowChild<QAction>(window, "actionAbout")->shortcutContext(), Qt::WindowShortcut);
}

void MainWindowTest::startupMessage()
{
    capturedMessages.clear();
    // Swapped in for the life of one window, which replaces the handler from initTestCase for that
    // time.
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    {
        // The inner scope destroys the window while the handler is still installed, so the
        // expected single message covers construction and destruction together.
        trigonix window;
    }
    // Put back before the comparison, because a failing QCOMPARE returns early and would leave
    // captureMessage installed for the tests that follow.
    qInstallMessageHandler(previous);
    QCOMPARE(capturedMessages, QStringList(QStringLiteral("LEGO trigonix : build no. 280")));
}

void MainWindowTest::applicationWideShortcuts()
{
    trigonix window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The trigger returns while the dialog is open, so the dialog does not run a blocking loop of
    // its own and the test can go on to send it keys.
    windowChild<QAction>(window, "actionHelp")->trigger();
    QDialog *dialog = window.findChild<QDialog *>();
    QVERIFY(dialog);
    // Qt matches shortcuts against the active window, so the dialog has to be active before its
    // key presses mean anything.
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));

    QTest::keyClick(dialog, Qt::Key_H, Qt::ControlModifier);
    // Each use of Help adds a dialog as a child of the window: the first came from the trigger,
    // the second from Ctrl+H pressed in the dialog.
    QCOMPARE(window.findChildren<QDialog *>().size(), 2);

    QTest::keyClick(dialog, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!window.isVisible());
}

void MainWindowTest::windowOnlyShortcuts()
{
    trigonix window;
    window.show();
    windowChild<QAction>(window, "actionHelp")->trigger();
    QDialog *dialog = window.findChild<QDialog *>();
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));

    // Ctrl+I belongs to the main window: from the dialog it opens nothing.
    QTest::keyClick(dialog, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(window.findChildren<QDialog *>().size(), 1);

    // The same keys are now sent to the main window and do open a dialog. Without this half, a
    // shortcut that never works would pass the check above.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(window.findChildren<QDialog *>().size(), 2);
}

void MainWindowTest::keypadEnterCalculates()
{
    trigonix window;
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The spy records signals from its construction on, so it has to exist before the key is
    // pressed.
    QSignalSpy clicked(windowChild<QPushButton>(window, "calculateButton"), &QPushButton::clicked);

    // Focus is in a text field, as it would be after typing a length, so the key has to reach the
    // button through its shortcut.
    windowChild<QLineEdit>(window, "lengthField")->setFocus();
    QTest::keyClick(
        windowChild<QLineEdit>(window, "lengthField"), Qt::Key_Enter, Qt::KeypadModifier);
    // A button's shortcut animates the click, which lands a moment later.
    QTRY_COMPARE(clicked.count(), 1);
}

void MainWindowTest::zoomFactors()
{
    myScene scene;
    QCOMPARE(scene.zoomFactor, 0.0f);
    sendWheel(&scene, -120, Qt::Vertical);
    // These are the bits of 1.1f: a negative delta enlarges. The scene has no view here, so the
    // factor is recorded even without one to scale.
    QCOMPARE(floatBits(scene.zoomFactor), quint32(0x3F8CCCCD));
    sendWheel(&scene, 120, Qt::Vertical);
    // These are the bits of 0.909f. The factor is replaced on each wheel event, not accumulated:
    // multiplying by the earlier 1.1 would have given about 0.9999.
    QCOMPARE(floatBits(scene.zoomFactor), quint32(0x3F68B439));
}

void MainWindowTest::wheelScalesView_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<double>("factor");

    // The exact values of 1.1f and 0.909f written out as doubles. The plain double 1.1 differs
    // from 1.1f by about 2 parts in 100 million, far more than QCOMPARE tolerates between doubles.
    const double in = 1.10000002384185791015625;
    const double out = 0.908999979496002197265625;
    QTest::newRow("backward enlarges") << -120 << int(Qt::Vertical) << in;
    QTest::newRow("forward shrinks") << 120 << int(Qt::Vertical) << out;
    // Only a negative delta enlarges, so zero goes the same way as a positive one.
    QTest::newRow("zero delta shrinks") << 0 << int(Qt::Vertical) << out;
    QTest::newRow("horizontal wheel zooms too") << -120 << int(Qt::Horizontal) << in;
}

void MainWindowTest::wheelScalesView()
{
    QFETCH(int, delta);
    QFETCH(int, orientation);
    QFETCH(double, factor);

    trigonix window;
    window.show();
    // Draw a triangle so that the view shows the scene.
    window.addRow(3, 10 / 3.0f, 5, std::atan(4 / 3.0f));
    // Selecting the row added above is what makes the window draw it. The row describes a 3-4-5
    // triangle, whose angle atan(4/3) is about 53.13 degrees.
    windowChild<QTableWidget>(window, "itemList")->selectRow(0);
    auto *view = windowChild<QGraphicsView>(window, "graphicsView");
    QVERIFY(view->scene());
    // Measured after drawing, so the test checks the change made by one wheel step whatever scale
    // the view had by then.
    const double before = view->transform().m11();

    const QPoint centre = view->viewport()->rect().center();
    // The pixel delta is left empty and the angle delta is put on the axis under test; 120 is the
    // usual value for one notch of a wheel.
    QWheelEvent wheel(centre, view->viewport()->mapToGlobal(centre), QPoint(),
        orientation == Qt::Vertical ? QPoint(0, delta) : QPoint(delta, 0), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent to the viewport, where a scroll area receives its mouse input. From there the view
    // turns it into a scene wheel event, the kind that sendWheel builds by hand.
    QCoreApplication::sendEvent(view->viewport(), &wheel);

    QCOMPARE(view->transform().m11(), before * factor);
    // Equal horizontal and vertical factors mean that the drawing keeps its proportions, and with
    // them its angles.
    QCOMPARE(view->transform().m22(), view->transform().m11());
}

void MainWindowTest::wheelWithoutDrawingDoesNothing()
{
    trigonix window;
    window.show();
    auto *view = windowChild<QGraphicsView>(window, "graphicsView");
    const QPoint centre = view->viewport()->rect().center();
    QWheelEvent wheel(centre, view->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view->viewport(), &wheel);
    // With no scene to receive the event, the wheel must leave the view unscaled, so that a later
    // drawing does not start from a leftover zoom.
    QVERIFY(view->transform().isIdentity());
}

void MainWindowTest::closingEndsEventLoop_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("Quit button") << "button";
    QTest::newRow("File > Quit") << "menu";
    QTest::newRow("Ctrl+Q") << "shortcut";
    QTest::newRow("close box") << "close";
}

void MainWindowTest::closingEndsEventLoop()
{
    QFETCH(QString, route);

    trigonix window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Both dialogs are opened first because Qt by default ends the loop when the last visible
    // window closes. A dialog that stayed open would keep the program running after the main
    // window had gone.
    windowChild<QAction>(window, "actionAbout")->trigger();
    windowChild<QAction>(window, "actionHelp")->trigger();
    QCOMPARE(window.findChildren<QDialog *>().size(), 2);

    // A zero timer fires once the event loop is running. Closing the window directly would happen
    // before exec, and a quit requested before the loop starts has no effect on it.
    QTimer::singleShot(0, &window, [&] {
        if (route == "button") {
            QTest::mouseClick(windowChild<QPushButton>(window, "quitButton"), Qt::LeftButton);
        } else if (route == "menu") {
            windowChild<QAction>(window, "actionQuit")->trigger();
        } else if (route == "shortcut") {
            // Ctrl+Q is pressed in a dialog, not in the main window, so this route also relies on
            // Quit being an application-wide shortcut.
            QWidget *dialog = window.findChildren<QDialog *>().last();
            QApplication::setActiveWindow(dialog);
            QTest::keyClick(dialog, Qt::Key_Q, Qt::ControlModifier);
        } else {
            window.close();
        }
    });
    // Fails by timing out if the loop does not end.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    // exec returns 0 when the loop ends by a normal quit and 1 when the five-second timer has to
    // end it, so the exit code tells the two apart.
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!window.isVisible());
}

// Supplies main with a QApplication, which widgets need. The moc output is included below because
// the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
