// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/trigonix.h"
#include "core/triangles/trianglesearch.h"
#include "localeguard.h"
#include "windowfixture.h"
#include "windowwidgets.h"

#include <QAction>
#include <QCheckBox>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QtTest>

#include <cmath>
#include <optional>

namespace {

// Filled by captureDebug() and emptied by init() after the window opens, so toleranceMessage()
// compares the messages of its own steps and none from opening the window.
QStringList debugMessages;

// Debug messages are collected instead of printed. The other kinds go on to Qt's default output,
// so a warning raised during a test still shows.
void captureDebug(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg)
        debugMessages << message;
    else
        qt_message_output(type, context, message);
}

const float angle3_4_5 = std::atan(4 / 3.0f);

} // namespace

// Drives a real window through its fields, switches and table, and checks what the table, the
// drawing, the readout and Save show afterwards. Each test function and each of its data rows gets
// a new window from init(), so no search, sort order or selection carries over. Expected values
// come either from the search called directly, from fixed numbers, or from the rows the table
// shows at that moment. The sorting and type-ahead tests share fillWithToleranceRows() and
// clickHeader().
class ResultTableTest : public QObject, protected WindowFixture
{
    Q_OBJECT

private slots:
    // Installed once and left in place for the whole run; what changes between tests is the
    // content of debugMessages.
    void initTestCase() { qInstallMessageHandler(captureDebug); }
    void init();
    void cleanup() { closeWindow(); }

    void tableShowsTheSearchRows_data();
    void tableShowsTheSearchRows();
    void cells();
    void searchResetsSelectionDrawingAndSave();
    void toleranceMessage_data();
    void toleranceMessage();
    void statusBarCountsTriangles_data();
    void statusBarCountsTriangles();
    void headerClicksSortByValue_data();
    void headerClicksSortByValue();
    void typeAhead_data();
    void typeAhead();
    void readout_data();
    void readout();
    void studlessSwitch();

private:
    void fillWithToleranceRows();
    void clickHeader(int column);
    QVariantList shownRow(int row) const;
};

void ResultTableTest::init()
{
    openWindow();
    // Cleared after openWindow(), not before, so that messages sent while the window is built do
    // not count.
    debugMessages.clear();
}

void ResultTableTest::tableShowsTheSearchRows_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("height");
    // One letter per switch that is on: h for half, m for multiples, s for studless, t for
    // tolerance. "hm" turns on the first two and leaves the others off.
    QTest::addColumn<QString>("switches");
    QTest::addColumn<QString>("tolerance");

    QTest::newRow("defaults") << ""
                              << ""
                              << ""
                              << "";
    QTest::newRow("half offsets and multiples at 50") << "50"
                                                      << "50"
                                                      << "hm"
                                                      << "";
    QTest::newRow("studless with half offsets") << ""
                                                << ""
                                                << "hs"
                                                << "";
    QTest::newRow("tolerance 10") << ""
                                  << ""
                                  << "t"
                                  << "10";
    // A single space is not an empty field, so this case takes another path than "defaults". Both
    // the window and the direct search get the raw text and must read it alike.
    QTest::newRow("blanks read as zero") << " "
                                         << ""
                                         << ""
                                         << "";
}

