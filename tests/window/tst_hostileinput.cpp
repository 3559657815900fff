// SPDX-License-Identifier: GPL-3.0-or-later
// Calculate with what a user should not type but can: texts that are no
// number, zero and negative maxima and tolerances, and the largest values
// the fields hold, in every mode. Bad input gives an empty table; the
// largest fields give a table that agrees with the search; a search that
// would pass more triangles than memory holds is not run.

#include "app/trigonix.h"
#include "core/triangles/trianglesearch.h"
#include "quietmessages.h"
#include "windowfixture.h"
#include "windowwidgets.h"
#include "workingdirectory.h"

#include <QCheckBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>
#include <optional>

namespace {

enum Switch { Half = 1, Multiples = 2, Studless = 4, Tolerance = 8 };

// The largest maxima the fields hold. Under the sanitizers a table of a
// million rows takes minutes to fill and check; a third of the range still
// lists tens of thousands of rows in every mode.
#ifdef TRIGONIX_SANITIZE
const QString largestMaximum = QStringLiteral("3000");
#else
const QString largestMaximum = QStringLiteral("9999");
#endif

QString switchNames(int switches)
{
    QStringList names;
    if (switches & Half)
        names << "half";
    if (switches & Multiples)
        names << "multiples";
    if (switches & Studless)
        names << "studless";
    if (switches & Tolerance)
        names << "tolerance";
    return names.isEmpty() ? QStringLiteral("no switch") : names.join('+');
}

QString rowText(const QTableWidget *table, int row)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(table->item(row, 0)->text(), table->item(row, 1)->text(), table->item(row, 2)->text(),
            table->item(row, 3)->data(Qt::DisplayRole).toString());
}

QString rowText(const Trigonix::TriangleRow &row)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(QString::number(double(row.length), 'g', 6),
            QString::number(double(row.height), 'g', 6),
            QString::number(double(row.hypotenuse), 'g', 6),
            QVariant(double(row.angle) / 3.141592653589793 * 180).toString());
}

} // namespace

class HostileInputTest : public QObject, protected WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { qInstallMessageHandler(dropExpectedMessages); }
    void init();
    void cleanup();

    void badInputGivesEmptyTable_data();
    void badInputGivesEmptyTable();
    void largestFields_data();
    void largestFields();
    void searchTooLargeForMemoryIsNotRun_data();
    void searchTooLargeForMemoryIsNotRun();
    void everyTrianglePassesOnTheDefaultRange();
    void wheelSpunForThousandsOfNotches_data();
    void wheelSpunForThousandsOfNotches();

private:
    void calculate(
        const QString &length, const QString &height, const QString &tolerance, int switches);
};

void HostileInputTest::init()
{
    openWindow();
}

void HostileInputTest::cleanup()
{
    closeWindow();
}

void HostileInputTest::calculate(
    const QString &length, const QString &height, const QString &tolerance, int switches)
{
    widgets->lengthField->setText(length);
    widgets->heightField->setText(height);
    widgets->toleranceField->setText(tolerance);
    widgets->halfSelector->setChecked(switches & Half);
    widgets->multipleSelector->setChecked(switches & Multiples);
    widgets->studlessSelector->setChecked(switches & Studless);
    widgets->toleranceSelector->setChecked(switches & Tolerance);
    widgets->calculate();
}

