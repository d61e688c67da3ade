#include "quicksave/OpenPage.h"

#include <gtest/gtest.h>

namespace {

TEST(OpenPage, KindFollowsTheScheme) {
    const struct {
        const char* address;
        const char* kind;
    } cases[] = {
        {"http://a.cn/", "HTMLDocument"},
        {"HTTPS://A.CN/", "HTMLDocument"},
        {"Ftp://a.cn/pub/", "HTMLDocument"},
        {"file:///home/a.html", "HTMLDocument"},
        {"FILE:///HOME/A.HTML", "HTMLDocument"},
        {"chrome://newtab/", "OtherDocument"},
        {"about:blank", "OtherDocument"},
        {"view-source:http://a.cn/", "OtherDocument"},
        {"chrome-extension://abc/page.html", "OtherDocument"},
        {"httpx://a.cn/", "OtherDocument"},
        {"http", "OtherDocument"},
        {":http://a.cn/", "OtherDocument"},
        {"", "OtherDocument"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(documentKindOf(QString::fromLatin1(c.address)), QLatin1String(c.kind))
            << c.address;
}

} // namespace
