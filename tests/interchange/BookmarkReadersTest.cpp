#include "interchange/ChromiumBookmarks.h"
#include "interchange/FirefoxPlaces.h"
#include "interchange/NetscapeBookmarks.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>
#include <ostream>
#include <sqlite3.h>

void PrintTo(const Bookmark& bookmark, std::ostream* out) {
    *out << '{' << bookmark.folders.join(u'/').toStdString() << " | "
         << bookmark.title.toStdString() << " | " << bookmark.address.toStdString() << " | "
         << bookmark.tags.join(u',').toStdString() << '}';
}

namespace {

Bookmark bookmark(const QStringList& folders, const QString& title, const QString& address,
                  const QStringList& tags = {}) {
    return {folders, title, address, tags};
}

// Runs SQL on the database at path, in write-ahead-log mode when asked, and leaves it
// without checkpointing the log (as a browser that is still running does).
void runSql(const QString& path, const char* sql, bool keepLog = false) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &database), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    if (keepLog)
        sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(database);
}

// Firefox's bookmark tables with their fixed roots: root, menu, toolbar, tags, unfiled,
// mobile (type 1 bookmark, 2 folder, 3 separator).
const char* const placesSchema = R"(
CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url LONGVARCHAR, title LONGVARCHAR);
CREATE TABLE moz_bookmarks (id INTEGER PRIMARY KEY, type INTEGER, fk INTEGER DEFAULT NULL,
    parent INTEGER, position INTEGER, title LONGVARCHAR, guid TEXT UNIQUE);
INSERT INTO moz_bookmarks VALUES
    (1, 2, NULL, 0, 0, '', 'root________'),
    (2, 2, NULL, 1, 0, 'menu', 'menu________'),
    (3, 2, NULL, 1, 1, 'toolbar', 'toolbar_____'),
    (4, 2, NULL, 1, 2, 'tags', 'tags________'),
    (5, 2, NULL, 1, 3, 'unfiled', 'unfiled_____'),
    (6, 2, NULL, 1, 4, 'mobile', 'mobile______');
)";

} // namespace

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
        bookmark({}, "Menu <one>", "https://menu.example/?a=1&b=2"),
        bookmark({"Menu folder"}, QStringLiteral("In 中文"), "http://in-menu-folder.example/"),
        bookmark({"Bookmarks Toolbar"}, "Bar", "http://bar.example/"),
        bookmark({"Work", "Deep"}, "Deep one", "http://deep.example/", {"x", "y", "z"}),
        bookmark({"Other Bookmarks"}, "Recent", "place:sort=8"),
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
        {"empty", "", false},
        {"JSON", "{\"roots\": {}}", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NetscapeBookmarks::read(c.bytes).has_value(), c.read) << c.what;
}

TEST(NetscapeBookmarks, WrittenFileReadsBack) {
    const QList<NetscapeBookmarks::Folder> folders = {
        {QStringLiteral("工作 & <家>"), {{QStringLiteral("名\"字"), "http://a.cn/?x=1&y=\"2\""}}},
        {"Empty", {}},
        {"News", {{"N", "http://n.cn/"}, {"M", "http://m.cn/"}}},
    };
    const QList<Bookmark> expected = {
        bookmark({QStringLiteral("工作 & <家>")}, QStringLiteral("名\"字"),
                 "http://a.cn/?x=1&y=\"2\""),
        bookmark({"News"}, "N", "http://n.cn/"),
        bookmark({"News"}, "M", "http://m.cn/"),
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
        bookmark({"Bookmarks bar"}, "On the bar", "http://bar.example/"),
        bookmark({QStringLiteral("工作"), "Sub"}, "Deep", "http://deep.example/"),
        bookmark({QStringLiteral("工作")}, "Work page", "http://work.example/"),
        bookmark({"Other bookmarks"}, "Loose", "http://other.example/"),
    };
    EXPECT_EQ(ChromiumBookmarks::read(file), expected);
}

TEST(ChromiumBookmarks, UnreadableFilesAreRefused) {
    for (const QByteArray& bytes :
         {QByteArray("{\"roots\": {\"bookmark_bar\": {"), QByteArray("{\"version\": 1}"),
          QByteArray("[1, 2]"), QByteArray("{\"roots\": 3}")})
        EXPECT_FALSE(ChromiumBookmarks::read(bytes).has_value()) << bytes.constData();
}

TEST(FirefoxPlaces, AFileThatIsNoDatabaseIsRefused) {
    const TempProgramFolder folder;
    folder.write("places.sqlite", QByteArray("SQLite format 3\0", 16) + QByteArray(100, '\1'));
    EXPECT_FALSE(FirefoxPlaces::read(folder.file("places.sqlite")).has_value());
    EXPECT_FALSE(FirefoxPlaces::read(folder.file("missing.sqlite")).has_value());
}

TEST(FirefoxPlaces, RootsInOrderFoldersInPositionOrderTagsLeftOut) {
    const TempProgramFolder folder;
    const QString path = folder.file("places.sqlite");
    runSql(path, placesSchema);
    runSql(path, R"(
INSERT INTO moz_places VALUES (1, 'http://menu.example/', 'x'), (2, 'http://work.example/', 'x'),
    (3, 'http://deep.example/', 'x'), (4, 'place:sort=8', 'x'), (5, 'http://bar.example/', 'x');
INSERT INTO moz_bookmarks VALUES
    (10, 1, 2, 3, 1, 'Work page', 'a'),
    (11, 2, NULL, 3, 0, '工作', 'b'),
    (12, 1, 3, 11, 1, 'Deep', 'c'),
    (13, 3, NULL, 11, 0, NULL, 'd'),
    (14, 1, 1, 2, 0, 'Menu', 'e'),
    (15, 2, NULL, 4, 0, 'a-tag', 'f'),
    (16, 1, 2, 15, 0, NULL, 'g'),
    (17, 1, 4, 5, 0, 'Recent', 'h'),
    (18, 1, 5, 3, 2, NULL, 'i');
)");
    const QList<Bookmark> expected = {
        bookmark({QStringLiteral("书签菜单")}, "Menu", "http://menu.example/"),
        bookmark({QStringLiteral("工作")}, "Deep", "http://deep.example/"),
        bookmark({QStringLiteral("书签工具栏")}, "Work page", "http://work.example/"),
        bookmark({QStringLiteral("书签工具栏")}, "", "http://bar.example/"),
        bookmark({QStringLiteral("其他书签")}, "Recent", "place:sort=8"),
    };
    EXPECT_EQ(FirefoxPlaces::read(path), expected);
}

TEST(FirefoxPlaces, BookmarksStillInTheLogAreReadAndTheFileIsLeftAsItWas) {
    const TempProgramFolder folder;
    const QString path = folder.file("places.sqlite");
    runSql(path, placesSchema);
    runSql(path,
           "PRAGMA journal_mode=WAL;"
           "INSERT INTO moz_places VALUES (1, 'http://logged.example/', 'x');"
           "INSERT INTO moz_bookmarks VALUES (10, 1, 1, 5, 0, 'Logged', 'a');",
           true);
    ASSERT_TRUE(folder.exists("places.sqlite-wal"));
    const QByteArray database = folder.read("places.sqlite");
    const QByteArray log = folder.read("places.sqlite-wal");
    const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);

    EXPECT_EQ(FirefoxPlaces::read(path),
              (QList<Bookmark>{
                  bookmark({QStringLiteral("其他书签")}, "Logged", "http://logged.example/")}));
    EXPECT_EQ(folder.read("places.sqlite"), database);
    EXPECT_EQ(folder.read("places.sqlite-wal"), log);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), files);
}
