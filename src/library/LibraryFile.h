#pragma once

#include "LibraryContent.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The bytes of a library file. Empty lines are skipped wherever they stand.
class LibraryFile {
public:
    static constexpr int maxCategories = 20;
    static constexpr int olderLayoutCategories = 11;
    // The entry list is indexed by a 16-bit number.
    static constexpr int maxEntries = 32767;

    // ".wf3" layout from the file's bytes; nullopt when the count line is not a whole number
    // from 0 to 20 or fewer names follow it. The entries keep the bytes as their storage.
    static std::optional<LibraryContent> parse(const QByteArray& bytes);
    // Older ".wfe" layout: always 11 names first, then entries.
    static LibraryContent parseOlderLayout(const QByteArray& bytes);
    // The bytes of a ".wf3" file; empty entry rows are left out.
    static QByteArray bytes(int categoryCount, const QStringList& categoryNames,
                            const EntryList& entries);
    static QByteArray bytes(const LibraryContent& content) {
        return bytes(content.categoryCount, content.categoryNames, content.entries);
    }
    // The count line: the number with one space before and one after.
    static QString countLine(int categoryCount);
};
