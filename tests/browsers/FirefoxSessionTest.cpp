/*
 * Tests FirefoxSession, which decompresses a mozLz4 session file and lists the page each open tab
 * shows. pagesOfJson wraps JSON with mozLz4File, and page() builds expected values through
 * documentKindOf so expectations use the same kind rule as the code under test. The tests cover
 * which history entry counts as shown, closed tabs and windows left out, broken input giving no
 * pages, reading from a path, and the listing bounds.
 */
#include "browsers/FirefoxSession.h"

#include "support/MozLz4File.h"
#include "support/TempProgramFolder.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QList<OpenPage> pagesOfJson(const QByteArray& json) {
    return FirefoxSession::openPages(mozLz4File(json));
}

OpenPage page(const QString& title, const QString& address) {
    return {documentKindOf(address), title, address};
}

// Two windows with their closed tabs, a closed window, a duplicated page, a capital
// "FILE:///", an about: page and tabs whose entry cannot be read.
const QByteArray session = R"({
  "version": ["sessionrestore", 1],
  "windows": [
    {
      "tabs": [
        {"entries": [{"url": "https://a.example/", "title": "A"},
                     {"url": "https://b.example/", "title": "B"}], "index": 1},
        {"entries": [{"url": "http://c.example/", "title": "C"},
                     {"url": "http://zh.example/", "title": "中文标题"}], "index": 2},
        {"entries": [{"url": "about:newtab", "title": "New Tab"}]}
      ],
      "_closedTabs": [
        {"state": {"entries": [{"url": "https://closed-tab.example/", "title": "X"}],
                   "index": 1}}
      ],
      "selected": 1
    },
    {
      "tabs": [
        {"entries": [{"url": "https://a.example/", "title": "A"}], "index": 1},
        {"entries": [{"url": "https://past.example/", "title": "P"}], "index": 2},
        {"entries": [{"url": "https://zero.example/", "title": "Z"}], "index": 0},
        {"entries": [], "index": 1},
        {"entries": [{"title": "no address"}], "index": 1},
        {"entries": [{"url": "FILE:///home/u/page.html", "title": "Local"},
                     {"url": "file:///home/u/other.html"}]}
      ]
    }
  ],
  "_closedWindows": [
    {"tabs": [{"entries": [{"url": "https://closed-window.example/", "title": "W"}],
               "index": 1}]}
  ]
})";

} // namespace

// Index is 1-based: window 1 gives A and 中文标题, and a tab without an index shows its last entry. In
// window 2, index 2 past a single entry, index 0, empty entries and an entry without a url are
// dropped, and the duplicate A stays. The last tab shows other.html with an empty title. Closed
// tabs and closed windows never appear.
TEST(FirefoxSession, ListsTheShownEntryOfEveryOpenTabInWindowAndTabOrder) {
    const QList<OpenPage> expected = {
        page("A", "https://a.example/"),       page("中文标题", "http://zh.example/"),
        page("New Tab", "about:newtab"),       page("A", "https://a.example/"),
        page("", "file:///home/u/other.html"),
    };
    EXPECT_EQ(pagesOfJson(session), expected);
}

TEST(FirefoxSession, KindsFollowTheAddressScheme) {
    const QByteArray json = R"({"windows": [{"tabs": [
        {"entries": [{"url": "FILE:///home/u/page.html", "title": "Local"}]},
        {"entries": [{"url": "about:preferences", "title": "Settings"}]}]}]})";
    const QList<OpenPage> pages = pagesOfJson(json);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].kind, "HTMLDocument");
    EXPECT_EQ(pages[0].address, "FILE:///home/u/page.html");
    EXPECT_EQ(pages[1].kind, "OtherDocument");
}

// The 12-byte header holds the magic in its first 8 bytes and, as the writes at offset 8 show, a
// little-endian decompressed size. A size above maxDecompressedSize or below the real content is
// refused, as is any corruption from byte 12 on.
TEST(FirefoxSession, AnUnreadableFileYieldsNoPages) {
    const QByteArray good = mozLz4File(session);
    ASSERT_FALSE(FirefoxSession::openPages(good).isEmpty());

    QByteArray corrupt = good;
    for (qsizetype i = 12; i < corrupt.size(); i += 7)
        corrupt[i] = char(0xff);
    QByteArray oversized = good;
    qToLittleEndian<quint32>(quint32(MozLz4::maxDecompressedSize + 1), oversized.data() + 8);
    QByteArray undersized = good;
    qToLittleEndian<quint32>(quint32(session.size() - 1), undersized.data() + 8);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"header only", good.first(12)},
        {"truncated block", good.first(good.size() / 2)},
        {"last byte missing", good.chopped(1)},
        {"corrupt block", corrupt},
        {"wrong magic", QByteArray("mozLz41\0", 8) + good.sliced(8)},
        {"size above the bound", oversized},
        {"size below the content", undersized},
        {"invalid JSON", mozLz4File(session.chopped(3))},
        {"JSON array", mozLz4File("[{\"windows\": []}]")},
        {"not compressed", session},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(FirefoxSession::openPages(c.bytes).isEmpty()) << c.name;
}

// A missing file gives an empty list rather than an error.
TEST(FirefoxSession, ReadsTheFileAtAPathAndNothingWhenItIsMissing) {
    TempProgramFolder folder;
    folder.write("recovery.jsonlz4", mozLz4File(session));
    EXPECT_EQ(FirefoxSession::readOpenPages(folder.file("recovery.jsonlz4")), pagesOfJson(session));
    EXPECT_TRUE(FirefoxSession::readOpenPages(folder.file("none.jsonlz4")).isEmpty());
}

// The listing is bounded: pages past maxPages, history entries past the bound (the last one
// still counts as the shown one), addresses past their length; the index may come first.
TEST(FirefoxSession, ListsWithinItsBounds) {
    QByteArray tabs;
    for (qsizetype i = 0; i < FirefoxSession::maxPages + 5; ++i)
        tabs += R"({"index": 1, "entries": [{"url": "http://t.example/", "title": "T"}]},)";
    QByteArray history;
    for (qsizetype i = 0; i < FirefoxSession::maxEntriesPerTab + 10; ++i)
        history += R"({"url": "http://h.example/)" + QByteArray::number(i) + R"("},)";
    const QByteArray longAddress(FirefoxSession::maxAddressBytes + 1, 'x');
    const QByteArray json =
        R"({"windows": [{"tabs": [{"entries": [)" + history +
        R"({"url": "http://last.example/"}]}, {"index": 2, "entries": [)" + history +
        R"({"url": "http://l.example/"}]}, {"entries": [)" + history +
        R"({"url": "http://l.example/"}], "index": 1001}, {"entries": [{"url": "http://)" +
        longAddress + R"("}]}, )" + tabs + "{}]}]}";
    // Trace: the first tab has no index, so its last entry, beyond maxEntriesPerTab, is still
    // shown; index 2 gives h.example/1; index 1001 lies past the kept entries and the too-long
    // address is skipped; the filler tabs then fill the list up to maxPages.
    const QList<OpenPage> pages = pagesOfJson(json);
    ASSERT_EQ(pages.size(), FirefoxSession::maxPages);
    EXPECT_EQ(pages[0].address, "http://last.example/");
    EXPECT_EQ(pages[1].address, "http://h.example/1");
    EXPECT_EQ(pages[2].address, "http://t.example/") << "past the kept entries, too long: skipped";
}
