/*
 * Tests ChromiumSession, which replays the commands of a session file into a list of open pages.
 * SessionFileWriter builds the bytes: an 8-byte header, as the .mid(8) slices show, followed by
 * commands that set window types, tab windows, indexes, navigations, selections, prunes and
 * closings. pagesOf parses those bytes, and expectPages compares kind, title and address pair by
 * pair in order. The tests pin how pages are ordered, how later commands override earlier ones,
 * which tabs are dropped, which headers are refused, and that a broken or truncated command stops
 * the replay while keeping everything read before it.
 */
#include "browsers/ChromiumSession.h"

#include "support/SessionFileWriter.h"

#include <gtest/gtest.h>

namespace {

const QString html = QStringLiteral("HTMLDocument");
const QString other = QStringLiteral("OtherDocument");

QList<OpenPage> pagesOf(const QByteArray& file) {
    return ChromiumSession(file).openPages();
}

// Sizes are asserted first so that indexing expected cannot go out of range, and each field
// failure names its index.
void expectPages(const QList<OpenPage>& pages, const QList<OpenPage>& expected) {
    ASSERT_EQ(pages.size(), expected.size());
    for (qsizetype i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].kind, expected[i].kind) << i;
        EXPECT_EQ(pages[i].title, expected[i].title) << i;
        EXPECT_EQ(pages[i].address, expected[i].address) << i;
    }
}

// Two windows, the later id first, tabs written out of their order.
SessionFileWriter twoWindows() {
    SessionFileWriter file;
    // Window 9 is written before window 4, so the expected pages follow the order in which windows
    // first appear, not their ids.
    file.windowBounds(9).windowType(9).windowBounds(4).windowType(4);
    file.tab(4, 41, 1, "http://b.cn/", "B");
    file.tab(9, 91, 1, "https://two.cn/", QStringLiteral("第二页"));
    file.tab(4, 40, 0, "http://a.cn/", "A");
    file.tab(9, 90, 0, "http://one.cn/", "One");
    return file;
}

// Window 9 comes first with tabs 90 and 91 sorted by tab index to One, 第二页, then window 4 with A,
// B, even though the tabs were written in a different order.
TEST(ChromiumSession, TabsByWindowInOrderOfAppearanceThenByIndex) {
    expectPages(pagesOf(twoWindows().bytes()), {{html, "One", "http://one.cn/"},
                                                {html, QStringLiteral("第二页"), "https://two.cn/"},
                                                {html, "A", "http://a.cn/"},
                                                {html, "B", "http://b.cn/"}});
}

// With version 3, the command with id 255 written after the window type is passed over, and the
// tab written after it is still read.
TEST(ChromiumSession, VersionWithMarkerReadsPastTheMarker) {
    SessionFileWriter file(3);
    file.windowType(1).command(255, {}).tab(1, 2, 0, "http://a.cn/", "A");
    expectPages(pagesOf(file.bytes()), {{html, "A", "http://a.cn/"}});
}

// The three navigations are written out of index order and are looked up by index. A selection
// past the end, such as 7 against indexes 0 to 2, shows the last navigation.
TEST(ChromiumSession, TabShowsItsSelectedNavigation) {
    struct Case {
        const char* what;
        QList<int32_t> selections; // written in this order, the last one counts
        const char* shown;
    };
    const Case cases[] = {
        {"no selection written: index 0", {}, "http://0.cn/"},
        {"the middle one", {2, 1}, "http://1.cn/"},
        {"the last one", {2}, "http://2.cn/"},
        {"past the end: the last one", {7}, "http://2.cn/"},
    };
    for (const Case& c : cases) {
        SessionFileWriter file;
        file.windowType(1).tabWindow(1, 5);
        file.navigation(5, 2, "http://2.cn/", "2")
            .navigation(5, 0, "http://0.cn/", "0")
            .navigation(5, 1, "http://1.cn/", "1");
        for (int32_t selection : c.selections)
            file.selectedNavigation(5, selection);
        const QList<OpenPage> pages = pagesOf(file.bytes());
        ASSERT_EQ(pages.size(), 1) << c.what;
        EXPECT_EQ(pages[0].address, QString::fromLatin1(c.shown)) << c.what;
    }
}

// The second navigation has the same tab and index as the first, so its title "Loaded" replaces
// the empty one.
TEST(ChromiumSession, NavigationWrittenAgainReplacesTheEarlierOne) {
    SessionFileWriter file;
    file.windowType(1).tab(1, 5, 0, "http://a.cn/", "").navigation(5, 0, "http://a.cn/", "Loaded");
    expectPages(pagesOf(file.bytes()), {{html, "Loaded", "http://a.cn/"}});
}

