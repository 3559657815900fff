// Times one whole Calculate in the real window (search, table filled and
// sorted, shown) and reports the process's peak memory.
//
//   calculate_timing [max length] [max height] [flags]
//
// flags: any of h (half offsets), m (multiples), s (studless), t<percent>.

#include "app/trigonix.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <sys/resource.h>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString length = arguments.value(1, QStringLiteral("9999"));
    const QString height = arguments.value(2, QStringLiteral("9999"));
    const QString flags = arguments.value(3, QStringLiteral("hm"));

    trigonix window;
    window.show();
    window.findChild<QLineEdit *>("lengthField")->setText(length);
    window.findChild<QLineEdit *>("heightField")->setText(height);
    window.findChild<QCheckBox *>("halfSelector")->setChecked(flags.contains('h'));
    window.findChild<QCheckBox *>("multipleSelector")->setChecked(flags.contains('m'));
    window.findChild<QCheckBox *>("studlessSelector")->setChecked(flags.contains('s'));
    const int tolerance = flags.indexOf('t');
    if (tolerance >= 0) {
        window.findChild<QCheckBox *>("toleranceSelector")->setChecked(true);
        window.findChild<QLineEdit *>("toleranceField")->setText(flags.mid(tolerance + 1));
    }
    QCoreApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    window.findChild<QPushButton *>("calculateButton")->click();
    QCoreApplication::processEvents(); // the table repaints with its new rows
    const qint64 elapsed = timer.elapsed();

    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%s x %s, flags '%s': %d rows in %lld ms, peak memory %ld MB\n",
                qPrintable(length), qPrintable(height), qPrintable(flags),
                window.findChild<QTableWidget *>("itemList")->rowCount(),
                static_cast<long long>(elapsed), usage.ru_maxrss / 1024);
    return 0;
}
