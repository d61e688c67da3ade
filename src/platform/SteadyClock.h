/*
 * A Clock reading the monotonic steady clock in milliseconds, unaffected by changes to wall time.
 */
#pragma once

#include "platform/Clock.h"

class SteadyClock : public Clock {
public:
    std::chrono::milliseconds now() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
};
