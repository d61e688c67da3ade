#pragma once

#include "browsers/OpenPage.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// The open tabs of a Firefox session file (sessionstore-backups/recovery.jsonlz4): lz4
// compressed JSON with the windows, their tabs and each tab's history entries. The JSON is
// walked as it is read, never built as a tree, so memory stays near that of the text.
class FirefoxSession {
public:
    // At most this many pages are listed.
    static constexpr qsizetype maxPages = 10000;
    // A tab keeps this many history entries (the browser keeps 50); past them the last.
    static constexpr qsizetype maxEntriesPerTab = 1000;
    // A longer address leaves its entry unread; a longer title is cut.
    static constexpr size_t maxAddressBytes = 8192;
    static constexpr size_t maxTitleBytes = 1024;

    // The page each open tab shows, window by window and tab by tab; closed windows and
    // closed tabs are left out. A file that cannot be unpacked or parsed yields no pages; a
    // tab whose current entry cannot be read is skipped.
    static QList<OpenPage> openPages(QByteArrayView fileBytes);
    // The same for the file at path; a missing, unreadable or oversized file yields none.
    static QList<OpenPage> readOpenPages(const QString& path);
};
