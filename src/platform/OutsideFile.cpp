/*
 * Reads files written by other programs under a byte cap, failures coming back as FileFailure
 * text. ReadDescriptor opens without blocking, accepts only a regular file and retries interrupted
 * reads. read grows one array, while ChunkReader refills one heap buffer that readChunks and copy
 * consume.
 */
#include "platform/OutsideFile.h"

#include <QFile>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 chunkSize = 64 * 1024;

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

FileFailure tooLarge(qint64 cap) {
    // The cap in whole MB, rounded up: 1572864 bytes gives (1572864 + 1048575) >> 20 = 2, so "is
    // larger than 2 MB".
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
        // fstat on the descriptor tests the file actually opened, after any link.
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
            // Interrupted reads are retried; any other error is kept as the problem.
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

// failure, once set, stays set, so every later next() returns empty.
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
    if (open_->failure)
        return {};
    const qint64 got = open_->file.read(open_->chunk.data(), qint64(open_->chunk.size()));
    if (got < 0) {
        open_->failure = open_->file.problem();
        return {};
    }
    open_->total += got;
    // A chunk carrying the total past cap is withheld whole: with cap 100 KiB the first 64 KiB is
    // handed out, then the next chunk makes 128 KiB and ends the read as too large.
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

FileRead<> OutsideFile::readChunks(const QString& path, qint64 cap,
                                   const std::function<bool(QByteArrayView)>& take) {
    ChunkReader reader(path, cap);
    for (QByteArrayView chunk = reader.next(); !chunk.isEmpty(); chunk = reader.next()) {
        // A take that stops early still counts as success.
        if (!take(chunk))
            return std::monostate();
    }
    // An empty chunk ends the loop both at the end and on failure; state() tells which.
    return reader.state();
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
        // With cap 10 the first read asks for 11 bytes: 11 arriving means a longer file, while a
        // 10-byte file gives 10, then 0 on a 1-byte read.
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
    // The target is created or emptied before the source is even opened.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return FileFailure{out.errorString()};
    bool written = true;
    const FileRead<> read = readChunks(path, cap, [&](QByteArrayView chunk) {
        written = out.write(chunk.data(), chunk.size()) == chunk.size();
        return written;
    });
    // Here take stops only when a write fails, so a successful read with written false still means
    // a write failure.
    if (read && (!written || !out.flush()))
        return FileFailure{out.errorString()};
    // A refused or unreadable source leaves no target behind.
    if (!read)
        out.remove();
    return read;
}
