#pragma once

#include <functional>

class Dialogs;
class FileError;

// Tells the user about a file that could not be read or written: the file, the reason in
// Chinese and, for a library file, the start-up copy that Back holds.
class FileErrorReporter {
public:
    explicit FileErrorReporter(Dialogs& dialogs);

    void report(const FileError& error) const;

private:
    Dialogs& dialogs_;
};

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
