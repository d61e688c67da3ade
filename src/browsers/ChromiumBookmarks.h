#pragma once

#include "browsers/Bookmark.h"

#include <QByteArrayView>
#include <QList>
#include <memory>
#include <optional>

// A Chromium-family "Bookmarks" file: JSON whose "roots" (bookmarks bar, other bookmarks,
// mobile bookmarks) hold "folder" and "url" nodes. Fed a chunk at a time: memory holds the
// titles and addresses of the bookmarks, never the whole text or a tree of it.
class ChromiumBookmarks {
public:
    // Hands the bookmarks to sink once the whole text is read: root by root, each in tree
    // order, folders of any depth folded into their top folder.
    explicit ChromiumBookmarks(BookmarkSink sink);
    ~ChromiumBookmarks();
    ChromiumBookmarks(const ChromiumBookmarks&) = delete;
    ChromiumBookmarks& operator=(const ChromiumBookmarks&) = delete;

    void feed(QByteArrayView chunk);
    // Ends the text; false (and nothing handed to the sink) when it is not JSON with a
    // "roots" object, or nests deeper than 1024 arrays and objects.
    bool finish();

    // True when the text is a JSON object (the first character that is not a space is "{").
    static bool looksLikeJson(QByteArrayView bytes);
    // The bookmarks of a whole text; nullopt when it is not such a file.
    static std::optional<QList<Bookmark>> read(QByteArrayView bytes);

private:
    class Reader;
    std::unique_ptr<Reader> reader_;
};