// Runs the same field texts and switches through the window and through findTriangles(), then
// compares cell by cell. Rows are matched by index, so the search must return them in the order
// the table shows them.
void ResultTableTest::tableShowsTheSearchRows()
{
    QFETCH(QString, length);
    QFETCH(QString, height);
    QFETCH(QString, switches);
    QFETCH(QString, tolerance);

    widgets->lengthField->setText(length);
    widgets->heightField->setText(height);
    widgets->toleranceField->setText(tolerance);
    widgets->halfSelector->setChecked(switches.contains('h'));
    widgets->multipleSelector->setChecked(switches.contains('m'));
    widgets->studlessSelector->setChecked(switches.contains('s'));
    widgets->toleranceSelector->setChecked(switches.contains('t'));
    widgets->calculate();

    // The texts go in unparsed, so the reading of the fields is part of what is compared, not just
    // the search.
    const std::vector<Trigonix::TriangleRow> rows = Trigonix::findTriangles(
        Trigonix::searchOptionsFromFields(length, height, tolerance, switches.contains('h'),
            switches.contains('m'), switches.contains('s'), switches.contains('t')));
    // Each cell answers every role as a plain item holding the same text or
    // degrees would, and knows its place; again after a second Calculate,
    // whose cells take the memory the first one's left.
    QTableWidget *table = widgets->itemList;
    for (int search = 0; search < 2; ++search) {
        if (search > 0)
            widgets->calculate();
        QCOMPARE(table->rowCount(), int(rows.size()));
        for (int row = 0; row < table->rowCount(); ++row) {
            const Trigonix::TriangleRow &expected = rows[row];
            // In the order of columns 0 to 2; column 3, the angle, is handled apart because it
            // holds a number instead of text.
            const float lengths[3] = { expected.length, expected.height, expected.hypotenuse };
            for (int column = 0; column < 4; ++column) {
                QTableWidgetItem plain;
                // Six significant digits for lengths, so 10/3 gives "3.33333". The angle is turned
                // from radians into degrees as a double and stored as a number, which is what lets
                // the column sort by value.
                if (column < 3)
                    plain.setText(QString::number(lengths[column], 'g', 6));
                else
                    plain.setData(Qt::EditRole, double(expected.angle) / 3.141592653589793 * 180);
                plain.setTextAlignment(Qt::AlignRight);
                const QTableWidgetItem *cell = table->item(row, column);
                QVERIFY(cell);
                // Goes through the roles by number, including those neither item sets. For these
                // both sides give an invalid QVariant, and two of those compare equal.
                for (int role = 0; role <= Qt::ToolTipPropertyRole; ++role)
                    QCOMPARE(cell->data(role), plain.data(role));
                QCOMPARE(cell->flags(), plain.flags());
                QCOMPARE(cell->tableWidget(), table);
                // Rows 0, 97, 194 and so on. A scan for each cell would make the time grow with
                // the square of the table's size; row 0 is still checked in a table of fewer than
                // 97 rows.
                if (row % 97 == 0) { // a lookup scans the table
                    QCOMPARE(cell->row(), row);
                    QCOMPARE(cell->column(), column);
                    QCOMPARE(table->row(cell), row);
                }
            }
        }
    }
}

