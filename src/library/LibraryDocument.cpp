#include "LibraryDocument.h"

#include "LibraryFile.h"
#include "config/Options.h"
#include "platform/FileError.h"
#include "platform/FolderLock.h"
#include "platform/StillFile.h"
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
    // None when the file is missing.
    std::optional<QByteArray> bytes;
    // Whether the file had been still when read, and stayed so while it was read.
    bool still = false;

    // Takes the lock, then reads the file. A DataFile deleted meanwhile is made again, as
    // start-up makes it. Throws FileError.
    void take(const DataFolder& folder, const QString& file) {
        folder.create();
        lock.emplace(folder.path());
        status = FileFingerprint::statusOf(file);
        bytes.reset();
        still = false;
        if (!status.exists)
            return;
        bytes = TextFile::readBytes(file);
        if (!bytes)
            throw FileError(file, FileError::Reason::CannotRead);
        still = StillFile::isStill(status) && FileFingerprint::statusOf(file) == status;
    }
};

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

LibraryDocument::LoadResult LibraryDocument::load() {
    content_.entries.clear();
    seen_ = {};
    std::optional<LibraryRead> early = readAhead_.take(fileName_);
    LibraryRead read = early ? std::move(*early) : LibraryRead::of(folder_, fileName_);
    if (read.outcome == LibraryRead::Outcome::Missing)
        return LoadResult::Missing;
    if (read.outcome == LibraryRead::Outcome::Unreadable)
        throw FileError(path(), FileError::Reason::CannotRead);
    if (!read.content) {
        close();
        return LoadResult::Refused;
    }
    content_ = std::move(*read.content);
    seen_ = read.seen;
    return LibraryRead::isOlderLayout(fileName_) ? LoadResult::LoadedOlderLayout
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
    onDisk.take(folder_, file);
    // Another writer's change is taken once the file has been still; the lock is not kept
    // meanwhile.
    const QDeadlineTimer deadline(stillWait);
    while (onDisk.bytes && !seen_.matches(*onDisk.bytes) && !onDisk.still) {
        if (deadline.hasExpired())
            throw FileError(file, FileError::Reason::StillBeingWritten);
        onDisk.lock.reset();
        pauseBriefly();
        onDisk.take(folder_, file);
    }
    const FileFingerprint::Status& status = onDisk.status;
    const std::optional<QByteArray>& disk = onDisk.bytes;
    // A missing file is written again from memory, as the first save wrote it.
    LibraryContent next = content_;
    const bool reread = disk && !seen_.matches(*disk);
    if (reread) {
        std::optional<LibraryContent> read = parse(*disk);
        if (!read)
            throw FileError(file, FileError::Reason::NoLongerLibraryFile);
        next = std::move(*read);
        next.removeLeadingBlankEntry();
    }
    const bool applied = change(next);
    if (applied && next.categoryCount > 0) {
        const QByteArray bytes = LibraryFile::bytes(next);
        if (!disk || bytes != *disk) {
            if (LibraryRead::isOlderLayout(fileName_))
                throw FileError(file, FileError::Reason::OlderLayout);
            refuseReadOnly(file);
            TextFile::writeBytes(file, bytes);
            seen_ = FileFingerprint::written(bytes);
        } else {
            seen_ = FileFingerprint(status, *disk);
        }
    } else if (reread) {
        seen_ = FileFingerprint(status, *disk);
    }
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
