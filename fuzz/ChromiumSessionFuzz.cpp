// Chromium-family session files, whole and as commands after a plain header: every page
// read is an open tab's bounded address and title with the kind of its address.
#include "FuzzCheck.h"
#include "browsers/ChromiumSession.h"

#include <cstdint>

namespace {

constexpr qsizetype smallestCommand = 3; // size and id

void check(QByteArrayView file) {
    const QList<OpenPage> pages = ChromiumSession(file).openPages();
    FUZZ_CHECK(pages.size() <= file.size() / smallestCommand);
    for (const OpenPage& page : pages) {
        FUZZ_CHECK(page.address.size() <= 0xffff);
        FUZZ_CHECK(page.title.size() <= 0xffff / 2);
        FUZZ_CHECK(page.kind == documentKindOf(page.address));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView input(data, qsizetype(size));
    check(input);
    check(QByteArray("SNSS\x01\0\0\0", 8).append(input));
    return 0;
}
