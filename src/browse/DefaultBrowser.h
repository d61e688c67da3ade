#pragma once

#include <QString>
#include <functional>

class Dialogs;
class Launcher;
class Registry;

// Opens addresses with the program registered for their scheme.
class DefaultBrowser {
public:
    // messagePageFetched answers whether the start-up fetch of the message page succeeded.
    DefaultBrowser(Dialogs& dialogs, Registry& registry, Launcher& launcher,
                   std::function<bool()> messagePageFetched);

    // Starts the scheme's handler when its registered command names a program: a quoted
    // program path at its start, or else a command holding a placeholder, whose first word
    // is the program. Nothing for any other shape.
    void open(const QString& address);

private:
    Dialogs& dialogs_;
    Registry& registry_;
    Launcher& launcher_;
    std::function<bool()> messagePageFetched_;
};
