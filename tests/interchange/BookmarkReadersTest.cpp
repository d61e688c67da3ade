#include "browsers/ChromiumBookmarks.h"
#include "interchange/NetscapeBookmarks.h"
#include "support/BookmarkOutput.h"

#include <gtest/gtest.h>

// The shape Firefox exports: the menu's bookmarks loose at the top, the toolbar and "other
// bookmarks" as marked headings.
TEST(NetscapeBookmarks, BrowserRootsAreNotFoldersOfTheirOwn) {
    const QByteArray file = R"(<!DOCTYPE NETSCAPE-Bookmark-file-1>
<!-- This is an automatically generated file.
     It will be read and overwritten.
     DO NOT EDIT! -->
<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'self'; script-src 'none'">
<TITLE>Bookmarks</TITLE>
<H1>Bookmarks Menu</H1>

<DL><p>
    <DT><A HREF="https://menu.example/?a=1&amp;b=2" ADD_DATE="1" SHORTCUTURL="m">Menu &lt;one&gt;</A>
    <DT><H3 ADD_DATE="1" LAST_MODIFIED="2">Menu folder</H3>
    <DL><p>
        <DT><A HREF="http://in-menu-folder.example/">In &#20013;&#x6587;</A>
        <DD>A description that is not a title
    </DL><p>
    <HR>
    <DT><H3 ADD_DATE="1" LAST_MODIFIED="2" PERSONAL_TOOLBAR_FOLDER="true">Bookmarks Toolbar</H3>
    <DL><p>
        <DT><A HREF='http://bar.example/' ADD_DATE=1>Bar</A>
        <DT><H3>Work</H3>
        <DL><p>
            <DT><H3>Deep</H3>
            <DL><p>
                <DT><a href="http://deep.example/" tags="x, y,,z">Deep one</a>
            </DL><p>
        </DL><p>
    </DL><p>
    <DT><H3 UNFILED_BOOKMARKS_FOLDER="true">Other Bookmarks</H3>
    <DL><p>
        <DT><A HREF="place:sort=8">Recent</A>
    </DL><p>
</DL>
)";
    const QList<Bookmark> expected = {
        bookmark("", "Menu <one>", "https://menu.example/?a=1&b=2"),
        bookmark("Menu folder", QStringLiteral("In 中文"), "http://in-menu-folder.example/"),
        bookmark("Bookmarks Toolbar", "Bar", "http://bar.example/"),
        bookmark("Work", "Deep one", "http://deep.example/", {"x", "y", "z"}, 1),
        bookmark("Other Bookmarks", "Recent", "place:sort=8"),
    };
    EXPECT_EQ(NetscapeBookmarks::read(file), expected);
}