void HostileInputTest::badInputGivesEmptyTable_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("tolerance");
    QTest::addColumn<bool>("toleranceOnly"); // empty only with tolerance on
    QTest::addColumn<QString>("status"); // how the status bar starts

    // Maxima that read as 0 or less: empty in every mode, even with a
    // tolerance that passes every triangle. The status bar names the field,
    // the length first, as typed.
    auto maxima = [](const char *name, const QString &length, const QString &height,
                      const char *blamed = "Max. length") {
        const QString text =
            QLatin1String(blamed) == QLatin1String("Max. length") ? length : height;
        QTest::newRow(name) << length << height << QStringLiteral("99999") << false
                            << QStringLiteral(
                                   "%1 \"%2\" leaves nothing to list: enter a whole number of ")
                                   .arg(QLatin1String(blamed), text);
    };
    maxima("letters in length", "abc", "");
    maxima("letters in height", "", "xyz", "Max. height");
    maxima("zero maxima", "0", "0");
    maxima("negative maxima", "-999", "-999");
    maxima("negative length", "-1", "9999");
    maxima("negative height", "9999", "-1", "Max. height");
    maxima("blanks", " ", "    ");
    maxima("signs alone", "+", "-");
    maxima("exponent", "1e3", "1e3");
    maxima("hexadecimal", "0x10", "0x10");
    maxima("decimal point", "9.5", "9.5");
    maxima("fullwidth digits", "\uff11\uff12", "\uff11\uff12");
    maxima("Arabic-Indic digits", "\u0663\u0664", "\u0663\u0664");
    maxima("digits apart", "1 2", "1 2");

    // Tolerances that are no percentage above 0, on the default range: the
    // status bar says what the field takes.
    auto notAPercentage = [](const char *name, const QString &tolerance) {
        QTest::newRow(name) << QString() << QString() << tolerance << true
                            << QStringLiteral("Tolerance \"%1\" is not a percentage: enter a "
                                              "number above 0 with a decimal point, such as 2.5, "
                                              "or turn it off")
                                   .arg(tolerance);
    };
    notAPercentage("empty tolerance", "");
    notAPercentage("zero tolerance", "0");
    notAPercentage("negative zero tolerance", "-0");
    notAPercentage("negative tolerance", "-5");
    notAPercentage("most negative tolerance", "-9999");
    notAPercentage("tolerance in letters", "abc");
    notAPercentage("tolerance not a number", "nan");
    notAPercentage("minus infinite tolerance", "-inf");
    notAPercentage("decimal comma", "1,5");
    // A percentage, but too small to matter.
    QTest::newRow("below the smallest step the search tells")
        << QString() << QString() << QStringLiteral("1e-99") << true
        << QStringLiteral("Tolerance too small to matter: use at least 3e-14% or turn it off");
}

void HostileInputTest::badInputGivesEmptyTable()
{
    QFETCH(QString, length);
    QFETCH(QString, height);
    QFETCH(QString, tolerance);
    QFETCH(bool, toleranceOnly);
    QFETCH(QString, status);

    for (int switches = 0; switches < 16; ++switches) {
        if (toleranceOnly && !(switches & Tolerance))
            continue;
        // A search that lists something first, so that an empty table is news.
        calculate(QString(), QString(), QString(), 0);
        QCOMPARE(widgets->itemList->rowCount(), 3);
        widgets->itemList->selectRow(0);
        QVERIFY(widgets->saveButton->isEnabled());

        calculate(length, height, tolerance, switches);
        QVERIFY2(widgets->itemList->rowCount() == 0, qPrintable(switchNames(switches)));
        QVERIFY2(widgets->statusText().startsWith(status), qPrintable(widgets->statusText()));
        QVERIFY(!widgets->saveButton->isEnabled());
        QVERIFY(widgets->scene()->items().isEmpty());
    }
}

void HostileInputTest::largestFields_data()
{
    QTest::addColumn<int>("switches");
    QTest::addColumn<QString>("tolerance");

    // What the window must hold at the largest fields: the longest table
    // (half offsets with multiples, about a million rows), the tallest
    // figures (studless), and the tolerance test's own path. That the
    // engine's rows are right in every mode is checked against the plain
    // loop in the search's own tests.
    QTest::newRow("half+multiples") << (Half | Multiples) << QString();
    QTest::newRow("half+multiples+studless") << (Half | Multiples | Studless) << QString();
    QTest::newRow("half+multiples+tolerance 0.001")
        << (Half | Multiples | Tolerance) << QStringLiteral("0.001");
}

