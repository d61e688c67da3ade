#pragma once

#include <QString>
#include <memory>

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

// The desktop's choice of program for each address scheme ("http", "ftp", ...).
class SchemeHandlers {
public:
    virtual ~SchemeHandlers() = default;
    // The scheme's default handler; null when the desktop has none that names a program.
    virtual std::unique_ptr<SchemeHandler> defaultFor(const QString& scheme) = 0;
};
