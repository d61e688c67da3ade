#pragma once

#include "interchange/Bookmark.h"

#include <QByteArrayView>
#include <QList>
#include <optional>

// A Chromium-family "Bookmarks" file: JSON whose "roots" (bookmarks bar, other bookmarks,
// mobile bookmarks) hold "folder" and "url" nodes.
class ChromiumBookmarks {
public:
    // True when the text is a JSON object (the first character that is not a space is "{").
    static bool looksLikeJson(QByteArrayView bytes);
    // Hands the bookmarks to sink root by root, each in tree order, folders of any depth
    // folded into their top folder; false when the text is not JSON with a "roots" object.
    static bool read(const QByteArray& bytes, const BookmarkSink& sink);
    // The same as a list; nullopt when the text is not such a file.
    static std::optional<QList<Bookmark>> read(QByteArrayView bytes);
};
