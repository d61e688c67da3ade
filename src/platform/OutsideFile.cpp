#include "platform/OutsideFile.h"

#include <QFile>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 chunkSize = 64 * 1024;

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

FileFailure tooLarge(qint64 cap) {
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

FileRead<> OutsideFile::readChunks(const QString& path, qint64 cap,
                                   const std::function<bool(QByteArrayView)>& take) {
    ReadDescriptor file(path);
    if (file.failed())
        return file.problem();
    std::array<char, chunkSize> chunk;
    qint64 total = 0;
    for (;;) {
        const qint64 got = file.read(chunk.data(), qint64(chunk.size()));
        if (got < 0)
            return file.problem();
        if (got == 0)
            return std::monostate();
        total += got;
        if (total > cap)
            return tooLarge(cap);
        if (!take(QByteArrayView(chunk.data(), got)))
            return std::monostate();
    }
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
    bool written = true;
    const FileRead<> read = readChunks(path, cap, [&](QByteArrayView chunk) {
        written = out.write(chunk.data(), chunk.size()) == chunk.size();
        return written;
    });
    if (read && (!written || !out.flush()))
        return FileFailure{out.errorString()};
    if (!read)
        out.remove();
    return read;
}
