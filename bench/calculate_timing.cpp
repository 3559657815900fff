// SPDX-License-Identifier: GPL-3.0-or-later
// Times a whole Calculate in the real window (search, table filled and
// sorted, shown), then a second one over the first one's rows, and reports
// the process's peak memory after each, and the longest the window went
// without handling its events meanwhile.
//
//   calculate_timing [max length] [max height] [flags]
//
// flags: any of h (half offsets), m (multiples), s (studless), t<percent>.

#include "eventgap.h"
#include "windowfields.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableWidget>

#include <sys/resource.h>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const WindowFields fields = windowFields(QCoreApplication::arguments());

    trigonix window;
    window.show();
    fillWindow(window, fields);
    QCoreApplication::processEvents();

    // The first search fills a fresh table; the second replaces its rows.
    QPushButton *calculate = window.findChild<QPushButton *>("calculateButton");
    for (const char *which : { "first", "second" }) {
        QElapsedTimer timer;
        EventGap gap;
        timer.start();
        calculate->click();
        QCoreApplication::processEvents(); // the table repaints with its new rows
        const qint64 elapsed = timer.elapsed();
        const qint64 frozen = gap.longest();

        rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%s x %s, flags '%s', %s search: %d rows in %lld ms (longest without events "
                    "%lld ms), peak memory %ld MB\n",
            qPrintable(fields.length), qPrintable(fields.height), qPrintable(fields.flags), which,
            window.findChild<QTableWidget *>("itemList")->rowCount(),
            static_cast<long long>(elapsed), static_cast<long long>(frozen),
            usage.ru_maxrss / 1024);
    }
    return 0;
}
