#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <chrono>

// How long the event loop went without answering: a timer ticking every 20 ms notes the
// longest time between two of its ticks.
class EventLoopGaps {
public:
    EventLoopGaps() {
        QObject::connect(&timer_, &QTimer::timeout,
                         [this] { longest_ = std::max(longest_, sinceTick_.restart()); });
        sinceTick_.start();
        timer_.start(20);
    }

    std::chrono::milliseconds longest() const {
        return std::chrono::milliseconds(std::max(longest_, sinceTick_.elapsed()));
    }

private:
    QTimer timer_;
    QElapsedTimer sinceTick_;
    qint64 longest_ = 0;
};
