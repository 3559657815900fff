// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Work that can take seconds (a search, a drawing, a save) without freezing
// the window: the heavy part runs on a worker thread while the caller waits
// in a local event loop, so the window keeps repainting. From half a second
// on, the status bar shows what runs with a progress bar and Cancel, which
// Escape presses too. Meanwhile input that could start other work or change
// what the work reads is refused, and closing the window cancels the work
// and closes it once the work has returned.
//
// The caller still returns only once the work is done or cancelled, so that
// whoever called it finds the result (the table, the file) in place.

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class QAction;
class QEvent;
class QMainWindow;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;

// The status bar's progress bar and Cancel button, and what one piece of
// long work needs while it runs. One per window.
class LongWorkControls : public QObject
{
    Q_OBJECT

public:
    LongWorkControls(QMainWindow *mainWindow, QStatusBar *bar, QAction *quit);

    // How long work may hold the window before its progress shows.
    static constexpr int showAfterMs = 500;

    bool isWorking() const { return working; }
    // Asks the running work to stop; it returns soon after.
    void cancel();
    bool isCancelled() const { return cancelFlag.load(); }

    QProgressBar *progressBar() const { return progress; }
    QPushButton *cancelButton() const { return cancelPush; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class LongWork;
    void begin(const QString &what);
    void end();
    void showProgress();

    QMainWindow *window;
    QStatusBar *statusBar;
    QAction *quitAction;
    QProgressBar *progress;
    QPushButton *cancelPush;
    QTimer *showTimer;
    QString what;
    QString formerMessage; // the status bar's words before what showed
    bool shown = false;
    std::atomic<bool> cancelFlag { false };
    bool working = false;
    bool closeAsked = false;
};

// One piece of long work, from its construction to its destruction. Where
// other work already runs, this one runs as plain code, unseen, so that
// nothing waits on itself.
class LongWork
{
public:
    // what: the status bar's words while it runs ("Searching...").
    LongWork(LongWorkControls &shownIn, const QString &what);
    ~LongWork();
    LongWork(const LongWork &) = delete;
    LongWork &operator=(const LongWork &) = delete;

    // Runs work on a worker thread and waits for it with the window
    // repainting. work should look at cancelled between steps and return
    // early once it is set. False when the work was cancelled.
    using Work = std::function<void(const std::atomic<bool> &cancelled)>;
    bool run(const Work &work);

    // For work that must stay on the window's thread, between its blocks:
    // counts done of total in the progress bar and lets the window repaint.
    // False once the work was cancelled.
    bool step(long long done, long long total);

    bool cancelled() const;

private:
    LongWorkControls &controls;
    bool outermost;
};
