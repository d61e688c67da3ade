/*
 * Builds FileError's messages: one switch turns each reason into English, and both constructors
 * store "path: reason" as the exception's what() text while keeping path, reason and error number
 * apart for callers that word the message themselves. explanation() gives the same English without
 * the path, for example "is read-only".
 */
#include "FileError.h"

#include <cerrno>
#include <cstring>

namespace {

QString englishOf(FileError::Reason reason, int errorNumber) {
    switch (reason) {
    case FileError::Reason::System:
        // strerror words its text in the system's locale and encoding, hence fromLocal8Bit rather
        // than a plain ASCII conversion.
        return QString::fromLocal8Bit(std::strerror(errorNumber));
    case FileError::Reason::CannotRead:
        return QStringLiteral("cannot be read");
    case FileError::Reason::CannotDelete:
        return QStringLiteral("cannot be deleted");
    case FileError::Reason::CannotCreateFolder:
        return QStringLiteral("the folder cannot be created");
    case FileError::Reason::ReadOnly:
        return QStringLiteral("is read-only");
    case FileError::Reason::NotLibraryFile:
        return QStringLiteral("is not a library file");
    case FileError::Reason::NoLongerLibraryFile:
        return QStringLiteral("is no longer a library file");
    case FileError::Reason::ChangedByAnotherProgram:
        return QStringLiteral("was changed by another program; the entry was not saved");
    case FileError::Reason::OlderLayout:
        return QStringLiteral("is in the older layout and was not converted");
    case FileError::Reason::LockedByAnotherWriter:
        return QStringLiteral("is locked by another writer");
    case FileError::Reason::StillBeingWritten:
        return QStringLiteral("is still being written");
    }
    // Reached only by a value outside the enumerators, which yields an empty reason.
    return {};
}

} // namespace

FileError::FileError(QString path, Reason reason)
    : std::runtime_error((path + QStringLiteral(": ") + englishOf(reason, 0)).toStdString()),
      path_(std::move(path)), reason_(reason) {}

FileError::FileError(QString path, int errorNumber)
    : std::runtime_error(
          (path + QStringLiteral(": ") + englishOf(Reason::System, errorNumber)).toStdString()),
      path_(std::move(path)), reason_(Reason::System), errorNumber_(errorNumber) {}

FileError FileError::ofLastCall(QString path) {
    // errno is copied first, before building strings can change it. A 0 becomes EIO so that a
    // system error never carries the 0 that errorNumber() keeps for the program's own reasons.
    const int errorNumber = errno;
    return FileError(std::move(path), errorNumber != 0 ? errorNumber : EIO);
}

QString FileError::explanation() const {
    return englishOf(reason_, errorNumber_);
}
