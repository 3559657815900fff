// SPDX-License-Identifier: GPL-3.0-or-later
// Long work (the largest searches, drawings and pictures) leaves the window
// repainting, shows its progress with Cancel, takes no other input meanwhile
// and, cancelled, leaves the table empty or the old file as it was.
#include "app/trigonix.h"
#include "core/triangles/trianglesearch.h"
#include "quietmessages.h"
#include "windowfixture.h"
#include "windowwidgets.h"

#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

// The largest fields: the search finds about a million rows with half
// offsets and multiples, and the drawing of the largest row has 160,000
// shapes. The sanitizers' builds take a smaller corner.
#ifdef TRIGONIX_SANITIZE
const QString largest = QStringLiteral("5000");
constexpr float largestRow = 5000;
#else
const QString largest = QStringLiteral("9999");
constexpr float largestRow = 9999;
#endif

enum class Cancel { Button, Escape, CloseWindow };

} // namespace

Q_DECLARE_METATYPE(Cancel)

class LongWorkTest : public QObject, protected WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { qInstallMessageHandler(dropExpectedMessages); }
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void searchCancelLeavesTheTableEmpty_data();
    void searchCancelLeavesTheTableEmpty();
    void inputIsRefusedWhileSearching();
    void finishedSearchListsEveryRow();
    void drawingCancelLeavesNoDrawing();
    void saveCancelKeepsTheOldFile_data();
    void saveCancelKeepsTheOldFile();
    void engineSearchStopsWhenCancelled();

private:
    QPushButton *cancelButton() const { return windowChild<QPushButton>(*window, "cancelWork"); }
    QProgressBar *progressBar() const { return windowChild<QProgressBar>(*window, "workProgress"); }
    void setLargestSearch();
    // Runs act once the window takes events again while work runs.
    void whileWorking(std::function<void()> act);
    void cancelBy(Cancel how);
    void drawLargestRow();
};

void LongWorkTest::setLargestSearch()
{
    widgets->lengthField->setText(largest);
    widgets->heightField->setText(largest);
    widgets->halfSelector->setChecked(true);
    widgets->multipleSelector->setChecked(true);
}

void LongWorkTest::whileWorking(std::function<void()> act)
{
    // A timer of no delay runs at the first event the window handles: during
    // the work, which goes on for much longer than the window waits without
    // looking.
    QTimer::singleShot(0, window.get(), std::move(act));
}

void LongWorkTest::cancelBy(Cancel how)
{
    switch (how) {
    case Cancel::Button:
        // Pressed as soon as it shows; the work is still running then.
        QTRY_VERIFY_WITH_TIMEOUT(cancelButton()->isVisible(), 5000);
        QVERIFY(progressBar()->isVisible());
        // Whole in the window, whatever the screen.
        for (const QWidget *shown :
            { static_cast<QWidget *>(cancelButton()), static_cast<QWidget *>(progressBar()) }) {
            const QRect place(shown->mapTo(window.get(), QPoint(0, 0)), shown->size());
            QVERIFY2(window->rect().contains(place), shown->objectName().toLatin1());
        }
        QTest::mouseClick(cancelButton(), Qt::LeftButton);
        break;
    case Cancel::Escape:
        QTest::keyClick(widgets->lengthField, Qt::Key_Escape);
        break;
    case Cancel::CloseWindow:
        window->close();
        break;
    }
}

void LongWorkTest::drawLargestRow()
{
    const double heightLdu = largestRow * 24.0;
    const double lengthLdu = largestRow * 20.0;
    window->addRow(largestRow, largestRow, float(std::hypot(lengthLdu, heightLdu) / 20),
        float(std::atan(heightLdu / lengthLdu)));
    widgets->itemList->selectRow(0);
    QVERIFY(widgets->saveButton->isEnabled());
}

