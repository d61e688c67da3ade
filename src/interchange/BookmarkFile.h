#pragma once

#include "interchange/Bookmark.h"

#include <QList>
#include <QString>
#include <variant>

// A bookmark file of any of the formats this program reads, told apart by its content: a
// Netscape bookmark file, a Chromium "Bookmarks" file or a Firefox "places.sqlite" database.
class BookmarkFile {
public:
    static constexpr qint64 maxTextBytes = qint64(256) << 20;

    // The bookmarks of the file, or the reason they cannot be read (one English sentence).
    static std::variant<QList<Bookmark>, QString> read(const QString& path);
};
