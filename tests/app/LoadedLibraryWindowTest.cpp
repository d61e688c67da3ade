/*
 * Checks that a LoadedLibraryWindow built on the fixture's library follows it. Opening a two-entry
 * file fills the List2 and Categories lists and the TxtFile label with the opened path, and
 * selecting another category through the library empties the URL list.
 */
#include "app/LoadedLibraryWindow.h"

#include "support/LibraryFixture.h"

#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

using LoadedLibraryWindowTest = LibraryFixture;

TEST_F(LoadedLibraryWindowTest, MirrorsTheLibrary) {
    LoadedLibraryWindow window(library);
    open("a.wf3", crlf({" 2 ", "one", "two", entryBytes("932767A", "a1", 2, "http://a1.cn/"),
                        entryBytes("932767A", "a2", 2, "http://a2.cn/")}));
    auto* urls = window.findChild<QListWidget*>("List2");
    ASSERT_NE(urls, nullptr);
    ASSERT_EQ(urls->count(), 2);
    EXPECT_EQ(urls->item(1)->text(), "a2");
    EXPECT_EQ(urls->currentRow(), 0);
    EXPECT_EQ(window.findChild<QListWidget*>("Categories")->count(), 2);
    EXPECT_TRUE(window.findChild<QLabel*>("TxtFile")->text().endsWith("a.wf3"));
    library.SelectCategory(2);
    EXPECT_EQ(urls->count(), 0);
}

} // namespace