// Trace: navigations 0 to 3 with selection 3; pruning 2 navigations from index 1 leaves 0.cn at 0
// and 3.cn at 1, and the selection shifts down by 2 to 1, so 3.cn is shown.
TEST(ChromiumSession, PrunedNavigationsMoveTheSelection) {
    SessionFileWriter file;
    file.windowType(1).tabWindow(1, 5);
    for (int32_t i = 0; i < 4; ++i)
        file.navigation(5, i, "http://" + QByteArray::number(i) + ".cn/", "");
    file.selectedNavigation(5, 3).pruned(5, 1, 2); // drops 1 and 2; 3 becomes 1
    expectPages(pagesOf(file.bytes()), {{html, "", "http://3.cn/"}});
}

// Tab 42 and tab 40 are closed, and window 9 is closed together with its tabs 90 and 91, so only
// tab 41, showing B, remains in window 4.
TEST(ChromiumSession, ClosedTabsAndWindowsAreDropped) {
    SessionFileWriter file = twoWindows();
    file.tab(4, 42, 2, "http://closed.cn/", "Closed").tabClosed(42).tabClosed(40).windowClosed(9);
    expectPages(pagesOf(file.bytes()), {{html, "B", "http://b.cn/"}});
}

TEST(ChromiumSession, TabsOutsideAnOpenWindowOrWithoutNavigationAreDropped) {
    SessionFileWriter file;
    file.windowType(1).windowBounds(2);      // window 2 has no type: not a browser window
    file.tab(2, 20, 0, "http://no.cn/", ""); // in the untyped window
    file.tab(3, 30, 0, "http://no.cn/", ""); // in a window never written
    file.tabWindow(1, 10).tabIndex(10, 0);   // no navigation
    file.tab(1, 11, 1, "http://yes.cn/", "");
    expectPages(pagesOf(file.bytes()), {{html, "", "http://yes.cn/"}});
}

// Pages are not merged: two tabs showing the same address give two entries.
TEST(ChromiumSession, DuplicatedPageIsKeptTwice) {
    SessionFileWriter file;
    file.windowType(1).tab(1, 2, 0, "http://a.cn/", "A").tab(1, 3, 1, "http://a.cn/", "A");
    expectPages(pagesOf(file.bytes()), {{html, "A", "http://a.cn/"}, {html, "A", "http://a.cn/"}});
}

TEST(ChromiumSession, PagesCarryTheKindOfTheirAddress) {
    SessionFileWriter file;
    file.windowType(1)
        .tab(1, 2, 0, "FILE:///HOME/A.HTML", "A")
        .tab(1, 3, 1, "chrome://settings/", QStringLiteral("设置"));
    expectPages(pagesOf(file.bytes()), {{html, "A", "FILE:///HOME/A.HTML"},
                                        {other, QStringLiteral("设置"), "chrome://settings/"}});
}