void LongWorkTest::searchCancelLeavesTheTableEmpty_data()
{
    QTest::addColumn<Cancel>("how");
    QTest::newRow("Cancel") << Cancel::Button;
    QTest::newRow("Escape") << Cancel::Escape;
    QTest::newRow("closing the window") << Cancel::CloseWindow;
}

void LongWorkTest::searchCancelLeavesTheTableEmpty()
{
    QFETCH(Cancel, how);
    // A list and a drawing from before, which the new search replaces.
    widgets->calculate();
    QCOMPARE(widgets->itemList->rowCount(), 3);
    widgets->itemList->selectRow(0);
    QVERIFY(widgets->saveButton->isEnabled());

    setLargestSearch();
    bool ranDuringWork = false;
    whileWorking([&] {
        ranDuringWork = true;
        // The status bar says what runs.
        QCOMPARE(widgets->statusText(), QStringLiteral("Searching..."));
        cancelBy(how);
    });
    window->calculate();
    QVERIFY(ranDuringWork);

    QCOMPARE(widgets->itemList->rowCount(), 0);
    QVERIFY(!widgets->saveButton->isEnabled());
    QVERIFY(!widgets->actionSave_Image->isEnabled());
    QVERIFY(widgets->scene()->items().isEmpty());
    QVERIFY(!cancelButton()->isVisible());
    QVERIFY(!progressBar()->isVisible());
    if (how == Cancel::CloseWindow) {
        QTRY_VERIFY(!window->isVisible());
        return;
    }
    QVERIFY(window->isVisible());
    QVERIFY2(widgets->statusText().contains(QStringLiteral("cancelled")),
        qPrintable(widgets->statusText()));

    // The next search runs as ever.
    widgets->lengthField->clear();
    widgets->heightField->clear();
    widgets->halfSelector->setChecked(false);
    widgets->multipleSelector->setChecked(false);
    widgets->calculate();
    QCOMPARE(widgets->itemList->rowCount(), 3);
}

void LongWorkTest::inputIsRefusedWhileSearching()
{
    setLargestSearch();
    bool refused = false;
    whileWorking([&] {
        // Clicks, keys and shortcuts that would start other work or change
        // what the search reads.
        QTest::mouseClick(widgets->studlessSelector, Qt::LeftButton);
        QTest::keyClicks(widgets->lengthField, QStringLiteral("12"));
        QTest::mouseClick(widgets->calculateButton, Qt::LeftButton);
        QTest::keyClick(window.get(), Qt::Key_Return);
        QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
        refused =
            !widgets->studlessSelector->isChecked() && widgets->lengthField->text() == largest;
        cancelBy(Cancel::Escape);
    });
    const int windowsBefore = QApplication::topLevelWidgets().size();
    window->calculate();
    QVERIFY(refused);
    QCOMPARE(widgets->itemList->rowCount(), 0);
    QVERIFY(!widgets->studlessSelector->isChecked());
    QCOMPARE(widgets->lengthField->text(), largest);
    // No help window opened, no second search started.
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
    QVERIFY(widgets->statusText().contains(QStringLiteral("cancelled")));
}

void LongWorkTest::finishedSearchListsEveryRow()
{
    // Not cancelled: the table gets every row the search finds, in its order,
    // with the count in the status bar.
    setLargestSearch();
    Trigonix::SearchOptions options;
    options.maxLength = largest.toInt();
    options.maxHeight = largest.toInt();
    options.halfOffsets = true;
    options.multiples = true;
    const std::vector<Trigonix::TriangleRow> rows = Trigonix::findTriangles(options);
    bool windowRan = false;
    whileWorking([&] { windowRan = true; });
    window->calculate();
    QVERIFY(windowRan);
    QTableWidget *table = widgets->itemList;
    QCOMPARE(table->rowCount(), int(rows.size()));
    for (int row : { 0, int(rows.size()) / 2, int(rows.size()) - 1 }) {
        QCOMPARE(table->item(row, 0)->text(), QString::number(rows[row].length, 'g', 6));
        QCOMPARE(table->item(row, 2)->text(), QString::number(rows[row].hypotenuse, 'g', 6));
    }
    QCOMPARE(widgets->statusText(), QStringLiteral("%1 triangles").arg(rows.size()));
    QVERIFY(!cancelButton()->isVisible());
}

