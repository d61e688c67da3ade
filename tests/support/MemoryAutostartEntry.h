#pragma once

#include "platform/AutostartEntry.h"

#include <optional>

// An autostart entry held in memory; when it refuses, nothing can be written.
class MemoryAutostartEntry : public AutostartEntry {
public:
    bool isOn() const override { return program.has_value(); }
    bool turnOn(const QString& started) override {
        if (refuses)
            return false;
        program = started;
        return true;
    }
    bool turnOff() override {
        const bool was = program.has_value();
        program.reset();
        return was;
    }

    std::optional<QString> program; // what the entry starts, when there is one
    bool refuses = false;
};
