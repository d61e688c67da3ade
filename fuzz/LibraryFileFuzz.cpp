// Library file contents in both layouts, and every entry line of them.
#include "FuzzCheck.h"
#include "library/EntryLine.h"
#include "library/LibraryFile.h"
#include "platform/Codec.h"
#include "platform/TextFile.h"

#include <cstdint>

namespace {

void checkEntries(const QStringList& entries) {
    for (const QString& line : entries) {
        EntryLine::siteName(line);
        EntryLine::address(line);
        EntryLine::letter(line);
        if (line.size() < 7)
            continue;
        const QString visited = EntryLine::visited(line);
        FUZZ_CHECK(visited.size() == line.size());
        FUZZ_CHECK(visited.mid(6) == line.mid(6));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList lines =
        TextFile::splitLines(Codec::decode(QByteArrayView(data, qsizetype(size))));
    if (const auto content = LibraryFile::parse(lines)) {
        FUZZ_CHECK(content->categoryCount >= 0 &&
                   content->categoryCount <= LibraryFile::maxCategories);
        checkEntries(content->entries);
    }
    checkEntries(LibraryFile::parseOlderLayout(lines).entries);
    return 0;
}
