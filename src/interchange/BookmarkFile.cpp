#include "interchange/BookmarkFile.h"

#include "browsers/ChromiumBookmarks.h"
#include "browsers/FirefoxPlaces.h"
#include "interchange/NetscapeBookmarks.h"
#include "platform/Files.h"

namespace {

// Enough of the start to tell the formats apart.
constexpr qint64 startBytes = 4096;

QString cannotRead(const QString& path, const QString& reason) {
    return QStringLiteral("cannot read %1: %2").arg(path, reason);
}

// Hands the file to reader a chunk at a time.
template <typename Reader> FileRead<> feed(const QString& path, qint64 cap, Reader& reader) {
    return OutsideFile::readChunks(path, cap, [&reader](QByteArrayView chunk) {
        reader.feed(chunk);
        return true;
    });
}

} // namespace

QString BookmarkFile::read(const QString& path, const BookmarkSink& sink,
                           const DesktopModule& desktop) {
    const auto start = OutsideFile::read(path, startBytes, OutsideFile::Beyond::cut);
    if (!start)
        return cannotRead(path, start.reason());
    const QByteArray& startBytes = *start;
    if (FirefoxPlaces::isSqliteFile(startBytes)) {
        if (FirefoxPlaces::read(path, sink, desktop))
            return {};
        return QStringLiteral("%1 is not a Firefox bookmark database").arg(path);
    }
    if (ChromiumBookmarks::looksLikeJson(startBytes)) {
        ChromiumBookmarks chromium(sink);
        if (const FileRead<> read = feed(path, maxJsonBytes, chromium); !read)
            return cannotRead(path, read.reason());
        if (chromium.finish())
            return {};
        return QStringLiteral("%1 is not a readable Chromium bookmark file").arg(path);
    }
    NetscapeBookmarks netscape(sink);
    if (const FileRead<> read = feed(path, maxHtmlBytes, netscape); !read)
        return cannotRead(path, read.reason());
    if (netscape.finish())
        return {};
    return QStringLiteral("%1 is not a bookmark file (Netscape bookmark HTML, Chromium "
                          "Bookmarks or Firefox places.sqlite)")
        .arg(path);
}
