#include "TextFile.h"

#include "Codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

FileRead<QString> TextFile::readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileFailure{file.errorString()};
    return Codec::decode(file.readAll());
}

namespace {

// The first c in [from, end), or end.
const char* findChar(const char* from, const char* end, char c) {
    if (from == end)
        return end;
    const void* hit = std::memchr(from, c, size_t(end - from));
    return hit ? static_cast<const char*>(hit) : end;
}

const QChar* findChar(const QChar* from, const QChar* end, char c) {
    return std::find(from, end, QChar::fromLatin1(c));
}

// Hands each line of text to take until it answers false: CR LF, CR or LF end a line;
// nothing after the last end makes no line.
template <typename View, typename Take> void forEachLine(View text, Take take) {
    const auto* const end = text.data() + text.size();
    const auto* start = text.data();
    const auto* lf = findChar(start, end, '\n'); // the first LF at or after start, or end
    while (start < end) {
        if (lf < start)
            lf = findChar(start, end, '\n');
        const auto* const stop = findChar(start, lf, '\r');
        if (stop == end)
            break;
        if (!take(View(start, stop)))
            return;
        start = stop + 1;
        if (*stop == u'\r' && start < end && *start == u'\n')
            ++start;
    }
    if (start < end)
        take(View(start, end));
}

} // namespace

// CR and LF are never part of a double-byte code, so each line is decoded on its own. The
// file is read in chunks into one reused buffer; each round takes the lines up to the last LF.
FileRead<QStringList> TextFile::readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileFailure{file.errorString()};
    QStringList lines;
    const auto take = [&lines](QByteArrayView line) {
        lines.append(Codec::decode(line));
        return true;
    };
    QByteArray buffer;
    for (;;) {
        const qsizetype kept = buffer.size();
        buffer.resize(kept + chunkSize);
        const qint64 got = file.read(buffer.data() + kept, chunkSize);
        buffer.resize(kept + std::max<qint64>(got, 0));
        if (got <= 0)
            break;
        const qsizetype complete = buffer.lastIndexOf('\n') + 1;
        forEachLine(QByteArrayView(buffer).first(complete), take);
        buffer.remove(0, complete);
    }
    forEachLine(QByteArrayView(buffer), take);
    return lines;
}

FileRead<QByteArray> TextFile::readBytes(const QString& path) {
    QByteArray bytes;
    if (FileRead<> read = readBytesInto(path, bytes); !read)
        return FileFailure{read.reason()};
    return bytes;
}

FileRead<> TextFile::readBytesInto(const QString& path, QByteArray& bytes) {
    bytes.resize(0);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileFailure{file.errorString()};
    // Read at the size the file has now, into pages mapped at once; whatever it grew by
    // meanwhile, and all of a file that tells no size, is read after.
    if (const qint64 size = file.size(); size > 0) {
        const qsizetype mapped = bytes.capacity();
        bytes.resize(size);
        // A buffer used before has its pages; below 256 KB the new ones are mostly those the
        // heap has in use already.
        if (size - mapped >= 256 * 1024)
            prefaultPages(bytes.data() + mapped, size - mapped);
        const qint64 got = file.read(bytes.data(), size);
        if (got < 0)
            return FileFailure{file.errorString()};
        bytes.resize(got);
    }
    bytes += file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileFailure{file.errorString()};
    return std::monostate();
}

void TextFile::forEachByteLine(QByteArrayView bytes,
                               const std::function<bool(QByteArrayView)>& take) {
    forEachLine(bytes, take);
}

QStringList TextFile::splitLines(QStringView text) {
    QStringList lines;
    forEachLine(text, [&lines](QStringView line) {
        lines.append(line.toString());
        return true;
    });
    return lines;
}