TEST(NetscapeBookmarks, OnlyFilesOfTheFormatAreRead) {
    const struct {
        const char* what;
        QByteArray bytes;
        bool read;
    } cases[] = {
        {"document type in other letter case, after a byte order mark and spaces",
         "\xEF\xBB\xBF\n  <!doctype netscape-bookmark-file-1><DL><DT><A HREF=\"http://a/\">A</A>",
         true},
        {"cut off inside a tag", "<!DOCTYPE NETSCAPE-Bookmark-file-1><DL><DT><A HREF=\"http://a",
         true},
        {"plain HTML", "<!DOCTYPE html><html><a href=\"http://a/\">A</a></html>", false},
        {"plain HTML with an empty list", "<html><dl><dt>term<dd>text</dl></html>", false},
        {"a list of links without a document type", "<DL><DT><A HREF=\"http://a/\" >A</A></DL>",
         true},
        {"empty", "", false},
        {"JSON", "{\"roots\": {}}", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NetscapeBookmarks::read(c.bytes).has_value(), c.read) << c.what;
}

// Files in the shapes other programs export, each with its own spacing, letter case and
// optional tags; a file is a bookmark file by what it holds, also without a document type.
TEST(NetscapeBookmarks, ExportsOfOtherProgramsAreReadWhole) {
    const struct {
        const char* program;
        QByteArray file;
        QList<Bookmark> expected;
    } cases[] = {
        {"Chromium",
         R"(<!DOCTYPE NETSCAPE-Bookmark-file-1>
<!-- This is an automatically generated file. -->
<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">
<TITLE>Bookmarks</TITLE>
<H1>Bookmarks</H1>
<DL><p>
    <DT><H3 ADD_DATE="1" LAST_MODIFIED="2" PERSONAL_TOOLBAR_FOLDER="true">Bookmarks bar</H3>
    <DL><p>
        <DT><A HREF="https://a.example/" ADD_DATE="1" ICON="data:image/png;base64,iVBO">A</A>
        <DT><H3 ADD_DATE="1">Sub</H3>
        <DL><p>
            <DT><A HREF="https://b.example/">B</A>
        </DL><p>
    </DL><p>
</DL><p>
)",
         {bookmark("Bookmarks bar", "A", "https://a.example/"),
          bookmark("Sub", "B", "https://b.example/")}},
        {"Internet Explorer 11",
         "<!DOCTYPE NETSCAPE-Bookmark-file-1>\r\n<!-- This is an automatically generated file.\r\n"
         "It will be read and overwritten.\r\nDo Not Edit! -->\r\n<TITLE>Bookmarks</TITLE>\r\n"
         "<H1>Bookmarks</H1>\r\n<DL><p>\r\n<DT><H3 FOLDED ADD_DATE=\"1\">Favorites Bar</H3>\r\n"
         "<DL><p>\r\n<DT><A HREF=\"http://go.example/?LinkId=1\" ADD_DATE=\"1\" LAST_VISIT=\"1\" "
         "LAST_MODIFIED=\"1\" >Suggested Sites</A>\r\n</DL><p>\r\n"
         "<DT><A HREF=\"http://ie.example/\" ADD_DATE=\"1\" >Loose</A>\r\n</DL><p>\r\n",
         {bookmark("Favorites Bar", "Suggested Sites", "http://go.example/?LinkId=1"),
          bookmark("", "Loose", "http://ie.example/")}},
        {"Safari",
         "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n\t<HTML>\n\t<META HTTP-EQUIV=\"Content-Type\" "
         "CONTENT=\"text/html; charset=UTF-8\">\n\t<Title>Bookmarks</Title>\n\t<H1>Bookmarks</H1>\n"
         "\t<DT><H3 FOLDED>Favorites</H3>\n\t<DL><p>\n\t\t<DT><A HREF=\"https://safari.example/\">"
         "Safari</A>\n\t</DL><p>\n\t<DT><H3 id=\"com.apple.ReadingList\">Reading List</H3>\n"
         "\t<DL><p>\n\t\t<DT><A HREF=\"https://read.example/\">Read</A>\n\t</DL><p>\n</HTML>\n",
         {bookmark("Favorites", "Safari", "https://safari.example/"),
          bookmark("Reading List", "Read", "https://read.example/")}},
        {"Google Bookmarks, without a document type",
         "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">"
         "<TITLE>Bookmarks</TITLE><H1>Bookmarks</H1><DL><p><DT><H3 ADD_DATE=\"1\">Label</H3>"
         "<DL><p><DT><A HREF=\"http://g.example/\" ADD_DATE=\"1\">G</A></DL><p>"
         "<DT><H3>Unlabeled</H3><DL><p><DT><A HREF=\"http://u.example/\">U</A></DL><p></DL><p>",
         {bookmark("Label", "G", "http://g.example/"),
          bookmark("Unlabeled", "U", "http://u.example/")}},
        {"Delicious",
         "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<META HTTP-EQUIV=\"Content-Type\" "
         "CONTENT=\"text/html; charset=UTF-8\">\n<TITLE>Bookmarks</TITLE>\n<H1>Bookmarks</H1>\n"
         "<DL><p><DT><A HREF=\"http://d.example/\" ADD_DATE=\"1\" PRIVATE=\"0\" "
         "TAGS=\"news,tech\">D</A>\n<DD>a note\n<DT><A HREF=\"http://e.example/\" ADD_DATE=\"1\" "
         "PRIVATE=\"0\" TAGS=\"\">E &amp; e</A>\n</DL><p>\n",
         {bookmark("", "D", "http://d.example/", {"news", "tech"}),
          bookmark("", "E & e", "http://e.example/")}},
        {"Pinboard, lists left open",
         "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<META HTTP-EQUIV=\"Content-Type\" "
         "CONTENT=\"text/html; charset=UTF-8\">\n<TITLE>Pinboard Bookmarks</TITLE>\n"
         "<H1>Bookmarks</H1>\n<DL><p><dt><a href=\"https://p.example/\" add_date=\"1\" "
         "private=\"1\" toread=\"0\" tags=\"x\">P</a>\n<dd>notes\n"
         "<dt><a href=\"https://q.example/\" tags=\"\">Q</a>\n",
         {bookmark("", "P", "https://p.example/", {"x"}), bookmark("", "Q", "https://q.example/")}},
        {"Shaarli",
         "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<!-- This is an automatically generated file. -->\n"
         "<Title>Bookmarks</Title>\n<H1>Bookmarks</H1>\n<DL><p><DT><A HREF=\"http://s.example/\" "
         "ADD_DATE=\"1\" PRIVATE=\"0\" TAGS=\"a b\">S</A>\n<DD>desc\n</DL><p>\n",
         {bookmark("", "S", "http://s.example/", {"a b"})}},
        {"buku",
         R"(<!DOCTYPE NETSCAPE-Bookmark-file-1>

<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">
<TITLE>Bookmarks</TITLE>
<H1>Bookmarks</H1>

<DL><p>
    <DT><H3 ADD_DATE="1" LAST_MODIFIED="1" PERSONAL_TOOLBAR_FOLDER="true">buku bookmarks</H3>
    <DL><p>
        <DT><A HREF="https://b.example" ADD_DATE="1" LAST_MODIFIED="1" TAGS="t1,t2">B</A>
        <DD>desc
    </DL><p>
</DL><p>
)",
         {bookmark("buku bookmarks", "B", "https://b.example", {"t1", "t2"})}},
        {"hand-written: any spacing, case and order, links left open",
         "<dl>\n<dt><a add_date=1   HREF = 'http://x.example/'  >X\n<dt><A\nhref=http://y.example/"
         ">Y</a><DT><H3>F</h3><Dl><A HREF=\"http://z.example/\">Z<A HREF=\"http://w.example/\">"
         "W</dl>",
         {bookmark("", "X", "http://x.example/"), bookmark("", "Y", "http://y.example/"),
          bookmark("F", "Z", "http://z.example/"), bookmark("F", "W", "http://w.example/")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NetscapeBookmarks::read(c.file), c.expected) << c.program;
}

// Each bookmark keeps only the folder that decides its category, however deep it sits.
TEST(NetscapeBookmarks, DeepNestingKeepsTheTopFolder) {
    constexpr int depth = 20000;
    QByteArray file = "<!DOCTYPE NETSCAPE-Bookmark-file-1><DL><p>";
    for (int level = 0; level < depth; ++level)
        file += "<DT><H3>L" + QByteArray::number(level) + "</H3><DL><p>";
    file += "<DT><A HREF=\"http://deep.example/\">Deep</A>";
    file += QByteArray("</DL><p>").repeated(depth) + "<DT><A HREF=\"http://top.example/\">Top</A>";
    EXPECT_EQ(NetscapeBookmarks::read(file),
              (QList<Bookmark>{bookmark("L0", "Deep", "http://deep.example/", {}, depth - 1),
                               bookmark("", "Top", "http://top.example/")}));
}

TEST(NetscapeBookmarks, WrittenFileReadsBack) {
    const QList<NetscapeBookmarks::Folder> folders = {
        {QStringLiteral("工作 & <家>"), {{QStringLiteral("名\"字"), "http://a.cn/?x=1&y=\"2\""}}},
        {"Empty", {}},
        {"News", {{"N", "http://n.cn/"}, {"M", "http://m.cn/"}}},
    };
    const QList<Bookmark> expected = {
        bookmark(QStringLiteral("工作 & <家>"), QStringLiteral("名\"字"),
                 "http://a.cn/?x=1&y=\"2\""),
        bookmark("News", "N", "http://n.cn/"),
        bookmark("News", "M", "http://m.cn/"),
    };
    EXPECT_EQ(NetscapeBookmarks::read(NetscapeBookmarks::write(folders)), expected);
}

// The layout Chromium's bookmark storage writes: "roots" with the bookmarks bar, other and
// mobile bookmarks, nodes of type "folder" and "url".
TEST(ChromiumBookmarks, RootsInOrderTheirFoldersAsTopFolders) {
    const QByteArray file = R"({
   "checksum": "0",
   "roots": {
      "other": {"children": [{"name": "Loose", "type": "url", "url": "http://other.example/"}],
                "name": "Other bookmarks", "type": "folder"},
      "synced": {"children": [], "name": "Mobile bookmarks", "type": "folder"},
      "bookmark_bar": {"children": [
          {"name": "On the bar", "type": "url", "url": "http://bar.example/"},
          {"name": "工作", "type": "folder", "children": [
              {"name": "Sub", "type": "folder", "children": [
                  {"name": "Deep", "type": "url", "url": "http://deep.example/"}]},
              {"name": "Work page", "type": "url", "url": "http://work.example/"}]}],
          "name": "Bookmarks bar", "type": "folder"}
   },
   "version": 1
})";
    const QList<Bookmark> expected = {
        bookmark("Bookmarks bar", "On the bar", "http://bar.example/"),
        bookmark(QStringLiteral("工作"), "Deep", "http://deep.example/", {}, 1),
        bookmark(QStringLiteral("工作"), "Work page", "http://work.example/"),
        bookmark("Other bookmarks", "Loose", "http://other.example/"),
    };
    EXPECT_EQ(ChromiumBookmarks::read(file), expected);
}

TEST(ChromiumBookmarks, FoldersDeeperThanTwoHundredFoldIntoTheirTopFolder) {
    constexpr int depth = 300;
    QByteArray nested = R"({"name": "Deep", "type": "url", "url": "http://deep.example/"})";
    for (int level = depth - 1; level >= 0; --level) {
        nested = R"({"name": "L)" + QByteArray::number(level) +
                 R"(", "type": "folder", "children": [)" + nested + "]}";
    }
    const QByteArray file =
        R"({"roots": {"bookmark_bar": {"name": "Bar", "type": "folder", "children": [)" + nested +
        "]}}}";
    EXPECT_EQ(ChromiumBookmarks::read(file),
              (QList<Bookmark>{bookmark("L0", "Deep", "http://deep.example/", {}, depth - 1)}));
}

TEST(ChromiumBookmarks, UnreadableFilesAreRefused) {
    for (const QByteArray& bytes :
         {QByteArray("{\"roots\": {\"bookmark_bar\": {"), QByteArray("{\"version\": 1}"),
          QByteArray("[1, 2]"), QByteArray("{\"roots\": 3}")})
        EXPECT_FALSE(ChromiumBookmarks::read(bytes).has_value()) << bytes.constData();
}
