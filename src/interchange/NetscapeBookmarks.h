#pragma once

#include "interchange/Bookmark.h"

#include <QByteArray>
#include <QList>
#include <optional>

// The Netscape bookmark file that browsers and bookmark tools export and import: UTF-8
// HTML, folders as "<DT><H3>" headings each followed by a "<DL>" list, bookmarks as
// "<DT><A HREF>" links.
class NetscapeBookmarks {
public:
    // True when the text starts, after spaces, with the format's document type.
    static bool isNetscapeFile(QByteArrayView bytes);
    // The bookmarks in file order; nullopt when the text is not such a file. Folders marked
    // as a browser's toolbar or unfiled root count as roots (see Bookmark).
    static std::optional<QList<Bookmark>> read(QByteArrayView bytes);

    struct Folder {
        QString name;
        QList<std::pair<QString, QString>> bookmarks; // title, address
    };
    // A file that browsers import: one folder per category, in order.
    static QByteArray write(const QList<Folder>& folders);
};
