// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/longwork.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcutEvent>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <exception>
#include <future>
#include <thread>

namespace {

// Work done within this long keeps the old way of a plain call: no event
// is let through, and a tiny search changes nothing in the window's order
// of events.
constexpr std::chrono::milliseconds quietWait(100);

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

LongWorkControls::LongWorkControls(QMainWindow *mainWindow, QStatusBar *bar, QAction *quit)
    : QObject(mainWindow)
    , window(mainWindow)
    , statusBar(bar)
    , quitAction(quit)
    , progress(new QProgressBar(bar))
    , cancelPush(new QPushButton(tr("Cancel"), bar))
    , showTimer(new QTimer(this))
{
    progress->setObjectName(QStringLiteral("workProgress"));
    progress->setMaximumWidth(progress->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 16);
    progress->setTextVisible(false);
    cancelPush->setObjectName(QStringLiteral("cancelWork"));
    cancelPush->setToolTip(tr("Stop the work that runs (Escape)"));
    // A click only: Return and Space stay with the window's own buttons.
    cancelPush->setFocusPolicy(Qt::NoFocus);
    // In the status bar only while they show: there even hidden they would
    // make it as tall as a button.
    progress->hide();
    cancelPush->hide();
    connect(cancelPush, &QPushButton::clicked, this, &LongWorkControls::cancel);
    showTimer->setSingleShot(true);
    showTimer->setInterval(showAfterMs);
    connect(showTimer, &QTimer::timeout, this, &LongWorkControls::showProgress);
}

void LongWorkControls::cancel()
{
    if (working)
        cancelFlag = true;
}

void LongWorkControls::begin(const QString &words)
{
    working = true;
    closeAsked = false;
    cancelFlag = false;
    what = words;
    progress->setRange(0, 0);
    showTimer->start();
    qApp->installEventFilter(this);
}

void LongWorkControls::end()
{
    qApp->removeEventFilter(this);
    showTimer->stop();
    if (shown) {
        statusBar->removeWidget(progress);
        statusBar->removeWidget(cancelPush);
    }
    // Words of work that left the status bar to itself give way again.
    if (shown && statusBar->currentMessage() == what)
        statusBar->showMessage(formerMessage);
    shown = false;
    working = false;
    if (closeAsked) {
        // Once the caller has finished with the window.
        QTimer::singleShot(0, window, [window = window] { window->close(); });
    }
}

void LongWorkControls::showProgress()
{
    if (!working)
        return;
    shown = true;
    formerMessage = statusBar->currentMessage();
    if (formerMessage != what)
        statusBar->showMessage(what);
    statusBar->addPermanentWidget(progress);
    statusBar->addPermanentWidget(cancelPush);
    progress->show();
    cancelPush->show();
}

bool LongWorkControls::eventFilter(QObject *watched, QEvent *event)
{
    // A window passes its input on to its widgets, where it is judged.
    if (!working || qobject_cast<QWindow *>(watched))
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::Close && watched == window) {
        // Closing ends the work first, then the window.
        cancel();
        closeAsked = true;
        event->ignore();
        return true;
    }
    if (type == QEvent::Shortcut) {
        auto *shortcut = static_cast<QShortcutEvent *>(event);
        if (shortcut->key() == QKeySequence(Qt::Key_Escape)) {
            cancel();
            return true;
        }
        // Quit closes the window, which cancels; no other shortcut starts
        // anything meanwhile.
        return watched != quitAction;
    }
    if (type == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        cancel();
        return true;
    }
    if (!isUserInput(type))
        return false;
    // Cancel itself takes its click.
    auto *widget = qobject_cast<QWidget *>(watched);
    return !(widget && (widget == cancelPush || cancelPush->isAncestorOf(widget))
        && type != QEvent::KeyPress && type != QEvent::KeyRelease);
}

LongWork::LongWork(LongWorkControls &shownIn, const QString &what)
    : controls(shownIn)
    , outermost(!shownIn.working)
{
    if (outermost)
        controls.begin(what);
}

LongWork::~LongWork()
{
    if (outermost)
        controls.end();
}

bool LongWork::cancelled() const
{
    return outermost && controls.isCancelled();
}

bool LongWork::run(const Work &work)
{
    if (!outermost) {
        const std::atomic<bool> never { false };
        work(never);
        return true;
    }
    if (controls.isCancelled())
        return false;
    controls.progress->setRange(0, 0);

    QEventLoop loop;
    std::promise<void> finished;
    std::future<void> done = finished.get_future();
    std::thread worker([&work, &controls = controls, &loop, &finished] {
        try {
            work(controls.cancelFlag);
            finished.set_value();
        } catch (...) {
            finished.set_exception(std::current_exception());
        }
        // Posted, so it waits for the loop if the loop has not begun; a loop
        // never begun takes its posted events with it when it goes.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    if (done.wait_for(quietWait) != std::future_status::ready) {
        while (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            loop.exec();
    }
    worker.join();
    done.get(); // what the work threw, here
    return !controls.isCancelled();
}

bool LongWork::step(long long done, long long total)
{
    if (!outermost)
        return true;
    QProgressBar *progress = controls.progress;
    // The bar counts in ints; a thousandth of the way is fine enough.
    const int scale = total > 1000 ? 1000 : int(total);
    progress->setRange(0, scale);
    progress->setValue(total > 0 ? int(done * scale / total) : 0);
    QCoreApplication::processEvents();
    return !controls.isCancelled();
}