// Pins the exact text and types of one known row, the middle one of the three that a search with
// empty fields finds, and the sort state a search leaves behind.
void ResultTableTest::cells()
{
    widgets->calculate();
    QCOMPARE(widgets->itemList->rowCount(), 3);
    QTableWidgetItem *height = widgets->itemList->item(1, 1);
    QCOMPARE(height->text(), QStringLiteral("3.33333"));
    // Lengths answer with text, while the angle below answers with a double. A changed type here
    // would change both how a cell looks and how its column sorts.
    QCOMPARE(height->data(Qt::DisplayRole).userType(), int(QMetaType::QString));
    QCOMPARE(widgets->itemList->item(1, 0)->text(), QStringLiteral("3"));

    QTableWidgetItem *angle = widgets->itemList->item(1, 3);
    QCOMPARE(angle->data(Qt::EditRole).userType(), int(QMetaType::Double));
    QCOMPARE(angle->data(Qt::DisplayRole), angle->data(Qt::EditRole));
    QCOMPARE(
        QString::number(angle->data(Qt::EditRole).toDouble(), 'g', 6), QStringLiteral("53.1301"));
    for (int column = 0; column < 4; ++column)
        QCOMPARE(widgets->itemList->item(1, column)->data(Qt::TextAlignmentRole).toInt(),
            int(Qt::AlignRight));

    // Sorting must be on again once the table is filled, with the indicator on the angle column.
    // headerClicksSortByValue() relies on this: its first click on column 3 gives descending.
    QVERIFY(widgets->itemList->isSortingEnabled());
    QCOMPARE(widgets->itemList->horizontalHeader()->sortIndicatorSection(), 3);
    QCOMPARE(widgets->itemList->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
}

void ResultTableTest::searchResetsSelectionDrawingAndSave()
{
    widgets->calculate();
    // Selecting a row is what draws the triangle, fills the readout and enables Save. The checks
    // that follow prove that state exists, since otherwise the reset below would pass without
    // anything to reset.
    widgets->itemList->selectRow(1);
    QVERIFY(!widgets->scene()->items().isEmpty());
    QVERIFY(widgets->saveButton->isEnabled());
    const QString shown = widgets->toleranceError->text();
    QCOMPARE(shown, QStringLiteral("0um"));

    // The readout belonged to the row and goes with it.
    widgets->calculate();
    QVERIFY(widgets->scene()->items().isEmpty());
    QVERIFY(!widgets->saveButton->isEnabled());
    QVERIFY(!widgets->actionSave_Image->isEnabled());
    QVERIFY(widgets->itemList->selectedItems().isEmpty());
    QCOMPARE(widgets->toleranceError->text(), QString());
}

void ResultTableTest::toleranceMessage_data()
{
    QTest::addColumn<bool>("tolerance");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("rows");

    // The field still holds "10", but with the switch off it must have no effect: no message, and
    // the same three rows as the default search.
    QTest::newRow("off") << false << "10" << QStringList() << 3;
    QTest::newRow("ten percent") << true << "10" << QStringList("tolerance: 10") << 24;
    // The message shows the number that was read, not the text typed, so the trailing zero of
    // "2.50" is gone.
    QTest::newRow("fraction") << true << "2.50" << QStringList("tolerance: 2.5") << 7;
    // With the switch on, a tolerance of zero finds no rows at all, unlike a search with the
    // switch off, which finds three. Text that does not read as a number ends up here too.
    QTest::newRow("empty") << true << "" << QStringList("tolerance: 0") << 0;
    QTest::newRow("zero") << true << "0" << QStringList("tolerance: 0") << 0;
    QTest::newRow("comma is not a point") << true << "2,5" << QStringList("tolerance: 0") << 0;
}

void ResultTableTest::toleranceMessage()
{
    QFETCH(bool, tolerance);
    QFETCH(QString, text);
    QFETCH(QStringList, messages);
    QFETCH(int, rows);

    widgets->toleranceSelector->setChecked(tolerance);
    widgets->toleranceField->setText(text);
    widgets->calculate();
    // The lists must match as a whole, so a second message from one Calculate fails as surely as a
    // missing one.
    QCOMPARE(debugMessages, messages);
    QCOMPARE(widgets->itemList->rowCount(), rows);
}

void ResultTableTest::statusBarCountsTriangles_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("message");
    QTest::newRow("several") << ""
                             << "3 triangles";
    QTest::newRow("one") << "4"
                         << "1 triangle";
    QTest::newRow("none") << "1"
                          << "0 triangles";
}

void ResultTableTest::statusBarCountsTriangles()
{
    QFETCH(QString, length);
    QFETCH(QString, message);
    widgets->lengthField->setText(length);
    // An empty length leaves both fields empty and gives the three default rows. Otherwise the
    // height is 4: with length 4 one triangle is found, which tests the singular, and with length
    // 1 none.
    widgets->heightField->setText(length.isEmpty() ? QString() : QStringLiteral("4"));
    widgets->calculate();
    QCOMPARE(widgets->statusText(), message);
}

// Makes the long table that the sorting and type-ahead tests work on. The fields and switches are
// set before Calculate because the rows come from their state at that moment.
void ResultTableTest::fillWithToleranceRows()
{
    widgets->lengthField->setText("60");
    widgets->heightField->setText("40");
    widgets->halfSelector->setChecked(true);
    widgets->multipleSelector->setChecked(true);
    widgets->toleranceSelector->setChecked(true);
    widgets->toleranceField->setText("3");
    widgets->calculate();
    QVERIFY(widgets->itemList->rowCount() > 500);
}

