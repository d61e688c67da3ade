/*
 * Checks documentKindOf against a table of addresses. The table expects HTMLDocument only for the
 * http, https, ftp and file schemes, in any letter case, when followed by a colon. Other schemes,
 * look-alike prefixes such as httpx, text without a scheme and the empty string all expect
 * OtherDocument.
 */
#include "browsers/OpenPages.h"

#include <gtest/gtest.h>

TEST(OpenPage, WebAndFileSchemesAreHtmlDocumentsInAnyLetterCase) {
    const struct {
        const char* address;
        const char* kind;
    } cases[] = {
        {"http://example.com/", "HTMLDocument"},
        {"https://example.com/a?b#c", "HTMLDocument"},
        {"ftp://example.com/pub", "HTMLDocument"},
        {"file:///home/a.html", "HTMLDocument"},
        {"FILE:///home/a.html", "HTMLDocument"},
        {"HtTpS://example.com/", "HTMLDocument"},
        {"Ftp://a.cn/pub/", "HTMLDocument"},
        {"about:blank", "OtherDocument"},
        {"about:newtab", "OtherDocument"},
        {"chrome://browser/content/a.xhtml", "OtherDocument"},
        {"moz-extension://1234/page.html", "OtherDocument"},
        {"chrome-extension://abc/page.html", "OtherDocument"},
        {"view-source:https://example.com/", "OtherDocument"},
        {"data:text/html,http:", "OtherDocument"},
        {"httpx://example.com/", "OtherDocument"},
        {"http", "OtherDocument"},
        {":http", "OtherDocument"},
        {"", "OtherDocument"},
    };
    // The table has no row names, so the address is streamed into the failure message to show
    // which row failed.
    for (const auto& c : cases) {
        EXPECT_EQ(documentKindOf(QString::fromUtf8(c.address)), QString::fromUtf8(c.kind))
            << c.address;
    }
}
