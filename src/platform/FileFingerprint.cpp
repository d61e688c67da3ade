#include "FileFingerprint.h"

#include <QCryptographicHash>
#include <QFile>
#include <sys/stat.h>

namespace {

QByteArray hashOf(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

qint64 nanoseconds(const timespec& time) {
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

} // namespace

FileFingerprint::FileFingerprint(const Status& status, QByteArrayView bytes)
    : known_(true), status_(status), hash_(hashOf(bytes)) {}

FileFingerprint FileFingerprint::written(QByteArrayView bytes) {
    FileFingerprint fingerprint;
    fingerprint.hash_ = hashOf(bytes);
    return fingerprint;
}

FileFingerprint::Status FileFingerprint::statusOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    return {true,
            qint64(info.st_size),
            nanoseconds(info.st_mtim),
            nanoseconds(info.st_ctim),
            quint64(info.st_dev),
            quint64(info.st_ino)};
}

bool FileFingerprint::matches(QByteArrayView bytes) const {
    return !hash_.isEmpty() && hash_ == hashOf(bytes);
}

void FileFingerprint::learnStatus(const Status& status) {
    known_ = true;
    status_ = status;
}
