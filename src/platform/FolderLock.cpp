#include "FolderLock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int waitMs = 5000;

} // namespace

FolderLock::FolderLock(const QString& folder) {
    descriptor_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0)
        return;
    const QDeadlineTimer deadline(waitMs);
    while (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && !deadline.hasExpired())
        QThread::msleep(5);
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}
