#pragma once

#include "quicksave/OpenPage.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// The open tabs of a Firefox session file (sessionstore-backups/recovery.jsonlz4): lz4
// compressed JSON with the windows, their tabs and each tab's history entries.
class FirefoxSession {
public:
    // The page each open tab shows, window by window and tab by tab; closed windows and
    // closed tabs are left out. A file that cannot be unpacked or parsed yields no pages; a
    // tab whose current entry cannot be read is skipped.
    static QList<OpenPage> openPages(QByteArrayView fileBytes);
    // The same for the file at path; a missing, unreadable or oversized file yields none.
    static QList<OpenPage> readOpenPages(const QString& path);
};
