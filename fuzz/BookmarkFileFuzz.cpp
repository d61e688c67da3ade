// Netscape bookmark files and Chromium Bookmarks files, read and merged into an empty library:
// every line of the library stays one GBK line, every entry names a category that exists and
// carries a name of at most 15 characters and a web address.
#include "FuzzCheck.h"
#include "browsers/ChromiumBookmarks.h"
#include "interchange/LibraryImport.h"
#include "interchange/NetscapeBookmarks.h"
#include "library/EntryLine.h"
#include "platform/Codec.h"

#include <cstdint>

namespace {

bool isOneGbkLine(const QString& line) {
    return !line.contains(u'\r') && !line.contains(u'\n') &&
           Codec::decode(Codec::encode(line)) == line;
}

void check(const std::optional<QList<Bookmark>>& bookmarks) {
    if (!bookmarks)
        return;
    LibraryContent library;
    const LibraryImport::Summary summary = LibraryImport::merge(library, *bookmarks);
    FUZZ_CHECK(summary.added + summary.alreadyPresent + summary.notWebAddress +
                   summary.pastEntryLimit ==
               bookmarks->size());
    FUZZ_CHECK(library.categoryCount == library.categoryNames.size());
    FUZZ_CHECK(library.categoryCount <= LibraryFile::maxCategories);
    FUZZ_CHECK(library.entries.size() == summary.added);
    for (const QString& name : library.categoryNames)
        FUZZ_CHECK(!name.trimmed().isEmpty() && isOneGbkLine(name));
    for (const QString& line : library.entries.lines()) {
        FUZZ_CHECK(isOneGbkLine(line));
        const int category = line.at(6).unicode() - u'A' + 1;
        FUZZ_CHECK(category >= 1 && category <= library.categoryCount);
        FUZZ_CHECK(LibraryImport::isWebAddress(EntryLine::address(line)));
        FUZZ_CHECK(!EntryLine::siteName(line).isEmpty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView input(data, qsizetype(size));
    const std::optional<QList<Bookmark>> whole = NetscapeBookmarks::read(input);
    check(whole);
    check(NetscapeBookmarks::read(QByteArray("<!DOCTYPE NETSCAPE-Bookmark-file-1>").append(input)));
    check(ChromiumBookmarks::read(input));
    return 0;
}
