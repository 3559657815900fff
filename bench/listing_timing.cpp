// SPDX-License-Identifier: GPL-3.0-or-later
// Times trigonix-cli listing the largest search in each format, written to
// the null device, as a user would run it: the whole process, best of three.
//
//   listing_timing [trigonix-cli] [runs] [extra arguments...]
//
// The default arguments are the largest inputs: 9999 x 9999, half offsets
// and multiples, 981,441 rows.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <limits>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString program = arguments.value(1, QStringLiteral(TRIGONIX_CLI));
    const int runs = arguments.value(2, QStringLiteral("3")).toInt();
    QStringList search = arguments.mid(3);
    if (search.isEmpty())
        search = QStringList { "--max-length", "9999", "--max-height", "9999", "--half-offsets",
            "--multiples" };

    for (const char *format : { "text", "csv", "json" }) {
        qint64 best = std::numeric_limits<qint64>::max();
        for (int run = 0; run < runs; ++run) {
            QProcess process;
            process.setStandardOutputFile(QProcess::nullDevice());
            QElapsedTimer timer;
            timer.start();
            process.start(
                program, search + QStringList { "--format", QString::fromLatin1(format) });
            if (!process.waitForFinished(-1) || process.exitCode() != 0) {
                std::fprintf(stderr, "%s failed: %s\n", qPrintable(program),
                    process.readAllStandardError().constData());
                return 1;
            }
            best = std::min(best, timer.elapsed());
        }
        std::printf(
            "--format %-4s  best of %d: %lld ms\n", format, runs, static_cast<long long>(best));
    }
    return 0;
}
