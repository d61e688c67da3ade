#include "interchange/BookmarkFile.h"

#include "interchange/ChromiumBookmarks.h"
#include "interchange/FirefoxPlaces.h"
#include "interchange/NetscapeBookmarks.h"

#include <QFile>

std::variant<QList<Bookmark>, QString> BookmarkFile::read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
    const QByteArray start = file.peek(64);
    if (FirefoxPlaces::isSqliteFile(start)) {
        file.close();
        if (auto bookmarks = FirefoxPlaces::read(path))
            return *bookmarks;
        return QStringLiteral("%1 is not a Firefox bookmark database").arg(path);
    }
    if (file.size() > maxTextBytes)
        return QStringLiteral("%1 is too large for a bookmark file").arg(path);
    const QByteArray bytes = file.readAll();
    if (NetscapeBookmarks::isNetscapeFile(bytes)) {
        if (auto bookmarks = NetscapeBookmarks::read(bytes))
            return *bookmarks;
    } else if (ChromiumBookmarks::looksLikeJson(bytes)) {
        if (auto bookmarks = ChromiumBookmarks::read(bytes))
            return *bookmarks;
        return QStringLiteral("%1 is not a readable Chromium bookmark file").arg(path);
    }
    return QStringLiteral("%1 is not a bookmark file (Netscape bookmark HTML, Chromium "
                          "Bookmarks or Firefox places.sqlite)")
        .arg(path);
}
