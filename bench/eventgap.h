// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The longest time the window's thread went without handling its events
// (and so without repainting) while something ran: a timer of a few
// milliseconds notes the gaps between its ticks.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

class EventGap : public QObject
{
public:
    EventGap()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, this, [this] { tick(); });
        timer.start();
        clock.start();
    }

    // The longest gap so far, in milliseconds, counted to now.
    qint64 longest()
    {
        tick();
        return longestGap;
    }

private:
    void tick()
    {
        const qint64 now = clock.elapsed();
        longestGap = std::max(longestGap, now - last);
        last = now;
    }

    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longestGap = 0;
};
