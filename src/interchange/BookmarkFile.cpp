/*
 * Tells a bookmark file's format from its first 4096 bytes and hands it to the matching reader: an
 * SQLite header means Firefox places, text starting with "{" means Chromium JSON, and anything
 * else is fed chunk by chunk to the Netscape HTML parser. Every failure comes back as one sentence
 * naming the path.
 */
#include "interchange/BookmarkFile.h"

#include "browsers/ChromiumBookmarks.h"
#include "browsers/FirefoxPlaces.h"
#include "interchange/NetscapeBookmarks.h"
#include "platform/Files.h"

namespace {

// Enough of the start to tell the formats apart.
constexpr qint64 startBytes = 4096;

FileFailure cannotRead(const QString& path, const QString& reason) {
    return {QStringLiteral("cannot read %1: %2").arg(path, reason)};
}

FileFailure isNot(const QString& path, const QString& what) {
    return {QStringLiteral("%1 %2").arg(path, what)};
}

} // namespace

FileRead<> BookmarkFile::read(const QString& path, const BookmarkSink& sink,
                              const DesktopModule& desktop) {
    const auto start = OutsideFile::read(path, startBytes, OutsideFile::Beyond::cut);
    if (!start)
        return cannotRead(path, start.reason());
    const QByteArray& opening = *start;
    if (FirefoxPlaces::isSqliteFile(opening)) {
        if (const FileRead<> read = FirefoxPlaces::read(path, sink, desktop); !read)
            return isNot(path, read.reason());
        return std::monostate();
    }
    if (ChromiumBookmarks::looksLikeJson(opening)) {
        OutsideFile::ChunkReader file(path, maxJsonBytes);
        const bool isRead = ChromiumBookmarks::read([&file] { return file.next(); }, sink);
        // The file's read state is checked before the parser's answer, so a failure to read the
        // file is reported as such rather than as not being a Chromium file.
        if (const FileRead<> state = file.state(); !state)
            return cannotRead(path, state.reason());
        if (isRead)
            return std::monostate();
        return isNot(path, QStringLiteral("is not a readable Chromium bookmark file"));
    }
    // Nothing else matched, so the file is tried as Netscape HTML; only finish() tells whether it
    // was one.
    NetscapeBookmarks netscape(sink);
    OutsideFile::ChunkReader file(path, maxHtmlBytes);
    for (QByteArrayView chunk = file.next(); !chunk.isEmpty(); chunk = file.next())
        netscape.feed(chunk);
    if (const FileRead<> state = file.state(); !state)
        return cannotRead(path, state.reason());
    if (netscape.finish())
        return std::monostate();
    return isNot(path, QStringLiteral("is not a bookmark file (Netscape bookmark HTML, Chromium "
                                      "Bookmarks or Firefox places.sqlite)"));
}
