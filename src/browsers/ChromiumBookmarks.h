#pragma once

#include "browsers/Bookmark.h"

#include <QByteArrayView>
#include <QList>
#include <functional>
#include <optional>

// A Chromium-family "Bookmarks" file: JSON whose "roots" (bookmarks bar, other bookmarks,
// mobile bookmarks) hold "folder" and "url" nodes. Read a chunk at a time: memory holds the
// bookmarks of the roots not yet handed on, never the whole text or a tree of it.
namespace ChromiumBookmarks {

// The next piece of the text; empty at its end.
using Chunks = std::function<QByteArrayView()>;

// True when the text is a JSON object (the first character that is not a space is "{").
bool looksLikeJson(QByteArrayView bytes);

// Hands the bookmarks of the text to sink root by root, each in tree order, folders of any
// depth folded into their top folder; a root as soon as it and the roots before it are read.
// A root or "roots" given twice counts the first time. False when the text is not JSON with
// a "roots" object, or nests deeper than 1024 arrays and objects: what sink took then does
// not count.
bool read(const Chunks& next, const BookmarkSink& sink);

// The bookmarks of a whole text; nullopt when it is not such a file.
std::optional<QList<Bookmark>> read(QByteArrayView bytes);

} // namespace ChromiumBookmarks
