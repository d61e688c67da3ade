// The Chromium Bookmarks reader over any bytes: it never crashes, the pieces it is fed in
// change nothing, and every title and address comes from the text, no longer than it.
#include "FuzzCheck.h"
#include "browsers/ChromiumBookmarks.h"

#include <cstdint>

namespace {

std::optional<QList<Bookmark>> readInChunks(QByteArrayView input, qsizetype chunk) {
    QList<Bookmark> bookmarks;
    qsizetype at = 0;
    const auto next = [&]() {
        const QByteArrayView piece = input.sliced(at, std::min(chunk, input.size() - at));
        at += piece.size();
        return piece;
    };
    if (!ChromiumBookmarks::read(next,
                                 [&bookmarks](Bookmark&& bookmark) { bookmarks.append(bookmark); }))
        return std::nullopt;
    return bookmarks;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView input(data, qsizetype(size));
    const std::optional<QList<Bookmark>> whole = ChromiumBookmarks::read(input);
    const qsizetype chunk = size > 0 ? 1 + data[0] % 13 : 1;
    FUZZ_CHECK(readInChunks(input, chunk) == whole);
    if (!whole)
        return 0;
    for (const Bookmark& bookmark : *whole) {
        FUZZ_CHECK(bookmark.title.size() <= input.size());
        FUZZ_CHECK(bookmark.address.size() <= input.size());
        FUZZ_CHECK(bookmark.folder.size() <= input.size());
        FUZZ_CHECK(bookmark.deeperFolder >= 0 && bookmark.deeperFolder <= input.size());
    }
    return 0;
}
