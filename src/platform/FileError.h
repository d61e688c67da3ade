#pragma once

#include <QString>
#include <stdexcept>

// A file that could not be read or written: its path and why, either the system's error
// number or one of the program's own reasons.
class FileError : public std::runtime_error {
public:
    enum class Reason {
        // errorNumber() holds the system's reason.
        System,
        CannotRead,
        CannotDelete,
        CannotCreateFolder,
        ReadOnly,
        NotLibraryFile,
        NoLongerLibraryFile,
        // A change could not be made to what another program wrote meanwhile.
        ChangedByAnotherProgram,
        // A file in the older layout is never written over.
        OlderLayout,
        // Another writer kept the folder's lock past the wait.
        LockedByAnotherWriter,
        // Another program went on writing the file past the wait for it to be still.
        StillBeingWritten,
    };

    FileError(QString path, Reason reason);
    // The system's reason, an errno value.
    FileError(QString path, int errorNumber);
    // The system's reason for the call that just failed (errno; EIO when it holds none).
    static FileError ofLastCall(QString path);

    const QString& path() const { return path_; }
    Reason reason() const { return reason_; }
    // The errno value of a system reason, 0 for the program's own.
    int errorNumber() const { return errorNumber_; }
    // The reason in English, as the command line tells it.
    QString explanation() const;

private:
    QString path_;
    Reason reason_;
    int errorNumber_ = 0;
};
