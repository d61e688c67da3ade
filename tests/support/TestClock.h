#pragma once

#include "platform/Clock.h"

// A clock that moves only when told, or by step on every reading.
class TestClock : public Clock {
public:
    std::chrono::milliseconds now() const override {
        const std::chrono::milliseconds reading = time;
        time += step;
        return reading;
    }

    mutable std::chrono::milliseconds time{0};
    std::chrono::milliseconds step{0};
};
