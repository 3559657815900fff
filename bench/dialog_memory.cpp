// SPDX-License-Identifier: GPL-3.0-or-later
// The window's memory as dialogs come and go: opens and closes About, Help,
// Find Angle and the parts list 200 times each (with a row drawn, so that
// the parts list has something to show) and reports the resident memory
// before and after each kind, and the dialogs still alive.
//
//   dialog_memory [rounds]

#include "app/trigonix.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <cstdio>

namespace {

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void dropDebugMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg)
        qt_message_output(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(dropDebugMessages);
    trigonix::prepareHighDpi();
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 200;

    trigonix window;
    window.show();
    window.findChild<QPushButton *>(QStringLiteral("calculateButton"))->click();
    window.findChild<QTableWidget *>(QStringLiteral("itemList"))->selectRow(0);
    QCoreApplication::processEvents();

    for (const char *name :
        { "actionAbout", "actionHelp", "actionFind_Angle", "actionParts_List" }) {
        QAction *action = window.findChild<QAction *>(QLatin1String(name));
        const long before = residentKb();
        for (int round = 0; round < rounds; ++round) {
            action->trigger();
            for (QDialog *dialog : window.findChildren<QDialog *>())
                dialog->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        std::printf("%-18s %d times: %6ld KB -> %6ld KB resident, %d dialogs alive\n", name, rounds,
            before, residentKb(), int(window.findChildren<QDialog *>().size()));
    }
    return 0;
}
