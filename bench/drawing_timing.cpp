// SPDX-License-Identifier: GPL-3.0-or-later
// Times what the user waits for with the largest triangle the fields allow:
// selecting its row (the drawing is built), the first paint of the view, one
// wheel step with its repaint, Save (the picture scaled down to the pixel
// limit and written as PNG), going back to a small triangle and closing the
// window. Reports the process's peak memory at the end, and for each step
// the longest the window went without handling its events.
//
//   drawing_timing [length] [height] [hypotenuse] [s]
//
// The default row is 9999 by 9999 bricks, the corner of the range that
// four-digit fields reach with tolerance on; 's' draws it in studless mode
// (heights in holes).

#include "app/trigonix.h"
#include "eventgap.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGraphicsView>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {

void dropDebugMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg)
        qt_message_output(type, context, message);
}

// Wall time and the process's CPU time: on a busy machine the second is the
// steadier figure.
template<typename Step>
void timed(const char *what, Step step)
{
    QElapsedTimer timer;
    EventGap gap;
    const std::clock_t cpuStart = std::clock();
    timer.start();
    step();
    const long long wall = timer.elapsed();
    const long long cpu = (std::clock() - cpuStart) * 1000LL / CLOCKS_PER_SEC;
    std::printf("%-34s %7lld ms wall %7lld ms CPU %7lld ms without events\n", what, wall, cpu,
        static_cast<long long>(gap.longest()));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropDebugMessages);
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool studless = arguments.value(4) == QLatin1String("s");
    const double length = arguments.value(1, QStringLiteral("9999")).toDouble();
    const double height = arguments.value(2, QStringLiteral("9999")).toDouble();
    const double heightLdu = height * (studless ? 20 : 24);
    const double lengthLdu = length * 20;
    const double hypotenuse = !arguments.value(3).isEmpty()
        ? arguments.value(3).toDouble()
        : std::sqrt(lengthLdu * lengthLdu + heightLdu * heightLdu) / 20;
    const float angle = float(std::atan(heightLdu / lengthLdu));

    QTemporaryDir workDir;
    QDir::setCurrent(workDir.path());

    auto owned = std::make_unique<trigonix>();
    trigonix &window = *owned;
    window.show();
    window.findChild<QCheckBox *>("studlessSelector")->setChecked(studless);
    window.addRow(float(length), float(height), float(hypotenuse), angle);
    QCoreApplication::processEvents();
    std::printf("row %g, %g, %g%s\n", length, height, hypotenuse, studless ? ", studless" : "");

    auto *view = window.findChild<QGraphicsView *>("graphicsView");
    timed("select the row (drawTriangle)",
        [&] { window.findChild<QTableWidget *>("itemList")->selectRow(0); });
    // What the event loop does next: the scene readies its new items, and
    // the view paints them.
    timed("first paint of the drawing", [&] { QCoreApplication::processEvents(); });
    timed("one wheel step and repaint", [&] {
        const QPoint centre = view->viewport()->rect().center();
        QWheelEvent wheel(centre, view->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->viewport(), &wheel);
        QCoreApplication::processEvents();
    });
    std::printf("%-34s %7lld\n", "items on the scene", qint64(view->scene()->items().size()));
    const QRectF rect = view->scene()->sceneRect();
    std::printf("%-34s %.0f x %.0f\n", "scene rectangle (LDU)", rect.width(), rect.height());

    timed("Save", [&] { window.saveImage(); });
    const QFileInfoList files = QDir().entryInfoList(QDir::Files);
    for (const QFileInfo &file : files)
        std::printf("wrote %s, %lld kB\n", qPrintable(file.fileName()), file.size() / 1024);
    std::printf("status: %s\n", qPrintable(window.statusBar()->currentMessage()));

    timed("select a small row after it", [&] {
        window.addRow(3, 10 / 3.0f, 5, float(std::atan(4 / 3.0)));
        window.findChild<QTableWidget *>("itemList")->selectRow(1);
        QCoreApplication::processEvents();
    });
    timed("close the window", [&] { owned.reset(); });
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory %ld MB\n", usage.ru_maxrss / 1024);
    return 0;
}