// The same commands are given six refused headers: versions 2, 4, 5 and 0, a different signature,
// and a lower-case signature. A header alone and empty input also yield nothing.
TEST(ChromiumSession, OnlyPlainSessionFilesAreRead) {
    const QByteArray commands = twoWindows().bytes().mid(8);
    struct Case {
        const char* what;
        QByteArray header;
    };
    const Case cases[] = {
        {"encrypted", "SNSS" + SessionFileWriter::int32(2)},
        {"encrypted with marker", "SNSS" + SessionFileWriter::int32(4)},
        {"newer version", "SNSS" + SessionFileWriter::int32(5)},
        {"version 0", "SNSS" + SessionFileWriter::int32(0)},
        {"other signature", "SSNS" + SessionFileWriter::int32(1)},
        {"lower-case signature", "snss" + SessionFileWriter::int32(1)},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(pagesOf(c.header + commands).isEmpty()) << c.what;
    EXPECT_TRUE(pagesOf("SNSS").isEmpty());
    EXPECT_TRUE(pagesOf({}).isEmpty());
}

// Every cut that falls anywhere inside the second tab's commands still yields exactly the first
// page, so a partial command is dropped without disturbing what came before; the uncut bytes give
// both pages.
TEST(ChromiumSession, TruncatedFileKeepsWhatWasReadBeforeTheCut) {
    SessionFileWriter file;
    file.windowType(1).tab(1, 2, 0, "http://a.cn/", "A");
    const QByteArray whole = file.bytes();
    const QByteArray longer = file.tab(1, 3, 1, "http://b.cn/", "B").bytes();
    for (qsizetype cut = whole.size(); cut < longer.size(); ++cut) {
        const QList<OpenPage> pages = pagesOf(longer.left(cut));
        ASSERT_EQ(pages.size(), 1) << cut;
        EXPECT_EQ(pages[0].address, "http://a.cn/") << cut;
    }
    EXPECT_EQ(pagesOf(longer).size(), 2);
}

TEST(ChromiumSession, UnreadableCommandEndsTheReplay) {
    using W = SessionFileWriter;
    // A prefix shared by the pickle payloads below, so each case differs only in the part that
    // breaks.
    const QByteArray navigationStart = W::int32(7) + W::int32(0);
    struct Case {
        const char* what;
        quint8 id;
        QByteArray payload;
    };
    const Case cases[] = {
        {"fixed payload too short", 0, W::int32(1)},
        {"fixed payload too long", 7, W::int32(1) + W::int32(0) + W::int32(0)},
        {"closed payload of 32-bit time", 16, W::int32(7) + W::int32(0)},
        {"pickle size past the command", 6, W::int32(400) + navigationStart},
        {"address past the pickle", 6, W::pickle(navigationStart + W::int32(99) + "http")},
        {"negative address length", 6, W::pickle(navigationStart + W::int32(-1))},
        {"title past the pickle", 6,
         W::pickle(navigationStart + W::string("http://x.cn/") + W::int32(50) + "ab")},
        {"empty pickle", 6, W::pickle({})},
        {"pruned by no navigation", 24, W::int32(7) + W::int32(0) + W::int32(0)},
    };
    // Each broken command sits between a good tab and a later one; only the earlier page survives,
    // which shows that the replay stopped at the bad command rather than skipping it.
    for (const Case& c : cases) {
        SessionFileWriter file;
        file.windowType(1).tab(1, 2, 0, "http://a.cn/", "A");
        file.command(c.id, c.payload).tab(1, 3, 1, "http://after.cn/", "After");
        expectPages(pagesOf(file.bytes()), {{html, "A", "http://a.cn/"}});
    }
}

// Two zero bytes after the first tab make an empty command; the tab commands appended after it,
// taken without their own header, are not replayed.
TEST(ChromiumSession, EmptyCommandEndsTheReplay) {
    SessionFileWriter file;
    file.windowType(1).tab(1, 2, 0, "http://a.cn/", "A");
    const QByteArray cut = file.bytes() + QByteArray(2, '\0');
    EXPECT_EQ(
        pagesOf(cut + SessionFileWriter().tab(1, 3, 1, "http://b.cn/", "B").bytes().mid(8)).size(),
        1);
}

// Commands with ids 200 and 21 are skipped together with their payloads, so the tab written after
// them is still read.
TEST(ChromiumSession, UnknownCommandsAreSkipped) {
    SessionFileWriter file;
    file.windowType(1).command(200, "anything").command(21, QByteArray(16, '\x05'));
    file.tab(1, 2, 0, "http://a.cn/", "A");
    expectPages(pagesOf(file.bytes()), {{html, "A", "http://a.cn/"}});
}

// The fixed seed makes the same 100000 bytes on every run. Alone they give no pages; appended
// after a valid session they leave its page intact.
TEST(ChromiumSession, GarbageReadsWithoutCrashing) {
    QByteArray garbage;
    quint32 state = 12345;
    for (int i = 0; i < 100000; ++i) {
        state = state * 1103515245u + 12345u;
        garbage.append(char(state >> 16));
    }
    EXPECT_TRUE(pagesOf(garbage).isEmpty());
    SessionFileWriter file;
    file.windowType(1).tab(1, 2, 0, "http://a.cn/", "A");
    const QList<OpenPage> pages = pagesOf(file.bytes() + garbage);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_EQ(pages[0].address, "http://a.cn/");
}

} // namespace

// Navigations written in the middle of a tab and floods of prunes cost a bounded amount each:
// a million commands replay in linear time, and the tab still shows its selected page.
TEST(ChromiumSession, MillionsOfMiddleInsertsAndPrunesReplayLinearly) {
    // Trace of the index formula: i=0 and i=1 both give 0, i=2 gives -1, i=3 gives 1, i=4 gives
    // -2, so inserts land on both sides of the selection. Index 0 is rewritten to the selected
    // page at the end, and each prune removes one navigation at 1000, above the selection, so
    // selection 0 never moves.
    SessionFileWriter file;
    file.windowType(1).tabWindow(1, 5).selectedNavigation(5, 0);
    constexpr int32_t inserts = 400000;
    for (int32_t i = 0; i < inserts; ++i)
        file.navigation(5, (i % 2 ? 1 : -1) * (i / 2), "http://n.cn/", "");
    file.navigation(5, 0, "http://selected.cn/", "Selected");
    for (int32_t i = 0; i < 400000; ++i)
        file.pruned(5, 1000, 1);
    expectPages(pagesOf(file.bytes()), {{html, "Selected", "http://selected.cn/"}});
}
