#pragma once

#include "browsers/Bookmark.h"
#include "platform/Files.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

class DesktopModule;

// The bookmarks of a Firefox "places.sqlite" database. The file and its write-ahead log,
// when one lies beside it (beside the file a link points to), are copied into a temporary
// folder and only the copy is opened, so a browser using the file is never disturbed and
// bookmarks still in the log are read; the desktop module takes the copy and reads it. Each
// folder is walked once, whatever loops or
// repeated rows the tables hold; views standing in for the tables are refused.
class FirefoxPlaces {
public:
    // Larger databases (and logs) are not copied.
    static constexpr qint64 maxFileBytes = qint64(512) << 20;

    static bool isSqliteFile(QByteArrayView bytes);
    // Hands the bookmarks of the menu, the toolbar, other and mobile bookmarks to sink, each
    // in tree order, deeper folders folded into their top folder; or why not: the module
    // cannot be loaded, or the file is not a readable database with Firefox's bookmark tables
    // ("is not a Firefox bookmark database").
    static FileRead<> read(const QString& path, const BookmarkSink& sink,
                           const DesktopModule& desktop);
    // The same as a list.
    static FileRead<QList<Bookmark>> read(const QString& path, const DesktopModule& desktop);
};
