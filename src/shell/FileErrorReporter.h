#pragma once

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
