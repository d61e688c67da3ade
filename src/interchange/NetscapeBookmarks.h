#pragma once

#include "browsers/Bookmark.h"

#include <QByteArray>
#include <QList>
#include <memory>

// The Netscape bookmark file that browsers and bookmark tools export and import: HTML with
// folders as "<H3>" headings each followed by a "<DL>" list, bookmarks as "<A HREF>" links.
// It is read as browsers read it: tags and attributes in any case, order and spacing, "<DT>"
// and "<p>" optional, a link left open ended by the next structural tag. A file is a bookmark
// file when it starts with the format's document type or when a list of it holds a link or
// a folder, whatever its first line. Fed a chunk at a time, so memory stays that of the
// bookmarks, whatever the nesting.
class NetscapeBookmarks {
public:
    // Hands each bookmark to sink as soon as it is read. Folders marked as a browser's
    // toolbar or unfiled root count as roots (see Bookmark).
    explicit NetscapeBookmarks(BookmarkSink sink);
    ~NetscapeBookmarks();
    NetscapeBookmarks(const NetscapeBookmarks&) = delete;
    NetscapeBookmarks& operator=(const NetscapeBookmarks&) = delete;

    void feed(QByteArrayView chunk);
    // Ends the text; true when it was a bookmark file.
    bool finish();

    // The bookmarks of a whole text in file order; nullopt when it is not a bookmark file.
    static std::optional<QList<Bookmark>> read(QByteArrayView bytes);

    struct Folder {
        QString name;
        QList<std::pair<QString, QString>> bookmarks; // title, address
    };
    // A file that browsers import: one folder per category, in order.
    static QByteArray write(const QList<Folder>& folders);

private:
    class Reader;
    std::unique_ptr<Reader> reader_;
};
