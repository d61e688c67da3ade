// Library file contents in both layouts, and every entry line of them.
#include "FuzzCheck.h"
#include "library/EntryLine.h"
#include "library/LibraryFile.h"
#include "platform/Codec.h"

#include <cstdint>

namespace {

// For each row, the site name taken from the raw bytes must decode to the one taken from the
// decoded line, so the two ways of reading agree.
void checkEntries(const EntryList& entries) {
    for (qsizetype row = 0; row < entries.size(); ++row) {
        const QString line = entries.at(row);
        FUZZ_CHECK(Codec::decode(EntryLine::siteNameBytes(entries.bytesAt(row))) ==
                   EntryLine::siteName(line));
        // These calls run on every line, however short, only so that a crash in any accessor ends
        // the run.
        EntryLine::siteName(line);
        EntryLine::address(line);
        EntryLine::letter(line);
        // A line shorter than 7 characters is not checked for the visited mark.
        if (line.size() < 7)
            continue;
        // Marking a line visited keeps its length and everything from index 6 on, so only its
        // first six characters may differ.
        const QString visited = EntryLine::visited(line);
        FUZZ_CHECK(visited.size() == line.size());
        FUZZ_CHECK(visited.mid(6) == line.mid(6));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Parsing may refuse the bytes; when it accepts them, the category count lies between 0 and
    // maxCategories.
    if (const auto content = LibraryFile::parse(bytes)) {
        FUZZ_CHECK(content->categoryCount >= 0 &&
                   content->categoryCount <= LibraryFile::maxCategories);
        checkEntries(content->entries);
    }
    // The older layout is checked on every input, whether or not the newer parse accepted it.
    checkEntries(LibraryFile::parseOlderLayout(bytes).entries);
    return 0;
}
