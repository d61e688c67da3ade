/*
 * Implements the file layer on POSIX calls and an inlined XXH3 hash. Fingerprints and the
 * stillness test rest on stat. Every bounded read of an outside file goes through ReadDescriptor,
 * which opens without blocking, checks that the opened descriptor is a regular file and retries
 * reads a signal interrupted. OutsideFile::read grows one buffer, ChunkReader hands out one 64 KiB
 * buffer per call, and copy drives a ChunkReader into a QFile. FolderLock polls a non-blocking
 * flock until its deadline.
 */
#include "Files.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// Inlined: the hash costs no library to load.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString englishOf(FileError::Reason reason, int errorNumber) {
    switch (reason) {
    case FileError::Reason::System:
        return systemReason(errorNumber);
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
    const int errorNumber = errno;
    // errno is read before anything else can change it, and 0 becomes EIO, so errorNumber() is
    // nonzero for every system error.
    return FileError(std::move(path), errorNumber != 0 ? errorNumber : EIO);
}

QString FileError::explanation() const {
    return englishOf(reason_, errorNumber_);
}

namespace {

// XXH3's 128 bits: the bytes of a whole library are hashed at every load, save and look at a
// changed file, at memory speed (a hundred times faster than SHA-256 here); two different
// files agree by chance with odds of 2^-128, and whoever can write the file needs no
// collision to change it.
QByteArray hashOf(QByteArrayView bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), size_t(bytes.size()));
    XXH128_canonical_t canonical;
    XXH128_canonicalFromHash(&canonical, hash);
    // The canonical form lays the 128 bits out as 16 bytes in one fixed order, so equal content
    // gives equal arrays whatever the machine's byte order.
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
    // known_ stays false, so hasStatus() answers false until learnStatus() is called after a read
    // whose bytes matched.
    fingerprint.hash_ = hashOf(bytes);
    return fingerprint;
}

FileFingerprint::Status FileFingerprint::entryStatusOf(const QString& path) {
    struct stat info {};
    // stat follows symbolic links, so a link reports its target; any failure, a missing path
    // included, gives the default Status with exists false and mode 0, which neither S_ISREG nor
    // S_ISDIR accepts.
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
    // An empty hash, as a default fingerprint has, never matches, not even empty bytes.
    return !hash_.isEmpty() && hash_ == hashOf(bytes);
}

void FileFingerprint::learnStatus(const Status& status) {
    known_ = true;
    status_ = status;
}

bool StillFile::isStill(const FileFingerprint::Status& status) {
    const std::chrono::nanoseconds now = std::chrono::system_clock::now().time_since_epoch();
    const std::chrono::nanoseconds age =
        now - std::chrono::nanoseconds(std::max(status.modifiedNs, status.changedNs));
    // The later of the two times counts. With stillFor at 1000 ms, a change 300 ms ago gives an
    // age of 300 ms, so not still; one 2 s ahead of the clock gives -2 s, below -1 s, so still;
    // one 0.5 s ahead falls between the two and is not still.
    return age >= stillFor || age < -stillFor;
}

namespace {

constexpr qint64 chunkSize = 64 * 1024;

FileFailure tooLarge(qint64 cap) {
    // The cap is rounded up to whole MiB: a cap of 4194304 bytes reads 4, and one byte more reads
    // 5.
    return {QStringLiteral("is larger than %1 MB").arg((cap + (1 << 20) - 1) >> 20)};
}

// A descriptor of a regular file opened for reading, closed with the object.
class ReadDescriptor {
public:
    explicit ReadDescriptor(const QString& path)
        : descriptor_(::open(QFile::encodeName(path).constData(),
                             O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)) {
        if (descriptor_ < 0) {
            problem_ = systemReason(errno);
            return;
        }
        struct stat status {};
        // fstat on the opened descriptor checks the very file that will be read, after any link
        // was followed, rather than a path that could be replaced between the check and the read.
        if (::fstat(descriptor_, &status) != 0)
            problem_ = systemReason(errno);
        else if (!S_ISREG(status.st_mode))
            problem_ = QStringLiteral("is not a regular file");
    }
    ~ReadDescriptor() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    ReadDescriptor(const ReadDescriptor&) = delete;
    ReadDescriptor& operator=(const ReadDescriptor&) = delete;

    bool failed() const { return !problem_.isEmpty(); }
    FileFailure problem() const { return {problem_}; }

