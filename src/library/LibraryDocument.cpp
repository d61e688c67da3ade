#include "LibraryDocument.h"

#include "LibraryFile.h"
#include "config/Options.h"
#include "platform/FileError.h"
#include "platform/FolderLock.h"
#include "platform/TextFile.h"

#include <QFile>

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
    const FolderLock lock(folder_.path());
    const FileFingerprint::Status status = FileFingerprint::statusOf(file);
    std::optional<QByteArray> disk;
    if (status.exists) {
        disk = TextFile::readBytes(file);
        if (!disk)
            throw FileError(file, FileError::Reason::CannotRead);
    }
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
    if (!status.exists || seen_.hasStatus(status))
        return false;
    const std::optional<QByteArray> bytes = TextFile::readBytes(path());
    if (!bytes)
        return false;
    // A file caught half written by a tool that writes in place is looked at again when its
    // status next changes.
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
