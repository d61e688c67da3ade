#include "FolderLock.h"

#include "FileError.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

QString FolderLock::heldElsewhereReason() {
    return QStringLiteral("is locked by another writer");
}

FolderLock::FolderLock(const QString& folder) {
    descriptor_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0)
        throw FileError(folder, QString::fromLocal8Bit(std::strerror(errno)));
    const QDeadlineTimer deadline(waitMs);
    while (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        const bool heldElsewhere = errno == EWOULDBLOCK || errno == EINTR;
        if (!heldElsewhere || deadline.hasExpired()) {
            const QString reason = heldElsewhere ? heldElsewhereReason()
                                                 : QString::fromLocal8Bit(std::strerror(errno));
            ::close(descriptor_);
            throw FileError(folder, reason);
        }
        QThread::msleep(5);
    }
}

FolderLock::~FolderLock() {
    ::close(descriptor_);
}