void LongWorkTest::drawingCancelLeavesNoDrawing()
{
    bool ranDuringWork = false;
    whileWorking([&] {
        ranDuringWork = true;
        cancelBy(Cancel::Escape);
    });
    const double heightLdu = largestRow * 24.0;
    const double lengthLdu = largestRow * 20.0;
    window->addRow(largestRow, largestRow, float(std::hypot(lengthLdu, heightLdu) / 20),
        float(std::atan(heightLdu / lengthLdu)));
    widgets->itemList->selectRow(0);
    QVERIFY(ranDuringWork);
    QVERIFY(widgets->scene()->items().isEmpty());
    QVERIFY(!widgets->saveButton->isEnabled());
    QCOMPARE(widgets->statusText(), QStringLiteral("Drawing cancelled"));

    // Another row draws as ever.
    window->addRow(3, 10 / 3.0f, 5, std::atan(4 / 3.0f));
    widgets->itemList->selectRow(1);
    QVERIFY(!widgets->scene()->items().isEmpty());
    QVERIFY(widgets->saveButton->isEnabled());
}

void LongWorkTest::saveCancelKeepsTheOldFile_data()
{
    QTest::addColumn<Cancel>("how");
    QTest::newRow("Cancel") << Cancel::Button;
    QTest::newRow("Escape") << Cancel::Escape;
}

void LongWorkTest::saveCancelKeepsTheOldFile()
{
    QFETCH(Cancel, how);
    drawLargestRow();
    const QString name = widgets->itemList->item(0, 0)->text() + QLatin1Char('_')
        + widgets->itemList->item(0, 1)->text() + QLatin1Char('_')
        + widgets->itemList->item(0, 2)->text() + QStringLiteral(".png");
    const QByteArray old = QByteArrayLiteral("\x89PNG the picture saved before\0\r\n");
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), qint64(old.size()));
    }

    whileWorking([&] {
        if (how == Cancel::Button) {
            // With the progress, the status bar says what runs.
            QTRY_VERIFY_WITH_TIMEOUT(cancelButton()->isVisible(), 5000);
            QCOMPARE(widgets->statusText(), QStringLiteral("Saving %1...").arg(name));
        }
        cancelBy(how);
    });
    window->saveImage();

    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    // Nothing else left behind: no temporary file.
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList { name });
    QCOMPARE(
        widgets->statusText(), QStringLiteral("Not saved: cancelled; %1 is as it was").arg(name));
    QVERIFY(!cancelButton()->isVisible());
    // The drawing stays, and Save works again.
    QVERIFY(widgets->saveButton->isEnabled());
}

void LongWorkTest::engineSearchStopsWhenCancelled()
{
    Trigonix::SearchOptions options;
    options.maxLength = 2000;
    options.maxHeight = 2000;
    options.halfOffsets = true;
    options.multiples = true;
    const std::vector<Trigonix::TriangleRow> whole = Trigonix::findTriangles(options);
    QVERIFY(whole.size() > 1000);
    std::atomic<bool> flag { false };
    // A flag never set changes nothing; one set gives no rows at all, not a
    // part of them.
    const std::vector<Trigonix::TriangleRow> notCancelled = Trigonix::findTriangles(options, &flag);
    QCOMPARE(notCancelled.size(), whole.size());
    QVERIFY(std::equal(whole.begin(), whole.end(), notCancelled.begin(),
        [](const Trigonix::TriangleRow &a, const Trigonix::TriangleRow &b) {
            return a.length == b.length && a.height == b.height && a.angle == b.angle;
        }));
    flag = true;
    QVERIFY(Trigonix::findTriangles(options, &flag).empty());
}

QTEST_MAIN(LongWorkTest)
#include "tst_longwork.moc"
