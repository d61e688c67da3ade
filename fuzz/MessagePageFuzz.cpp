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
    page.MessagePageText =
        decoder.decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    FUZZ_CHECK(page.MessagePageText.size() <= qsizetype(size));
    page.ListGo();
    for (const QString& link : page.UrlList) {
        FUZZ_CHECK(link.size() <= page.MessagePageText.size());
        MessagePage::isNewerEdition(link, QStringLiteral("3.1"));
    }
    page.checkEdition(QStringLiteral("3.1"));
    return 0;
}
