#include "interchange/BookmarkFile.h"

#include "browsers/FirefoxPlaces.h"
#include "interchange/ChromiumBookmarks.h"
#include "interchange/NetscapeBookmarks.h"
#include "platform/OutsideFile.h"

namespace {

// Enough of the start to tell the formats apart.
constexpr qint64 startBytes = 4096;

QString cannotRead(const QString& path, const QString& reason) {
    return QStringLiteral("cannot read %1: %2").arg(path, reason);
}

// Hands the file to reader a chunk at a time; the reason it cannot be read, or empty.
template <typename Reader> QString feed(const QString& path, qint64 cap, Reader& reader) {
    return OutsideFile::readChunks(path, cap, [&reader](QByteArrayView chunk) {
        reader.feed(chunk);
        return true;
    });
}

} // namespace

QString BookmarkFile::read(const QString& path, const BookmarkSink& sink,
                           const DesktopModule& desktop) {
    const auto start = OutsideFile::read(path, startBytes, OutsideFile::Beyond::cut);
    if (const QString* problem = std::get_if<QString>(&start))
        return cannotRead(path, *problem);
    const QByteArray& startBytes = std::get<QByteArray>(start);
    if (FirefoxPlaces::isSqliteFile(startBytes)) {
        if (FirefoxPlaces::read(path, sink, desktop))
            return {};
        return QStringLiteral("%1 is not a Firefox bookmark database").arg(path);
    }
    if (ChromiumBookmarks::looksLikeJson(startBytes)) {
        ChromiumBookmarks chromium(sink);
        if (const QString problem = feed(path, maxJsonBytes, chromium); !problem.isEmpty())
            return cannotRead(path, problem);
        if (chromium.finish())
            return {};
        return QStringLiteral("%1 is not a readable Chromium bookmark file").arg(path);
    }
    NetscapeBookmarks netscape(sink);
    const QString problem = feed(path, maxHtmlBytes, netscape);
    if (!problem.isEmpty())
        return cannotRead(path, problem);
    if (netscape.finish())
        return {};
    return QStringLiteral("%1 is not a bookmark file (Netscape bookmark HTML, Chromium "
                          "Bookmarks or Firefox places.sqlite)")
        .arg(path);
}