void ResultTableTest::clickHeader(int column)
{
    QHeaderView *header = widgets->itemList->horizontalHeader();
    // The middle of the section, because near its edges a press can start resizing the column
    // instead of sorting. Section positions are in viewport coordinates, so the click goes to the
    // viewport as well.
    const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
}

// What every cell of a row answers.
QVariantList ResultTableTest::shownRow(int row) const
{
    // Columns 0 to 2 give strings and column 3 a double, so comparing two such lists compares the
    // shown text of the lengths and the full value of the angle.
    QVariantList cells;
    for (int column = 0; column < 4; ++column)
        cells << widgets->itemList->item(row, column)->data(Qt::DisplayRole);
    return cells;
}

void ResultTableTest::headerClicksSortByValue_data()
{
    QTest::addColumn<int>("column");
    QTest::newRow("length") << 0;
    QTest::newRow("height") << 1;
    QTest::newRow("hypotenuse") << 2;
    QTest::newRow("angle") << 3;
}

// Works out the expected order from the rows on screen before each click, then clicks and compares
// whole rows. The second round starts from the order the first one left, so the order of equal
// values is checked through both sorts.
void ResultTableTest::headerClicksSortByValue()
{
    QFETCH(int, column);
    fillWithToleranceRows();
    widgets->itemList->selectRow(7);
    const QVariantList selected = shownRow(7);
    // Kept to show that sorting leaves the drawing alone: the scene must hold as many items after
    // each click as now.
    const int drawn = widgets->scene()->items().size();

    // A click on a new column sorts it ascending, the next one descending;
    // the angle column is sorted ascending already.
    const QList<Qt::SortOrder> orders = column == 3
        ? QList<Qt::SortOrder> { Qt::DescendingOrder, Qt::AscendingOrder }
        : QList<Qt::SortOrder> { Qt::AscendingOrder, Qt::DescendingOrder };
    for (Qt::SortOrder order : orders) {
        // Expected: the rows as shown now, stably sorted by the shown value.
        QList<QVariantList> expected;
        for (int row = 0; row < widgets->itemList->rowCount(); ++row)
            expected << shownRow(row);
        // Stable, and with the comparison turned round for descending instead of the list
        // reversed, so rows with equal values keep their present order. Values 2, 5, 2 in rows A,
        // B, C sort descending to B, A, C, not B, C, A.
        std::stable_sort(expected.begin(), expected.end(),
            [column, order](const QVariantList &a, const QVariantList &b) {
                const double x = a[column].toDouble();
                const double y = b[column].toDouble();
                return order == Qt::AscendingOrder ? x < y : y < x;
            });

        clickHeader(column);
        QCOMPARE(widgets->itemList->horizontalHeader()->sortIndicatorSection(), column);
        QCOMPARE(widgets->itemList->horizontalHeader()->sortIndicatorOrder(), order);
        // Compares all four columns, since the sorted column alone could not tell rows with equal
        // values apart.
        for (int row = 0; row < widgets->itemList->rowCount(); ++row)
            QCOMPARE(shownRow(row), expected[row]);

        // The selected triangle stays selected where it went, and is not
        // drawn again.
        QCOMPARE(shownRow(widgets->itemList->currentRow()), selected);
        // One selected row, and the same one that is current: a sort that moved the current cell
        // but left the selection behind would fail here.
        QCOMPARE(widgets->itemList->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(widgets->itemList->selectionModel()->selectedRows().first().row(),
            widgets->itemList->currentRow());
        QCOMPARE(widgets->scene()->items().size(), drawn);
    }

    if (column == 0) {
        // By value, not as text: 2 before 10.
        auto firstRowOf = [this](const QString &text) {
            for (int row = 0; row < widgets->itemList->rowCount(); ++row) {
                if (widgets->itemList->item(row, 0)->text() == text)
                    return row;
            }
            return -1;
        };
        // Checked first because -1, for a text not found, would also be less than the row of "2".
        // If "2" were missing, its -1 would fail the next line.
        QVERIFY(firstRowOf("10") >= 0);
        // Sorted as text in descending order, "2" would come before "10"; by value 10 comes first.
        QVERIFY(firstRowOf("10") < firstRowOf("2")); // descending now
    }
}

void ResultTableTest::typeAhead_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("angleOrder"); // of the angle column, sorted by it
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("degrees"); // what an angle typed stands for; NaN: none

    // NaN marks the cases without an angle. It does not compare equal even to itself, so
    // typeAhead() tests for it with qIsNaN().
    const double none = qQNaN();
    QTest::newRow("nearest angle, ascending") << 3 << Qt::AscendingOrder << "C"
                                              << "30" << 30.0;
    QTest::newRow("nearest angle, descending") << 3 << Qt::DescendingOrder << "C"
                                               << "30" << 30.0;
    QTest::newRow("nearest angle, with a fraction") << 3 << Qt::AscendingOrder << "C"
                                                    << "53.13" << 53.13;
    QTest::newRow("German comma") << 3 << Qt::AscendingOrder << "de_DE"
                                  << "61,64" << 61.64;
    QTest::newRow("German, point") << 3 << Qt::AscendingOrder << "de_DE"
                                   << "61.64" << 61.64;
    // The list follows as far as the text reads as a number: "61", not "61,".
    QTest::newRow("comma where the point is the separator") << 3 << Qt::AscendingOrder << "C"
                                                            << "61,64" << 61.0;
    // No angle of a right triangle reaches 95 degrees, so the nearest is the largest in the table.
    QTest::newRow("above every angle") << 3 << Qt::AscendingOrder << "C"
                                       << "95" << 95.0;
    // The table stays sorted by angle here, so the matching rows are spread out and the first one
    // from the current row has to be searched for.
    QTest::newRow("length starting with the text") << 0 << Qt::AscendingOrder << "C"
                                                   << "12" << none;
    QTest::newRow("hypotenuse starting with the text") << 2 << Qt::DescendingOrder << "C"
                                                       << "3" << none;
    // With no match the current row must stay where it was; the same holds for "x" in the angle
    // column below.
    QTest::newRow("no length starts so") << 0 << Qt::AscendingOrder << "C"
                                         << "zz" << none;
    QTest::newRow("not a number in the angle column") << 3 << Qt::AscendingOrder << "C"
                                                      << "x" << none;
}

