#pragma once

#include <QString>

// The program the desktop starts for the addresses of one scheme.
class SchemeHandler {
public:
    virtual ~SchemeHandler() = default;
    // The program its command starts.
    virtual QString program() const = 0;
    // Starts it with the address as its one URI, never as text of a command line; false when
    // it could not be started.
    virtual bool open(const QString& address) = 0;
};