    // Up to size bytes into data; the count read, 0 at the end, -1 on an error (problem()).
    qint64 read(char* data, qint64 size) {
        for (;;) {
            const ssize_t got = ::read(descriptor_, data, size_t(size));
            if (got >= 0)
                return got;
            // A read interrupted by a signal is retried; any other error is kept as the reason.
            if (errno != EINTR) {
                problem_ = systemReason(errno);
                return -1;
            }
        }
    }

private:
    int descriptor_ = -1;
    QString problem_;
};

} // namespace

struct OutsideFile::ChunkReader::Open {
    Open(const QString& path, qint64 bound) : file(path), cap(bound) {
        if (file.failed())
            failure = file.problem();
    }

    ReadDescriptor file;
    qint64 cap = 0;
    qint64 total = 0;
    std::optional<FileFailure> failure;
    std::array<char, chunkSize> chunk;
};

OutsideFile::ChunkReader::ChunkReader(const QString& path, qint64 cap)
    : open_(std::make_unique<Open>(path, cap)) {}

OutsideFile::ChunkReader::~ChunkReader() = default;

QByteArrayView OutsideFile::ChunkReader::next() {
    // Once a read has failed, every later call answers empty, and state() keeps the first reason.
    if (open_->failure)
        return {};
    const qint64 got = open_->file.read(open_->chunk.data(), qint64(open_->chunk.size()));
    if (got < 0) {
        open_->failure = open_->file.problem();
        return {};
    }
    open_->total += got;
    // The running total is checked before the chunk is handed out, so a chunk that carries the
    // file past cap is withheld and the caller never sees bytes beyond it.
    if (open_->total > open_->cap) {
        open_->failure = tooLarge(open_->cap);
        return {};
    }
    return QByteArrayView(open_->chunk.data(), got);
}

FileRead<> OutsideFile::ChunkReader::state() const {
    if (open_->failure)
        return *open_->failure;
    return std::monostate();
}

FileRead<QByteArray> OutsideFile::read(const QString& path, qint64 cap, Beyond beyond) {
    ReadDescriptor file(path);
    if (file.failed())
        return file.problem();
    QByteArray bytes;
    for (;;) {
        // One byte past the cap tells a file of exactly cap bytes from a longer one.
        const qint64 wanted = std::min(chunkSize, cap + 1 - bytes.size());
        const qsizetype kept = bytes.size();
        bytes.resize(kept + wanted);
        const qint64 got = file.read(bytes.data() + kept, wanted);
        if (got < 0)
            return file.problem();
        bytes.resize(kept + got);
        if (got == 0)
            return bytes;
        if (bytes.size() > cap) {
            if (beyond == Beyond::refuse)
                return tooLarge(cap);
            bytes.truncate(cap);
            return bytes;
        }
    }
}

FileRead<> OutsideFile::copy(const QString& path, const QString& to, qint64 cap) {
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return FileFailure{out.errorString()};
    ChunkReader reader(path, cap);
    bool written = true;
    for (QByteArrayView chunk = reader.next(); written && !chunk.isEmpty(); chunk = reader.next())
        written = out.write(chunk.data(), chunk.size()) == chunk.size();
    const FileRead<> read = reader.state();
    // Reading went well, but a write came up short or the flush failed, so QFile's error becomes
    // the reason.
    if (read && (!written || !out.flush()))
        return FileFailure{out.errorString()};
    // A refused or unreadable source has its partial copy removed, and the read's own reason is
    // returned.
    if (!read)
        out.remove();
    return read;
}

FolderLock::FolderLock(const QString& folder) {
    descriptor_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0)
        throw FileError::ofLastCall(folder);
    const QDeadlineTimer deadline(waitMs);
    while (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        // EINTR counts as the lock still being held, so a signal costs only one more try.
        const bool heldElsewhere = error == EWOULDBLOCK || error == EINTR;
        if (!heldElsewhere || deadline.hasExpired()) {
            ::close(descriptor_);
            if (heldElsewhere)
                throw FileError(folder, FileError::Reason::LockedByAnotherWriter);
            throw FileError(folder, error);
        }
        // Polls every 5 ms until waitMs, 3000 ms, has passed.
        QThread::msleep(5);
    }
}

FolderLock::~FolderLock() {
    ::close(descriptor_);
}

void prefaultPages(void* data, qsizetype size) {
#ifdef MADV_POPULATE_WRITE
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    // Start is rounded up and end rounded down to page boundaries, so only pages wholly inside the
    // buffer are populated. With 4096-byte pages, data at 0x1010 and size 0x3000 give start 0x2000
    // and end 0x4000, which is two pages.
    const auto start = (std::uintptr_t(data) + page - 1) & ~(page - 1);
    const auto end = (std::uintptr_t(data) + std::uintptr_t(size)) & ~(page - 1);
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}