// Works out the target row by a plain scan of the table, types the text key by key, and checks
// that the current cell ended up there with its column unchanged.
void ResultTableTest::typeAhead()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, angleOrder);
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(double, degrees);
    // A named local, so that it lasts over the filling, the typing and the checks.
    const LocaleGuard language(locale);
    fillWithToleranceRows();
    // The table is sorted by angle ascending already, so one click gives descending.
    if (angleOrder == Qt::DescendingOrder)
        clickHeader(3);
    // Not the first row, so that a match above the current row is reached only by going round the
    // end of the table.
    const int start = 5;
    widgets->itemList->setCurrentCell(start, column);
    widgets->itemList->setFocus();

    // Where the typed text should lead: the nearest angle (first of equal
    // angles), or the first row from the current one whose text starts so.
    int expected = start;
    if (column == 3 && !qIsNaN(degrees)) {
        // Larger than any real distance, so the first row is taken whatever its angle.
        double distance = HUGE_VAL;
        for (int row = 0; row < widgets->itemList->rowCount(); ++row) {
            const double d = std::fabs(
                widgets->itemList->item(row, 3)->data(Qt::DisplayRole).toDouble() - degrees);
            // Strictly less, so the first of equally near rows wins. For 30 with angles 29.5, 30.2
            // and 30.2 the distances are 0.5, 0.2 and 0.2, and the second row is kept.
            if (d < distance) {
                distance = d;
                expected = row;
            }
        }
    } else if (column != 3) {
        // Looks at each row once, beginning with the current one and wrapping round: with 600 rows
        // it goes 5 to 599, then 0 to 4. A current row that matches already is therefore kept.
        for (int i = 0; i < widgets->itemList->rowCount(); ++i) {
            const int row = (start + i) % widgets->itemList->rowCount();
            if (widgets->itemList->item(row, column)->text().startsWith(typed)) {
                expected = row;
                break;
            }
        }
    }

    // The keys arrive one at a time, so the list may move after the first. A row that starts with
    // "12" also starts with "1", so stopping at the first "1" on the way does not pass the row
    // expected for "12".
    QTest::keyClicks(widgets->itemList, typed);
    QCOMPARE(widgets->itemList->currentRow(), expected);
    QCOMPARE(widgets->itemList->currentColumn(), column);
    QCOMPARE(widgets->itemList->selectionModel()->selectedRows().size(), 1);
    if (expected != start) {
        // Selected as by a click: the triangle is drawn and in view.
        QVERIFY(!widgets->scene()->items().isEmpty());
        // In viewport coordinates, as is the viewport's rect() below; a row scrolled out of sight
        // has its centre outside it.
        const QRect shown =
            widgets->itemList->visualItemRect(widgets->itemList->item(expected, column));
        QVERIFY(widgets->itemList->viewport()->rect().contains(shown.center()));
    }
}

