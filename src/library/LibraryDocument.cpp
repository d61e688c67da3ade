#include "LibraryDocument.h"

#include "LibraryFile.h"
#include "config/Options.h"
#include "platform/Files.h"
#include "platform/TextFile.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

namespace {

// How long a commit waits for a file changed on disk to be still.
constexpr std::chrono::seconds stillWait{10};

// The library file as a commit reads it, under the folder's lock.
struct LockedRead {
    std::optional<FolderLock> lock;
    FileFingerprint::Status status;
    // None when the file is missing, and when its status showed it unchanged.
    std::optional<QByteArray> bytes;
    // Whether the file holds what was last seen of it.
    bool unchanged = false;
    // Whether the file had been still when read, and stayed so while it was read.
    bool still = false;

    // Takes the lock, then reads the file unless its status is the one seen. A DataFile
    // deleted meanwhile is made again, as start-up makes it. Throws FileError.
    void take(const DataFolder& folder, const QString& file, const FileFingerprint& seen) {
        folder.create();
        lock.emplace(folder.path());
        status = FileFingerprint::statusOf(file);
        bytes.reset();
        unchanged = status.exists && seen.hasStatus(status);
        still = false;
        if (!status.exists || unchanged)
            return;
        bytes = TextFile::readBytes(file);
        if (!bytes)
            throw FileError(file, FileError::Reason::CannotRead);
        unchanged = seen.matches(*bytes);
        still = StillFile::isStill(status) && FileFingerprint::statusOf(file) == status;
    }
    // Another writer's change, whether or not it is done.
    bool changed() const { return status.exists && !unchanged; }
};

// What was just written learns the file's status when the name still leads to the file
// written (no one renamed another over it meanwhile).
FileFingerprint writtenFingerprint(const QString& file, const FileFingerprint::Status& written,
                                   FileFingerprint fingerprint) {
    const FileFingerprint::Status now = FileFingerprint::statusOf(file);
    if (now.device == written.device && now.inode == written.inode && now.size == written.size &&
        now.modifiedNs == written.modifiedNs)
        fingerprint.learnStatus(now);
    return fingerprint;
}

// Lets a short while pass with the event loop running: windows paint and timers fire, but
// no user input starts another command meanwhile.
void pauseBriefly() {
    constexpr int stepMs = 50;
    QEventLoop loop;
    QTimer::singleShot(stepMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

LibraryDocument::LibraryDocument(DataFolder folder, Options& options)
    : folder_(std::move(folder)), options_(options) {}

void LibraryDocument::setFileName(const QString& name) {
    if (name != fileName_)
        seen_ = {};
    fileName_ = name;
}

void LibraryDocument::setLibraryFiles(const QStringList& names) {
    libraryFiles_ = names.mid(0, DataFolder::maxLibraryFiles);
}

void LibraryDocument::appendLibraryFile(const QString& name) {
    if (libraryFiles_.size() < DataFolder::maxLibraryFiles)
        libraryFiles_.append(name);
}

void LibraryDocument::removeLibraryFile(const QString& name) {
    libraryFiles_.removeOne(name);
}

LibraryDocument::Read LibraryDocument::read(const DataFolder& folder, const QString& fileName) {
    Read read;
    if (!folder.exists(fileName))
        return read;
    const QString path = folder.filePath(fileName);
    const FileFingerprint::Status status = FileFingerprint::statusOf(path);
    const std::optional<QByteArray> bytes = TextFile::readBytes(path);
    if (!bytes) {
        read.outcome = Read::Outcome::Unreadable;
        return read;
    }
    read.outcome = Read::Outcome::Read;
    read.content = LibraryFile::parseAs(fileName, *bytes);
    if (read.content)
        read.seen = FileFingerprint(status, *bytes);
    return read;
}

std::optional<LibraryContent> LibraryDocument::parse(const QByteArray& bytes) const {
    return LibraryFile::parseAs(fileName_, bytes);
}

LibraryDocument::LoadResult LibraryDocument::load() {
    content_.entries.clear();
    seen_ = {};
    Read done = read(folder_, fileName_);
    if (done.outcome == Read::Outcome::Missing)
        return LoadResult::Missing;
    if (done.outcome == Read::Outcome::Unreadable)
        throw FileError(path(), FileError::Reason::CannotRead);
    if (!done.content) {
        close();
        return LoadResult::Refused;
    }
    content_ = std::move(*done.content);
    seen_ = done.seen;
    return LibraryFile::isOlderLayout(fileName_) ? LoadResult::LoadedOlderLayout
                                                 : LoadResult::Loaded;
}

void LibraryDocument::refuseReadOnly(const QString& path) const {
    if (TextFile::isReadOnly(path))
        throw FileError(path, FileError::Reason::ReadOnly);
}

void LibraryDocument::convertToCurrentLayout() {
    // The converted file is written before the older one goes, so a crash loses nothing.
    const QString olderPath = path();
    const QString converted = convertedName();
    const QString convertedPath = folder_.filePath(converted);
    refuseReadOnly(olderPath);
    refuseReadOnly(convertedPath);
    const QByteArray bytes = LibraryFile::bytes(content_);
    {
        const FolderLock lock(folder_.path());
        if (folder_.exists(converted))
            folder_.keepReplaced(converted);
        TextFile::writeBytes(convertedPath, bytes);
    }
    // The list keeps one row per name, also when the new name was listed already.
    if (const qsizetype i = libraryFiles_.indexOf(fileName_); i >= 0) {
        if (libraryFiles_.contains(converted))
            libraryFiles_.removeAt(i);
        else
            libraryFiles_[i] = converted;
    }
    fileName_ = converted;
    seen_ = FileFingerprint::written(bytes);
    if (!QFile::remove(olderPath))
        throw FileError(olderPath, FileError::Reason::CannotDelete);
    options_.setFilePath(fileName_);
}

bool LibraryDocument::commit(const Change& change) {
    if (fileName_.isEmpty())
        return change(content_);
    const QString file = path();
    LockedRead onDisk;
    onDisk.take(folder_, file, seen_);
    // Another writer's change is taken once the file has been still; the lock is not kept
    // meanwhile.
    const QDeadlineTimer deadline(stillWait);
    while (onDisk.changed() && !onDisk.still) {
        if (deadline.hasExpired())
            throw FileError(file, FileError::Reason::StillBeingWritten);
        onDisk.lock.reset();
        pauseBriefly();
        onDisk.take(folder_, file, seen_);
    }
    const FileFingerprint::Status& status = onDisk.status;
    if (onDisk.unchanged)
        seen_.learnStatus(status);
    // A missing file is written again from memory, as the first save wrote it. What is seen
    // and what memory holds change together, once the file is written.
    LibraryContent next = content_;
    FileFingerprint seen = seen_;
    const bool reread = onDisk.changed();
    if (reread) {
        std::optional<LibraryContent> read = parse(*onDisk.bytes);
        if (!read)
            throw FileError(file, FileError::Reason::NoLongerLibraryFile);
        next = std::move(*read);
        next.removeLeadingBlankEntry();
        seen = FileFingerprint(status, *onDisk.bytes);
    }
    const bool applied = change(next);
    if (applied && next.categoryCount > 0) {
        LibraryFile::encode(next, encoded_);
        FileFingerprint encoded = FileFingerprint::written(encoded_);
        if (!status.exists || !seen.sawSameBytesAs(encoded)) {
            if (LibraryFile::isOlderLayout(fileName_))
                throw FileError(file, FileError::Reason::OlderLayout);
            refuseReadOnly(file);
            seen =
                writtenFingerprint(file, TextFile::writeBytes(file, encoded_), std::move(encoded));
        }
    }
    seen_ = std::move(seen);
    if (applied || reread)
        content_ = std::move(next);
    if (reread && reloaded_)
        reloaded_();
    return applied;
}

void LibraryDocument::save() {
    commit([](LibraryContent&) { return true; });
}

bool LibraryDocument::reloadIfChanged() {
    if (fileName_.isEmpty())
        return false;
    const FileFingerprint::Status status = FileFingerprint::statusOf(path());
    if (!status.exists || seen_.hasStatus(status) || !StillFile::isStill(status))
        return false;
    const std::optional<QByteArray> bytes = TextFile::readBytes(path());
    if (!bytes || FileFingerprint::statusOf(path()) != status)
        return false;
    // A file that does not parse is looked at again when its status next changes.
    seen_.learnStatus(status);
    if (seen_.matches(*bytes))
        return false;
    std::optional<LibraryContent> read = parse(*bytes);
    if (!read)
        return false;
    read->removeLeadingBlankEntry();
    content_ = std::move(*read);
    seen_ = FileFingerprint(status, *bytes);
    if (reloaded_)
        reloaded_();
    return true;
}

void LibraryDocument::close() {
    fileName_.clear();
    content_ = {};
    seen_ = {};
}

void LibraryDocument::startEmpty(const QString& fileName) {
    content_.categoryCount = 0;
    content_.categoryNames.clear();
    setFileName(fileName);
}

bool LibraryDocument::appendCategory(const QString& name) {
    return commit([&](LibraryContent& content) { return content.appendCategory(name); });
}

bool LibraryDocument::renameCategory(const QString& from, const QString& to) {
    return commit([&](LibraryContent& content) { return content.renameCategory(from, to); });
}

bool LibraryDocument::removeCategory(const QString& name) {
    return commit([&](LibraryContent& content) { return content.removeCategory(name); });
}

bool LibraryDocument::countVisit(QStringView address) {
    return commit([&](LibraryContent& content) { return content.countVisit(address); });
}

bool LibraryDocument::removeEntriesWithAddress(QStringView address) {
    return commit(
        [&](LibraryContent& content) { return content.removeEntriesWithAddress(address); });
}