void HostileInputTest::largestFields()
{
    QFETCH(int, switches);
    QFETCH(QString, tolerance);

    calculate(largestMaximum, largestMaximum, tolerance, switches);
    const std::vector<Trigonix::TriangleRow> rows = Trigonix::findTriangles(
        Trigonix::searchOptionsFromFields(largestMaximum, largestMaximum, tolerance,
            switches & Half, switches & Multiples, switches & Studless, switches & Tolerance));
    QVERIFY(!rows.empty());
    QCOMPARE(widgets->itemList->rowCount(), int(rows.size()));
    QCOMPARE(widgets->statusText(), QStringLiteral("%1 triangles").arg(rows.size()));

    // The table holds the search's rows in its order; a sample of them is
    // compared as shown, all of them by angle.
    const int count = widgets->itemList->rowCount();
    for (int row = 0; row < count; row += std::max(1, count / 500))
        QCOMPARE(rowText(widgets->itemList, row), rowText(rows[std::size_t(row)]));
    QCOMPARE(rowText(widgets->itemList, count - 1), rowText(rows.back()));
    for (int row = 1; row < count; ++row) {
        QVERIFY(widgets->itemList->item(row - 1, 3)->data(Qt::DisplayRole).toDouble()
            <= widgets->itemList->item(row, 3)->data(Qt::DisplayRole).toDouble());
    }

    // The flattest and the steepest triangle are the largest drawings.
    for (int row : { 0, count - 1 }) {
        widgets->itemList->selectRow(row);
        // As between two clicks: the scene readies its new items.
        QCoreApplication::processEvents();
        QVERIFY(!widgets->scene()->items().isEmpty());
        QVERIFY(widgets->saveButton->isEnabled());
    }
}

void HostileInputTest::searchTooLargeForMemoryIsNotRun_data()
{
    QTest::addColumn<int>("switches");
    QTest::addColumn<QString>("tolerance");

    // Every triangle of the whole range passes: 300 to 600 million rows.
    for (int switches = Tolerance; switches < 16; ++switches)
        QTest::newRow(qPrintable(switchNames(switches) + " 99999")) << switches << "99999";
    // A few per cent of the range still make tens of millions.
    QTest::newRow("tolerance 10") << int(Tolerance) << "10";
    QTest::newRow("tolerance 1 with half offsets") << (Half | Tolerance) << "1";
}

void HostileInputTest::searchTooLargeForMemoryIsNotRun()
{
    QFETCH(int, switches);
    QFETCH(QString, tolerance);

    calculate(QString(), QString(), QString(), 0);
    widgets->itemList->selectRow(0);
    calculate("9999", "9999", tolerance, switches);

    QCOMPARE(widgets->itemList->rowCount(), 0);
    QVERIFY2(widgets->statusText().startsWith("Too many triangles (about "),
        qPrintable(widgets->statusText()));
    QVERIFY2(widgets->statusText().endsWith(" million): lower the maxima or the tolerance"),
        qPrintable(widgets->statusText()));
    QVERIFY(!widgets->saveButton->isEnabled());
    QVERIFY(widgets->scene()->items().isEmpty());
}

void HostileInputTest::everyTrianglePassesOnTheDefaultRange()
{
    // A huge tolerance on a small range is no reason to refuse: every
    // length-height pair of the default range is listed.
    calculate(QString(), QString(), "99999", Multiples | Tolerance);
    QCOMPARE(widgets->itemList->rowCount(), 14 * 28);
    calculate(QString(), QString(), "inf", Half | Multiples | Studless | Tolerance);
    QCOMPARE(widgets->itemList->rowCount(), 28 * 29);
}

void HostileInputTest::wheelSpunForThousandsOfNotches_data()
{
    QTest::addColumn<int>("delta");
    QTest::newRow("towards the user, enlarging") << -120;
    QTest::newRow("away from the user, shrinking") << 120;
}

void HostileInputTest::wheelSpunForThousandsOfNotches()
{
    QFETCH(int, delta);

    // A free-spinning wheel sends notches by the thousand; 1.1 to the power
    // of 7500 is beyond any double.
    calculate(QString(), QString(), QString(), 0);
    widgets->itemList->selectRow(0);
    auto *view = widgets->graphicsView;
    const QPoint centre = view->viewport()->rect().center();
    for (int notch = 0; notch < 8000; ++notch) {
        QWheelEvent wheel(centre, view->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, delta),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->viewport(), &wheel);
        QCoreApplication::processEvents(); // the view and its scroll bars repaint
    }
    // The zoom goes a long way, and stays a finite, uniform scale.
    const qreal scale = view->transform().m11();
    QVERIFY2(std::isnormal(scale), qPrintable(QString::number(scale)));
    QVERIFY2(delta < 0 ? scale > 1000 : scale < 1e-4, qPrintable(QString::number(scale)));
    QCOMPARE(view->transform().m22(), scale);

    // Selecting a row fits the view afresh, whatever the wheel did.
    widgets->itemList->selectRow(1);
    QVERIFY(view->transform().m11() > 0.5 && view->transform().m11() < 5);
}

QTEST_MAIN(HostileInputTest)
#include "tst_hostileinput.moc"
