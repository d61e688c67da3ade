/*
 * Tests FirefoxPlaces::read, which opens a Firefox places database and returns its bookmarks as
 * folder, title and address. When the file is not a bookmark database, read returns no value
 * together with a reason. runSql builds the fixture databases directly with the sqlite3 C API and
 * can leave a write-ahead log unmerged, and placesSchema supplies the tables and the six fixed
 * roots. The tests cover root and position order, the tags subtree left out, rows still in the log
 * read without changing any file, a symlinked database, loops and repeated rows, title length, and
 * the refusal of views and endless statements.
 */
#include "browsers/FirefoxPlaces.h"

#include "desktop/SqliteDatabase.h"
#include "support/BookmarkOutput.h"
#include "support/ModuleBeside.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Runs SQL on the database at path, in write-ahead-log mode when asked, and leaves it
// without checkpointing the log (as a browser that is still running does).
void runSql(const QString& path, const char* sql, bool keepLog = false) {
    sqlite3* database = nullptr;
    // ASSERT inside this void helper returns only from the helper, not from the test.
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &database), SQLITE_OK);
    char* error = nullptr;
    // The error text is streamed only if the call fails; freeing a null error is harmless in
    // SQLite.
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    // This must be set before close, because closing the last connection would otherwise
    // checkpoint the log into the main file and delete it, removing the state the log tests need.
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

// A real SQLite header followed by junk and a path that does not exist both give the same reason.
TEST(FirefoxPlaces, AFileThatIsNoDatabaseIsRefused) {
    const TempProgramFolder folder;
    folder.write("places.sqlite", QByteArray("SQLite format 3\0", 16) + QByteArray(100, '\1'));
    for (const char* name : {"places.sqlite", "missing.sqlite"}) {
        const auto read = FirefoxPlaces::read(folder.file(name), moduleBeside());
        EXPECT_FALSE(read.has_value()) << name;
        EXPECT_EQ(read.reason(), "is not a Firefox bookmark database") << name;
    }
}

// Roots come in the order menu, toolbar, unfiled, each shown under a fixed name. On the toolbar,
// folder 工作 sits at position 0, so its Deep is listed before Work page and the untitled bar page,
// and separator 13 is dropped. The tags root and its a-tag bookmark are left out. A NULL title
// reads as empty, and a place: address is kept as it is.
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
        bookmark(QStringLiteral("书签菜单"), "Menu", "http://menu.example/"),
        bookmark(QStringLiteral("工作"), "Deep", "http://deep.example/"),
        bookmark(QStringLiteral("书签工具栏"), "Work page", "http://work.example/"),
        bookmark(QStringLiteral("书签工具栏"), "", "http://bar.example/"),
        bookmark(QStringLiteral("其他书签"), "Recent", "place:sort=8"),
    };
    EXPECT_EQ(FirefoxPlaces::read(path, moduleBeside()), expected);
}

// The database bytes, the log bytes and the file list, hidden files included, are captured before
// the read and compared after it, so any checkpoint or extra file left behind would fail the test.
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

    EXPECT_EQ(FirefoxPlaces::read(path, moduleBeside()),
              (QList<Bookmark>{
                  bookmark(QStringLiteral("其他书签"), "Logged", "http://logged.example/")}));
    EXPECT_EQ(folder.read("places.sqlite"), database);
    EXPECT_EQ(folder.read("places.sqlite-wal"), log);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), files);
}

// The database is reached through a symlink in another folder while its log lies beside the target
// in profile/, so the row only in the log is found only if the link is followed.
TEST(FirefoxPlaces, ALinkedDatabaseIsReadWithTheLogBesideItsTarget) {
    const TempProgramFolder folder;
    const QString path = folder.file("profile/places.sqlite");
    QDir().mkpath(folder.file("profile"));
    runSql(path, placesSchema);
    runSql(path,
           "PRAGMA journal_mode=WAL;"
           "INSERT INTO moz_places VALUES (1, 'http://logged.example/', 'x');"
           "INSERT INTO moz_bookmarks VALUES (10, 1, 1, 5, 0, 'Logged', 'a');",
           true);
    ASSERT_TRUE(QFile::link(path, folder.file("places.sqlite")));
    EXPECT_EQ(FirefoxPlaces::read(folder.file("places.sqlite"), moduleBeside()),
              (QList<Bookmark>{
                  bookmark(QStringLiteral("其他书签"), "Logged", "http://logged.example/")}));
}

// Tables without keys can hold a folder twice and a folder inside itself: each folder is
// walked once. Titles are cut as they are read.
TEST(FirefoxPlaces, RepeatedRowsAndLoopsAreWalkedOnce) {
    const TempProgramFolder folder;
    const QString path = folder.file("places.sqlite");
    runSql(path, R"(
CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url LONGVARCHAR, title LONGVARCHAR);
CREATE TABLE moz_bookmarks (id INTEGER, type INTEGER, fk INTEGER, parent INTEGER,
    position INTEGER, title LONGVARCHAR, guid TEXT);
INSERT INTO moz_places VALUES (1, 'http://page.example/', 'x'), (2, 'http://long.example/', 'x');
INSERT INTO moz_bookmarks VALUES
    (1, 2, NULL, 0, 0, '', 'root________'),
    (2, 2, NULL, 1, 0, 'menu', 'menu________'),
    (7, 2, NULL, 2, 0, 'Loop', 'a'),
    (7, 2, NULL, 2, 1, 'Loop', 'b'),
    (7, 2, NULL, 7, 0, 'Loop', 'c'),
    (7, 2, NULL, 7, 1, 'Loop', 'd'),
    (8, 1, 1, 7, 2, 'Page', 'e'),
    (9, 1, 2, 2, 2, replace(hex(zeroblob(1500000)), '0', 'x'), 'f');
)");
    // Folder 7 hangs under menu twice and under itself twice, yet Page appears once with folder
    // Loop. The long title, three million x's, is cut to at most 1024 characters, and its bookmark
    // follows the Loop rows by position.
    const auto read = FirefoxPlaces::read(path, moduleBeside());
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 2);
    EXPECT_EQ(read->at(0), bookmark("Loop", "Page", "http://page.example/"));
    EXPECT_EQ(read->at(1).address, "http://long.example/");
    EXPECT_LE(read->at(1).title.size(), 1024);
}

// A view could stand for an endless query; a statement past its time budget stops.
TEST(FirefoxPlaces, ViewsAreRefusedAndEndlessStatementsStop) {
    const TempProgramFolder folder;
    const QString path = folder.file("places.sqlite");
    runSql(path, R"(
CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url LONGVARCHAR, title LONGVARCHAR);
CREATE VIEW moz_bookmarks AS WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n)
    SELECT x AS id, 1 AS type, 1 AS fk, 2 AS parent, x AS position, 't' AS title,
    'g' || x AS guid FROM n;
)");
    // The moz_bookmarks view is endless, and read refuses it rather than running it.
    EXPECT_FALSE(FirefoxPlaces::read(path, moduleBeside()).has_value());

    // Querying the view directly through SqliteDatabase returns false instead of hanging, which
    // shows the time budget at work.
    const auto database = SqliteDatabase::open(path);
    ASSERT_TRUE(database.has_value());
    EXPECT_FALSE(
        database->query("SELECT count(*) FROM moz_bookmarks", {}, [](const QVariantList&) {}));
}
