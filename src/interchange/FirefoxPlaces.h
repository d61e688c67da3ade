#pragma once

#include "interchange/Bookmark.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

// The bookmarks of a Firefox "places.sqlite" database. The file and its write-ahead log,
// when one lies beside it, are copied into a temporary folder and only the copy is opened,
// so a browser using the file is never disturbed and bookmarks still in the log are read.
class FirefoxPlaces {
public:
    static bool isSqliteFile(QByteArrayView bytes);
    // The bookmarks of the menu, the toolbar, other and mobile bookmarks, each in tree
    // order; nullopt when the file is not a readable database with Firefox's bookmark
    // tables.
    static std::optional<QList<Bookmark>> read(const QString& path);
};
