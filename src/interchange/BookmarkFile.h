#pragma once

#include "browsers/Bookmark.h"
#include "platform/Files.h"

#include <QString>

class DesktopModule;

// A bookmark file of any of the formats this program reads, told apart by its content: a
// Firefox "places.sqlite" database (read through the desktop module), a Chromium "Bookmarks" file
// (JSON) or else a Netscape bookmark file. Only a regular file is read, and only up to a size for
// its kind.
class BookmarkFile {
public:
    // A Netscape file is read a chunk at a time; the parser keeps about its size.
    static constexpr qint64 maxHtmlBytes = qint64(128) << 20;
    // A JSON file is read a chunk at a time; the reader keeps about the size of the bookmarks
    // of one root.
    static constexpr qint64 maxJsonBytes = qint64(32) << 20;

    // Hands the bookmarks of the file to sink, or says why they cannot be read (one English
    // sentence naming the file); then what sink took does not count.
    static FileRead<> read(const QString& path, const BookmarkSink& sink,
                           const DesktopModule& desktop);
};
