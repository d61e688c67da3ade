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
    // The bookmarks root by root, each in tree order; nullopt when the text is not JSON with
    // a "roots" object.
    static std::optional<QList<Bookmark>> read(QByteArrayView bytes);
};
