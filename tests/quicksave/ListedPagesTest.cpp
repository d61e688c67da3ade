#include "quicksave/ListedPages.h"

#include <gtest/gtest.h>

namespace {

OpenPage web(const QString& title, const QString& address) {
    return {QStringLiteral("HTMLDocument"), title, address};
}

} // namespace

TEST(ListedPages, WebPagesAreListedInOrderExactlyAsReported) {
    const QList<OpenPage> pages = {
        web("首页", "http://a.example/"),
        {"OtherDocument", "Settings", "about:preferences"},
        web("Folder", "file:///home/user/"),
        web("  Same  ", "https://b.example/x"),
        web("  Same  ", "https://b.example/x"),
        web("Upper", "FILE:///C:/page.htm"),
        web("", "ftp://files.example/"),
        {"", "No document", "http://c.example/"},
        {"htmldocument", "Lower kind", "http://d.example/"},
        web("Local page", "file:///tmp/page.html"),
    };
    const QList<OpenPage> expected = {
        web("首页", "http://a.example/"),       web("  Same  ", "https://b.example/x"),
        web("  Same  ", "https://b.example/x"), web("Upper", "FILE:///C:/page.htm"),
        web("", "ftp://files.example/"),
    };
    EXPECT_EQ(listedPages(pages), expected);
}

TEST(ListedPages, NothingOpenListsNothing) {
    EXPECT_TRUE(listedPages({}).isEmpty());
    EXPECT_TRUE(listedPages({web("Folder", "file:///home/")}).isEmpty());
}
