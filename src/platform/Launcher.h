#pragma once

#include <QString>

// Starts the desktop's handler for an address's scheme, the address handed over as its one
// URI, never as text of a command line.
class Launcher {
public:
    virtual ~Launcher() = default;
    // False when the scheme has no handler or the handler could not be started.
    virtual bool openWithSchemeHandler(const QString& scheme, const QString& address) = 0;
};