void ResultTableTest::readout_data()
{
    QTest::addColumn<float>("hypotenuse");
    QTest::addColumn<QString>("shown");

    QTest::newRow("whole hole") << 5.0f << "0um";
    QTest::newRow("half hole") << 2.5f << "0um";
    // The excess is measured from the nearest half below: 7.75 is 0.25 over 7.5 and reads 2000um,
    // which makes 8000um to a whole. By the same scale 5.55 is 0.05 over 5.5, about 400um, and the
    // last digits come from float rounding.
    QTest::newRow("quarter above a half") << 7.75f << "2000um";
    QTest::newRow("excess over the half below") << 5.55f << "400.002um";
    QTest::newRow("a tenth above a whole") << 14.1f << "800.003um";
    // 14.051498 shows as 14.0515; measured unrounded it would read 411.987um.
    QTest::newRow("tolerance row read from its text") << 14.051498f << "412.003um";
}

void ResultTableTest::readout()
{
    QFETCH(float, hypotenuse);
    QFETCH(QString, shown);

    // Puts a row straight into the new, empty table, so it is row 0. The other three values are
    // the same in each case, which leaves the hypotenuse to account for the different readouts.
    window->addRow(3, 10 / 3.0f, hypotenuse, angle3_4_5);
    widgets->itemList->selectRow(0);
    QCOMPARE(widgets->toleranceError->text(), shown);
}

void ResultTableTest::studlessSwitch()
{
    widgets->calculate();
    window->addRow(3, 10 / 3.0f, 5.55f, angle3_4_5);
    widgets->itemList->selectRow(widgets->itemList->rowCount() - 1);
    QVERIFY(!widgets->scene()->items().isEmpty());
    // Even an exact fit reads "0um", so an empty readout after the switch means it was cleared,
    // not that the triangle fits.
    QVERIFY(!widgets->toleranceError->text().isEmpty());

    // The emptied table takes the drawing, its readout and Save with it.
    widgets->studlessSelector->setChecked(true);
    // Toggling the switch empties the table by itself, without a Calculate: the rows' heights were
    // found for the other kind of part, and the header changes its unit along with them.
    QCOMPARE(widgets->itemList->rowCount(), 0);
    QCOMPARE(widgets->itemList->horizontalHeaderItem(1)->text(), QStringLiteral("Holes"));
    QVERIFY(widgets->scene()->items().isEmpty());
    QCOMPARE(widgets->toleranceError->text(), QString());
    QVERIFY(!widgets->saveButton->isEnabled());
    QVERIFY(!widgets->actionSave_Image->isEnabled());

    widgets->studlessSelector->setChecked(false);
    QCOMPARE(widgets->itemList->horizontalHeaderItem(1)->text(), QStringLiteral("Bricks"));
}

QTEST_MAIN(ResultTableTest)
#include "tst_resulttable.moc"
