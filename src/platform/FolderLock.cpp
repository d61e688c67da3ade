/*
 * Takes an exclusive flock on the folder's own descriptor, trying without blocking every 5 ms
 * until waitMs has passed; the destructor's close of that descriptor is what releases the lock.
 */
#include "FolderLock.h"

#include "FileError.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::FolderLock(const QString& folder) {
    descriptor_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0)
        throw FileError::ofLastCall(folder);
    const QDeadlineTimer deadline(waitMs);
    while (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        // EINTR is retried like a lock still held; any other error ends the wait at once with its
        // errno.
        const bool heldElsewhere = error == EWOULDBLOCK || error == EINTR;
        if (!heldElsewhere || deadline.hasExpired()) {
            ::close(descriptor_);
            if (heldElsewhere)
                throw FileError(folder, FileError::Reason::LockedByAnotherWriter);
            throw FileError(folder, error);
        }
        QThread::msleep(5);
    }
}

FolderLock::~FolderLock() {
    ::close(descriptor_);
}
