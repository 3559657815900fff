// SPDX-License-Identifier: GPL-3.0-or-later
// Times one whole Calculate in the real window (search, table filled and
// sorted, shown) and reports the process's peak memory.
//
//   calculate_timing [max length] [max height] [flags]
//
// flags: any of h (half offsets), m (multiples), s (studless), t<percent>.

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

    QElapsedTimer timer;
    timer.start();
    window.findChild<QPushButton *>("calculateButton")->click();
    QCoreApplication::processEvents(); // the table repaints with its new rows
    const qint64 elapsed = timer.elapsed();

    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%s x %s, flags '%s': %d rows in %lld ms, peak memory %ld MB\n",
        qPrintable(fields.length), qPrintable(fields.height), qPrintable(fields.flags),
        window.findChild<QTableWidget *>("itemList")->rowCount(), static_cast<long long>(elapsed),
        usage.ru_maxrss / 1024);
    return 0;
}
