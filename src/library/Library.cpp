#include "Library.h"

#include "EntryLine.h"
#include "LibraryFile.h"
#include "config/Options.h"
#include "platform/Dialogs.h"
#include "platform/FileError.h"
#include "platform/Spaces.h"
#include "platform/TextFile.h"

#include <QFile>
#include <algorithm>

Library::Library(DataFolder folder, Options& options, Dialogs& dialogs, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), options_(options), dialogs_(dialogs) {}

void Library::LoadLibrary() {
    list1_.clear();
    if (!folder_.exists(libraryFileName_)) {
        emit changed();
        return;
    }
    const QString path = folder_.filePath(libraryFileName_);
    const std::optional<QStringList> lines = TextFile::readLines(path);
    if (!lines)
        throw FileError(path, QStringLiteral("cannot be read"));
    if (libraryFileName_.endsWith(QStringLiteral(".wfe")))
        loadOlderLayout(*lines);
    else
        loadCurrentLayout(*lines);
    emit changed();
}

void Library::loadOlderLayout(const QStringList& lines) {
    const LibraryContent content = LibraryFile::parseOlderLayout(lines);
    takeCategories(content.categoryCount, content.categoryNames);
    list1_.assign(content.entries);
    txtFL_ = CategoryNames(1);
    selectCategoryQuietly(1);

    // The converted file is written before the older one goes, so a crash loses nothing.
    const QString olderPath = folder_.filePath(libraryFileName_);
    const QString converted = libraryFileName_.chopped(4) + QStringLiteral(".wf3");
    replaceLibraryFileName(libraryFileName_, converted);
    libraryFileName_ = converted;
    txtFile_ = converted;
    SaveLibrary();
    if (!QFile::remove(olderPath))
        throw FileError(olderPath, QStringLiteral("cannot be deleted"));
    options_.setFilePath(libraryFileName_);
    selectCategoryQuietly(1);
}

void Library::loadCurrentLayout(const QStringList& lines) {
    const std::optional<LibraryContent> content = LibraryFile::parse(lines);
    if (!content) {
        const QString name = libraryFileName_;
        unload();
        dialogs_.message(QStringLiteral("网址文件<") + name +
                             QStringLiteral(">的分类数不正确，无法打开该文件！"),
                         QStringLiteral("出错啦"), Dialogs::Icon::Exclamation);
        return;
    }
    takeCategories(content->categoryCount, content->categoryNames);
    list1_.assign(content->entries);
    selectCategoryQuietly(1);
    if (!list1_.isEmpty() && list1_.at(0) == QStringLiteral(" "))
        list1_.removeAt(0);
    txtFL_ = categoryCount_ > 0 ? CategoryNames(1) : QString();
}

void Library::takeCategories(int count, const QStringList& names) {
    categoryCount_ = count;
    for (int k = 0; k < count; ++k)
        categoryNames_[k] = names.value(k);
}

// No current file, so no later save can write anywhere. TxtFile is left to the caller.
void Library::unload() {
    libraryFileName_.clear();
    txtFL_.clear();
    txtWZ_.clear();
    categoryCount_ = 0;
    list1_.clear();
    list2_.clear();
    list3_.clear();
    list2Index_ = -1;
}

void Library::closeLibrary() {
    unload();
    txtFile_.clear();
    emit changed();
}

void Library::SaveLibrary() {
    if (categoryCount_ == 0 || libraryFileName_.isEmpty())
        return;
    TextFile::writeBytes(folder_.filePath(libraryFileName_),
                         LibraryFile::bytes(categoryCount_, categoryNames_, list1_));
}

void Library::SelectCategory(int n) {
    selectCategoryQuietly(n);
    emit changed();
}

void Library::selectCategoryQuietly(int n) {
    categoryLetters_[CurrentLetterSlot - 1] = CategoryLetters(n);
    fillUrlListQuietly();
}

void Library::FillUrlList() {
    fillUrlListQuietly();
    emit changed();
}

void Library::fillUrlListQuietly() {
    list2_.clear();
    list3_.clear();
    const bool allCategories = options_.isOn(Options::Switch::Set1);
    const bool siteNames = options_.isOn(Options::Switch::Set2);
    const QString& current = categoryLetters_[CurrentLetterSlot - 1];
    for (const QString& line : list1_.lines()) {
        if (!allCategories && EntryLine::letter(line) != current)
            continue;
        list2_.append(siteNames ? EntryLine::siteName(line) : EntryLine::address(line).toString());
        list3_.append(line);
    }
    txtWZ_ = list3_.isEmpty() ? QString() : EntryLine::address(list3_.first()).toString();
    list2Index_ = list2_.size() >= 2 ? 0 : -1;
}

