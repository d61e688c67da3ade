// Decoding a message page's bytes and collecting its links; the edition check on each link.
#include "FuzzCheck.h"
#include "news/MessagePage.h"
#include "support/TestClock.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TestClock clock;
    const PageDecoder decoder(clock);
    const MessagePage page = MessagePage::fromResponse(
        {true, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), QString(),
         QByteArray()},
        decoder);
    FUZZ_CHECK(page.text().size() <= qsizetype(size));
    for (const QString& link : page.links()) {
        FUZZ_CHECK(link.size() <= page.text().size());
        MessagePage::isNewerEdition(link, QStringLiteral("3.1"));
    }
    page.announcesNewerEdition(QStringLiteral("3.1"));
    return 0;
}
