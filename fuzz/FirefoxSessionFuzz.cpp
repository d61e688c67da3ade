// The session file reader over any bytes, raw (the container) and packed (the JSON): it
// never crashes, packing and unpacking give the input back, and every page comes from the
// unpacked text, its title and address no longer than it.
#include "FuzzCheck.h"
#include "browsers/FirefoxSession.h"
#include "support/MozLz4File.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray packed = mozLz4File(input);
    FUZZ_CHECK(MozLz4::decompress(packed) == input);
    for (const QByteArray& file : {input, packed}) {
        const std::optional<QByteArray> text = MozLz4::decompress(file);
        const QList<OpenPage> pages = FirefoxSession::openPages(file);
        FUZZ_CHECK(text || pages.isEmpty());
        for (const OpenPage& page : pages) {
            FUZZ_CHECK(page.kind == documentKindOf(page.address));
            FUZZ_CHECK(page.title.size() <= text->size());
            FUZZ_CHECK(page.address.size() <= text->size());
        }
    }
    return 0;
}
