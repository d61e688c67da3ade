#include "LibraryDocument.h"

#include "EntryLine.h"
#include "LibraryFile.h"
#include "config/Options.h"
#include "platform/Codec.h"
#include "platform/FileError.h"
#include "platform/TextFile.h"

#include <QFile>
#include <algorithm>

LibraryDocument::LibraryDocument(DataFolder folder, Options& options)
    : folder_(std::move(folder)), options_(options), categoryNames_(LibraryFile::maxCategories) {}

QString LibraryDocument::categoryLetter(int k) {
    if (k < 1 || k > LibraryFile::maxCategories)
        return {};
    return QString(QChar(u'A' + k - 1));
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

int LibraryDocument::findCategory(const QString& name) const {
    const qsizetype k = categoryNames().indexOf(name);
    return int(k) + 1;
}

LibraryDocument::LoadResult LibraryDocument::load() {
    entries_.clear();
    if (!folder_.exists(fileName_))
        return LoadResult::Missing;
    const QString path = folder_.filePath(fileName_);
    const std::optional<QByteArray> bytes = TextFile::readBytes(path);
    if (!bytes)
        throw FileError(path, QStringLiteral("cannot be read"));
    const bool older = fileName_.endsWith(QStringLiteral(".wfe"));
    std::optional<LibraryContent> content =
        older ? std::optional(LibraryFile::parseOlderLayout(*bytes)) : LibraryFile::parse(*bytes);
    if (!content) {
        close();
        return LoadResult::Refused;
    }
    categoryCount_ = content->categoryCount;
    for (int k = 0; k < categoryCount_; ++k)
        categoryNames_[k] = content->categoryNames.value(k);
    entries_ = std::move(content->entries);
    return older ? LoadResult::LoadedOlderLayout : LoadResult::Loaded;
}

void LibraryDocument::convertToCurrentLayout() {
    // The converted file is written before the older one goes, so a crash loses nothing.
    const QString olderPath = folder_.filePath(fileName_);
    const QString converted = fileName_.chopped(4) + QStringLiteral(".wf3");
    // The list keeps one row per name, also when the new name was listed already.
    if (const qsizetype i = libraryFiles_.indexOf(fileName_); i >= 0) {
        if (libraryFiles_.contains(converted))
            libraryFiles_.removeAt(i);
        else
            libraryFiles_[i] = converted;
    }
    fileName_ = converted;
    save();
    if (!QFile::remove(olderPath))
        throw FileError(olderPath, QStringLiteral("cannot be deleted"));
    options_.setFilePath(fileName_);
}

void LibraryDocument::removeLeadingBlankEntry() {
    if (!entries_.isEmpty() && entries_.bytesAt(0) == " ")
        entries_.removeAt(0);
}

void LibraryDocument::save() {
    if (categoryCount_ == 0 || fileName_.isEmpty())
        return;
    TextFile::writeBytes(folder_.filePath(fileName_),
                         LibraryFile::bytes(categoryCount_, categoryNames_, entries_));
}

void LibraryDocument::close() {
    fileName_.clear();
    categoryCount_ = 0;
    entries_.clear();
}

void LibraryDocument::startEmpty(const QString& fileName) {
    for (int k = 0; k < categoryCount_; ++k)
        categoryNames_[k].clear();
    categoryCount_ = 0;
    fileName_ = fileName;
}

void LibraryDocument::appendCategory(const QString& name) {
    categoryNames_[categoryCount_] = name;
    ++categoryCount_;
}

void LibraryDocument::renameCategory(int k, const QString& name) {
    categoryNames_[k - 1] = name;
}

void LibraryDocument::removeCategory(int k) {
    QStringList kept;
    QList<QStringList> moved(categoryCount_ - k);
    for (const QString& line : entries_.lines()) {
        const QStringView letter = EntryLine::letter(line);
        if (letter == categoryLetter(k))
            continue;
        int later = k + 1;
        while (later <= categoryCount_ && letter != categoryLetter(later))
            ++later;
        if (later > categoryCount_)
            kept.append(line);
        else
            moved[later - k - 1].prepend(EntryLine::withLetter(line, categoryLetter(later - 1)));
    }
    for (const QStringList& group : std::as_const(moved))
        kept += group;
    entries_ = EntryList::of(kept);

    for (int i = k; i < categoryCount_; ++i)
        categoryNames_[i - 1] = categoryNames_[i];
    --categoryCount_;
}

bool LibraryDocument::countVisit(QStringView address) {
    const std::optional<QByteArray> wanted = Codec::encodeExactly(address);
    if (!wanted)
        return false;
    for (qsizetype row = 0; row < entries_.size(); ++row) {
        if (EntryLine::hasAddress(entries_.bytesAt(row), *wanted)) {
            entries_.append(EntryLine::visited(entries_.takeAt(row)));
            return true;
        }
    }
    return false;
}