void Library::CountVisit() {
    const QStringView wanted = Spaces::trim(txtWZ_);
    const QStringList& lines = list1_.lines();
    const auto found = std::find_if(lines.cbegin(), lines.cend(), [&](const QString& line) {
        return EntryLine::hasAddress(line, wanted);
    });
    if (found == lines.cend())
        return;
    const QString line = list1_.takeAt(found - lines.cbegin());
    list1_.append(EntryLine::visited(line));
    libraryFileName_ = txtFile_;
    SaveLibrary();
    emit changed();
}

void Library::FillLetterTable() {
    for (int k = 0; k < MaxCategories; ++k)
        categoryLetters_[k] = QChar(u'A' + k);
    emit changed();
}

void Library::setLibraryFileName(const QString& name) {
    libraryFileName_ = name;
    emit changed();
}

int Library::findCategory(const QString& name) const {
    for (int k = 1; k <= categoryCount_; ++k) {
        if (CategoryNames(k) == name)
            return k;
    }
    return 0;
}

void Library::setLibraryFiles(const QStringList& names) {
    libraryFiles_ = names.mid(0, DataFolder::MaxLibraryFiles);
    emit changed();
}

void Library::appendLibraryFile(const QString& name) {
    if (libraryFiles_.size() < DataFolder::MaxLibraryFiles)
        libraryFiles_.append(name);
    emit changed();
}

void Library::removeLibraryFile(int k) {
    libraryFiles_.removeAt(k - 1);
    emit changed();
}

// The list keeps one row per name, also when the new name was listed already.
void Library::replaceLibraryFileName(const QString& from, const QString& to) {
    const qsizetype i = libraryFiles_.indexOf(from);
    if (i < 0)
        return;
    if (libraryFiles_.contains(to))
        libraryFiles_.removeAt(i);
    else
        libraryFiles_[i] = to;
}

void Library::setList2Index(int row) {
    list2Index_ = row;
    emit changed();
}

void Library::setTxtWZ(const QString& text) {
    txtWZ_ = text;
    emit changed();
}

void Library::setTxtFL(const QString& text) {
    txtFL_ = text;
    emit changed();
}

void Library::setTxtFile(const QString& text) {
    txtFile_ = text;
    emit changed();
}

void Library::startEmptyLibrary(const QString& fileName) {
    for (int k = 0; k < categoryCount_; ++k)
        categoryNames_[k].clear();
    txtFL_.clear();
    categoryCount_ = 0;
    libraryFileName_ = fileName;
    emit changed();
}

void Library::appendCategory(const QString& name) {
    categoryNames_[categoryCount_] = name;
    ++categoryCount_;
    emit changed();
}

void Library::renameCategory(int k, const QString& name) {
    categoryNames_[k - 1] = name;
    emit changed();
}

void Library::removeCategory(int k) {
    // Entries of category k go; those of a later category take the letter before theirs and
    // move to the end, grouped by category in ascending order, each group in reverse order.
    QStringList kept;
    QList<QStringList> moved(categoryCount_ - k);
    for (const QString& line : list1_.lines()) {
        const QStringView letter = EntryLine::letter(line);
        if (letter == CategoryLetters(k))
            continue;
        int later = k + 1;
        while (later <= categoryCount_ && letter != CategoryLetters(later))
            ++later;
        if (later > categoryCount_)
            kept.append(line);
        else
            moved[later - k - 1].prepend(EntryLine::withLetter(line, CategoryLetters(later - 1)));
    }
    for (const QStringList& group : std::as_const(moved))
        kept += group;
    list1_.assign(kept);

    for (int i = k; i < categoryCount_; ++i)
        categoryNames_[i - 1] = categoryNames_[i];
    --categoryCount_;
    emit changed();
}

void Library::appendEntry(const QString& line) {
    list1_.append(line);
    emit changed();
}

void Library::replaceEntry(int row, const QString& line) {
    list1_.replace(row, line);
    emit changed();
}

void Library::removeEntry(int row) {
    list1_.removeAt(row);
    emit changed();
}
