#include "FileFingerprint.h"

#include <QFile>
#include <sys/stat.h>

// Inlined: the hash costs no library to load.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace {

// XXH3's 128 bits: the bytes of a whole library are hashed at every load, save and look at a
// changed file, at memory speed (a hundred times faster than SHA-256 here); two different
// files agree by chance with odds of 2^-128, and whoever can write the file needs no
// collision to change it.
QByteArray hashOf(QByteArrayView bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), size_t(bytes.size()));
    XXH128_canonical_t canonical;
    XXH128_canonicalFromHash(&canonical, hash);
    return QByteArray(reinterpret_cast<const char*>(canonical.digest), sizeof canonical.digest);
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

FileFingerprint::Status FileFingerprint::entryStatusOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {true,
            qint64(info.st_size),
            nanoseconds(info.st_mtim),
            nanoseconds(info.st_ctim),
            quint64(info.st_dev),
            quint64(info.st_ino),
            quint32(info.st_mode),
            quint32(info.st_uid)};
}

FileFingerprint::Status FileFingerprint::statusOf(const QString& path) {
    const Status status = entryStatusOf(path);
    return S_ISREG(status.mode) ? status : Status();
}

FileFingerprint::Status FileFingerprint::folderStatusOf(const QString& path) {
    const Status status = entryStatusOf(path);
    return S_ISDIR(status.mode) ? status : Status();
}

bool FileFingerprint::matches(QByteArrayView bytes) const {
    return !hash_.isEmpty() && hash_ == hashOf(bytes);
}

void FileFingerprint::learnStatus(const Status& status) {
    known_ = true;
    status_ = status;
}
