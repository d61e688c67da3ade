#pragma once

#include "EntryList.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// A library file: its limits, its content and its bytes. Empty lines are skipped wherever
// they stand.
namespace LibraryFile {

constexpr int maxCategories = 20;
constexpr int olderLayoutCategories = 11;
// The entry list is indexed by a 16-bit number.
constexpr int maxEntries = 32767;

} // namespace LibraryFile

// The content of a library file: the count line " N ", the N category names, then the entry
// lines. The edits find categories by name and entries by address, so that one can be made
// again on the content of a file read afresh; each answers false when it does not apply there.
struct LibraryContent {
    int categoryCount = 0;
    QStringList categoryNames;
    EntryList entries;

    // The letter of category k (1 to 20), empty for any other number.
    static QString categoryLetter(int k);

    QString categoryName(int k) const {
        return k >= 1 && k <= categoryCount ? categoryNames.value(k - 1) : QString();
    }
    // The first category named exactly so, or 0.
    int findCategory(const QString& name) const;
    // The row of the first entry line with this (trimmed) address, -1 when none has it.
    qsizetype findEntry(QStringView address) const;

    // A new last category; not when 20 exist or the name is taken.
    bool appendCategory(const QString& name);
    // Not when no category is named from or one is named to.
    bool renameCategory(const QString& from, const QString& to);
    // Removes the first category named so and its entries; the entries of later categories
    // take the letter one before theirs and move to the end, grouped by category, each group
    // in reverse of its previous order.
    bool removeCategory(const QString& name);
    // Adds a visit to the first entry with this address and moves it to the end.
    bool countVisit(QStringView address);
    // Removes every entry line with this address, whatever its category.
    bool removeEntriesWithAddress(QStringView address);
    // A blank first entry line goes.
    void removeLeadingBlankEntry();
};

// The head of a library file: its categories, and the byte where its entry lines begin.
struct LibraryHead {
    int categoryCount = 0;
    QStringList categoryNames;
    qsizetype entriesFrom = 0;
};

namespace LibraryFile {

// ".wf3" layout from the file's bytes; nullopt when the count line is not a whole number
// from 0 to 20 or fewer names follow it. The entries keep the bytes as their storage.
std::optional<LibraryContent> parse(const QByteArray& bytes);
// Older ".wfe" layout: always 11 names first, then entries.
LibraryContent parseOlderLayout(const QByteArray& bytes);
// True for a name of the older layout (".wfe").
bool isOlderLayout(const QString& fileName);
// The content in the layout the file name's extension gives; nothing when the bytes are not
// a library file.
std::optional<LibraryContent> parseAs(const QString& fileName, const QByteArray& bytes);
// The head alone, as parseAs reads it, for a reader that walks the entry lines itself.
std::optional<LibraryHead> headAs(const QString& fileName, QByteArrayView bytes);
// The bytes of a ".wf3" file; empty entry rows are left out.
QByteArray bytes(int categoryCount, const QStringList& categoryNames, const EntryList& entries);
inline QByteArray bytes(const LibraryContent& content) {
    return bytes(content.categoryCount, content.categoryNames, content.entries);
}
// The same into out, in place of what it held, reusing its memory.
void encode(const LibraryContent& content, QByteArray& out);
// The count line: the number with one space before and one after.
QString countLine(int categoryCount);

} // namespace LibraryFile
