// Decoding a message page's bytes and collecting its links; the edition check on each link.
#include "FuzzCheck.h"
#include "app/MessagePage.h"
#include "app/PageDecoder.h"
#include "support/CannedHttpClient.h"
#include "support/ScriptedDialogs.h"
#include "support/TestClock.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScriptedDialogs dialogs;
    CannedHttpClient network;
    TestClock clock;
    const PageDecoder decoder(clock);
    MessagePage page(network, decoder, dialogs);
    page.pageText =
        decoder.decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    FUZZ_CHECK(page.pageText.size() <= qsizetype(size));
    page.extractLinks();
    for (const QString& link : page.links) {
        FUZZ_CHECK(link.size() <= page.pageText.size());
        MessagePage::isNewerEdition(link, QStringLiteral("3.1"));
    }
    page.checkEdition(QStringLiteral("3.1"));
    return 0;
}
