#pragma once

#include "browsers/OpenPages.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

// Firefox's lz4 container: the magic "mozLz40\0", the decompressed size as a little-endian
// 32-bit number, then one raw lz4 block.
namespace MozLz4 {

// Larger decompressed sizes are refused before anything is allocated.
constexpr qsizetype maxDecompressedSize = 64 * 1024 * 1024;
// The largest container whose block can stay within that bound (header plus lz4's
// worst-case block size).
constexpr qsizetype maxContainerSize = 12 + maxDecompressedSize + maxDecompressedSize / 255 + 16;

// The decompressed bytes; nullopt for a wrong magic, a size above the bound, or a block
// that is truncated, corrupt or larger than the size says.
std::optional<QByteArray> decompress(QByteArrayView bytes);

} // namespace MozLz4

// The open tabs of a Firefox session file (sessionstore-backups/recovery.jsonlz4): lz4
// compressed JSON with the windows, their tabs and each tab's history entries. The JSON is
// walked as it is read, never built as a tree, so memory stays near that of the text.
namespace FirefoxSession {

// At most this many pages are listed.
constexpr qsizetype maxPages = 10000;
// A tab keeps this many history entries (the browser keeps 50); past them the last.
constexpr qsizetype maxEntriesPerTab = 1000;
// A longer address leaves its entry unread; a longer title is cut.
constexpr size_t maxAddressBytes = 8192;
constexpr size_t maxTitleBytes = 1024;

// The page each open tab shows, window by window and tab by tab; closed windows and
// closed tabs are left out. A file that cannot be unpacked or parsed yields no pages; a
// tab whose current entry cannot be read is skipped.
QList<OpenPage> openPages(QByteArrayView fileBytes);
// The same for the file at path; a missing, unreadable or oversized file yields none.
QList<OpenPage> readOpenPages(const QString& path);

} // namespace FirefoxSession
