// SPDX-License-Identifier: GPL-3.0-or-later
// Times what a user does with the full table: a Calculate, then a click on
// each column header (sort by that column, and again to reverse it), then
// type-ahead in each column. Reports each step in milliseconds.
//
//   table_timing [max length] [max height] [flags]
//
// flags as for calculate_timing: h, m, s, t<percent>. Default 9999 9999 hm.

#include "windowfields.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <sys/resource.h>

#include <cstdio>

namespace {

template<typename Step>
void timeStep(const char *what, Step step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    QCoreApplication::processEvents();
    std::printf("%-44s %7lld ms\n", what, static_cast<long long>(timer.elapsed()));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    trigonix window;
    window.show();
    fillWindow(window, windowFields(QCoreApplication::arguments()));
    QCoreApplication::processEvents();
    auto *table = window.findChild<QTableWidget *>("itemList");
    QHeaderView *header = table->horizontalHeader();

    timeStep("Calculate", [&] { window.findChild<QPushButton *>("calculateButton")->click(); });
    std::printf("%d rows\n", table->rowCount());

    auto clickHeader = [&](int column) {
        const QPoint centre(
            header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    };
    const char *names[] = { "length", "height", "hypotenuse", "angle" };
    for (int column : { 0, 1, 2, 3 }) {
        timeStep(qPrintable(QStringLiteral("header click: sort by %1").arg(names[column])),
            [&] { clickHeader(column); });
        timeStep(qPrintable(QStringLiteral("header click: %1 reversed").arg(names[column])),
            [&] { clickHeader(column); });
    }
    timeStep("header click: angle ascending again", [&] { clickHeader(3); });

    table->setFocus();
    for (int column : { 3, 0, 1, 2 }) {
        table->setCurrentCell(0, column);
        QCoreApplication::processEvents();
        for (const char *typed : { "30", "7", "zz" }) {
            QTest::qWait(QApplication::keyboardInputInterval() + 50); // a new search each time
            timeStep(qPrintable(QStringLiteral("type-ahead \"%1\" in the %2 column")
                                    .arg(QLatin1String(typed), names[column])),
                [&] { QTest::keyClicks(table, QLatin1String(typed)); });
            std::printf("    now at row %d: %s %s %s %s\n", table->currentRow(),
                qPrintable(table->item(table->currentRow(), 0)->text()),
                qPrintable(table->item(table->currentRow(), 1)->text()),
                qPrintable(table->item(table->currentRow(), 2)->text()),
                qPrintable(table->item(table->currentRow(), 3)->data(Qt::DisplayRole).toString()));
        }
    }

    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory %ld MB\n", usage.ru_maxrss / 1024);
    return 0;
}
