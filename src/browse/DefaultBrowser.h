#pragma once

#include <QString>

class Dialogs;
class Launcher;
class NetworkGate;
class Registry;

// Opens addresses with the program registered for their scheme.
class DefaultBrowser {
public:
    DefaultBrowser(Dialogs& dialogs, Registry& registry, Launcher& launcher, NetworkGate& gate);

    // Starts the scheme's handler when its registered command names a program: a quoted
    // program path at its start, or else a command holding a placeholder, whose first word
    // is the program. Nothing for any other shape. Refused with a message when the gate is
    // closed; while it is undecided, the address waits for its decision.
    void open(const QString& address);

private:
    Dialogs& dialogs_;
    Registry& registry_;
    Launcher& launcher_;
    NetworkGate& gate_;
};
