#pragma once

#include <chrono>

// Monotonic time for timers and time limits; tests drive their own.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::milliseconds now() const = 0;
};
