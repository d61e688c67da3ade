#pragma once

#include <QString>

class Dialogs;
class NetworkGate;
class SchemeHandlers;

// Opens addresses with the desktop's handler for their scheme.
class DefaultBrowser {
public:
    DefaultBrowser(Dialogs& dialogs, SchemeHandlers& handlers, NetworkGate& gate);

    // Refused with a message when the gate is closed; while it is undecided, the address waits
    // for its decision. Refuses an address without ":". The text before the first ":" is the
    // scheme; a scheme the desktop has no handler for opens nothing and shows nothing. An
    // address too long to hand to a program is refused with a message at once: false then.
    bool open(const QString& address);

private:
    Dialogs& dialogs_;
    SchemeHandlers& handlers_;
    NetworkGate& gate_;
};
