#pragma once

class Dialogs;
class FileError;

// Tells the user about a file that could not be read or written, naming the file.
class FileErrorReporter {
public:
    explicit FileErrorReporter(Dialogs& dialogs);

    void report(const FileError& error) const;

private:
    Dialogs& dialogs_;
};