QByteArray TextFile::encodeLines(const QStringList& lines) {
    qsizetype capacity = 0;
    for (const QString& line : lines)
        capacity += line.size() * 2 + 2;
    QByteArray bytes(capacity, Qt::Uninitialized);
    char* out = bytes.data();
    for (const QString& line : lines) {
        out = Codec::encodeTo(line, out);
        *out++ = '\r';
        *out++ = '\n';
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

void TextFile::writeLines(const QString& path, const QStringList& lines) {
    writeBytes(path, encodeLines(lines));
}

namespace {

// The copy a save writes beside its file: a name no user file is likely to carry, so that a
// copy left by a save cut short can be told apart and removed.
const QString saveCopySuffix = QStringLiteral("~linkvane-XXXXXX");

// The name of the file a save copy was written for: name without "~linkvane-" and the six
// letters that end it; empty when name is no save copy. Plain code, not a regular
// expression: start-up looks at every name of three folders.
QStringView savedNameOf(QStringView name) {
    constexpr QStringView marker = u"~linkvane-";
    constexpr qsizetype letters = 6;
    const qsizetype kept = name.size() - marker.size() - letters;
    if (kept < 1 || !name.sliced(kept).startsWith(marker))
        return {};
    for (const QChar c : name.last(letters))
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return {};
    return name.first(kept);
}

// The file a chain of symbolic links ends at, also when it does not exist yet; path itself
// when it is no link. As many links are followed as the kernel follows.
QString endOfLinks(const QString& path) {
    constexpr int maxLinks = 40;
    QString end = path;
    for (int i = 0; i < maxLinks && QFileInfo(end).isSymLink(); ++i)
        end = QFileInfo(end).symLinkTarget();
    return end;
}

// A new content written beside the file, flushed to disk, then renamed over it, so a crash
// leaves the old or the new file. Through symbolic links the file at the end of the chain is
// written and the links stay; permissions are kept.
class SaveBeside {
public:
    explicit SaveBeside(const QString& path)
        : path_(path), finalPath_(endOfLinks(path)), copy_(finalPath_ + saveCopySuffix) {
        if (!TextFile::fitsName(QFileInfo(finalPath_).fileName()))
            throw FileError(path_, ENAMETOOLONG);
        if (!copy_.open())
            throw FileError::ofLastCall(path_);
    }

    void write(const char* data, qint64 size) {
        if (copy_.write(data, size) != size)
            throw FileError::ofLastCall(path_);
    }

    FileFingerprint::Status commit() {
        const QFileDevice::Permissions kept =
            QFile::exists(finalPath_) ? QFile::permissions(finalPath_)
                                      : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ReadOther;
        if (!copy_.flush() || ::fsync(copy_.handle()) != 0)
            throw FileError::ofLastCall(path_);
        copy_.setPermissions(kept);
        const FileFingerprint::Status written = FileFingerprint::statusOf(copy_.fileName());
        if (std::rename(QFile::encodeName(copy_.fileName()).constData(),
                        QFile::encodeName(finalPath_).constData()) != 0)
            throw FileError::ofLastCall(path_);
        copy_.setAutoRemove(false);
        return written;
    }

private:
    QString path_;
    QString finalPath_;
    QTemporaryFile copy_;
};

} // namespace

void TextFile::copy(const QString& from, const QString& to) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        throw FileError::ofLastCall(from);
    SaveBeside out(to);
    QByteArray chunk(chunkSize, Qt::Uninitialized);
    qint64 got = 0;
    while ((got = in.read(chunk.data(), chunkSize)) > 0)
        out.write(chunk.constData(), got);
    if (got < 0)
        throw FileError::ofLastCall(from);
    out.commit();
}

bool TextFile::fitsName(const QString& name) {
    return QFile::encodeName(name + saveCopySuffix).size() <= NAME_MAX;
}

bool TextFile::isReadOnly(const QString& path) {
    const FileFingerprint::Status status = FileFingerprint::entryStatusOf(path);
    if (!status.exists)
        return false;
    const uid_t user = ::geteuid();
    if (user == 0 || user == status.owner)
        return (status.mode & S_IWUSR) == 0;
    return ::access(QFile::encodeName(path).constData(), W_OK) != 0;
}

bool TextFile::sameBytes(const QString& first, const QString& second) {
    QFile a(first);
    QFile b(second);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    QByteArray chunkA(chunkSize, Qt::Uninitialized);
    QByteArray chunkB(chunkSize, Qt::Uninitialized);
    for (;;) {
        const qint64 got = a.read(chunkA.data(), chunkSize);
        if (got < 0 || b.read(chunkB.data(), chunkSize) != got)
            return false;
        if (got == 0)
            return true;
        if (std::memcmp(chunkA.constData(), chunkB.constData(), size_t(got)) != 0)
            return false;
    }
}

FileFingerprint::Status TextFile::writeBytes(const QString& path, const QByteArray& bytes) {
    SaveBeside out(path);
    out.write(bytes.constData(), bytes.size());
    return out.commit();
}

void TextFile::removeSaveLeftovers(const QString& folder, const QStringList& savedNames) {
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const QStringView saved = savedNameOf(name);
        if (!saved.isEmpty() && QDir::match(savedNames, saved.toString()))
            QFile::remove(dir.filePath(name));
    }
}
