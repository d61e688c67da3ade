#pragma once

#include <QString>

// The desktop's entry that starts a program with the user's session.
class AutostartEntry {
public:
    virtual ~AutostartEntry() = default;
    // Whether the session starts what the entry names.
    virtual bool isOn() const = 0;
    // Writes the entry starting program (an absolute path); false when it cannot be written.
    virtual bool turnOn(const QString& program) = 0;
    // Removes the entry; false when there was none or it cannot be removed.
    virtual bool turnOff() = 0;
};
