#pragma once

#include "shell/FileErrorReporter.h"

#include <functional>

class Dialogs;

// The one boundary between commands and Qt's dispatch: a file error a command meets is shown
// to the user, the end-of-program case ends the event loop cleanly, and no exception goes on.
class CommandGuard {
public:
    explicit CommandGuard(Dialogs& dialogs) : reporter_(dialogs) {}

    void run(const std::function<void()>& command) const;

    // The command as a slot that runs it through run().
    auto guarded(std::function<void()> command) const {
        return [this, command = std::move(command)] { run(command); };
    }

private:
    FileErrorReporter reporter_;
};
