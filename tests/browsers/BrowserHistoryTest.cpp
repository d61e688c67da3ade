/*
 * Tests how BrowserHistory fills in titles and follows later navigations for open pages, using
 * real SQLite history files built for each test. writeHistory and writePlaces create minimal
 * Chromium-style and Firefox-style schemas and run the given statements. firefoxTime and
 * chromiumTime turn an offset from sessionWritten into each schema's timestamp. update() takes the
 * pages, the session time and moduleBeside(), and edits the pages in place. LaterVisits::apply is
 * also tested on its own with hand-built visits.
 */
#include "browsers/BrowserHistory.h"

#include "browsers/BrowserProfiles.h"
#include "browsers/OpenPages.h"
#include "support/ModuleBeside.h"
#include "support/SessionFileWriter.h"
#include "support/TempProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// A profile whose "History" keeps titles the way Chromium's history tables do.
void writeHistory(const TempProgramFolder& folder, const char* rows,
                  const QString& history = QStringLiteral("History")) {
    sqlite3* database = nullptr;
    // ASSERT in a void helper returns only from the helper, so on failure the calling test goes on
    // with no history file.
    ASSERT_EQ(sqlite3_open(QFile::encodeName(folder.file(history)).constData(), &database),
              SQLITE_OK);
    const QByteArray sql =
        QByteArray("CREATE TABLE urls (id INTEGER PRIMARY KEY, url LONGVARCHAR, title LONGVARCHAR,"
                   " visit_count INTEGER DEFAULT 0, last_visit_time INTEGER NOT NULL);"
                   "CREATE INDEX urls_url_index ON urls (url);"
                   "CREATE TABLE visits (id INTEGER PRIMARY KEY, url INTEGER NOT NULL,"
                   " visit_time INTEGER NOT NULL, from_visit INTEGER,"
                   " transition INTEGER DEFAULT 0 NOT NULL);") +
        rows;
    // sqlite3_exec runs the statements in turn; a failure fails the test, and the database is
    // still closed afterwards.
    EXPECT_EQ(sqlite3_exec(database, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

OpenPage page(const QString& title, const QString& address) {
    // documentKindOf derives the kind from the address, so tests give only a title and an address.
    return {documentKindOf(address), title, address};
}

// Firefox's history tables, with the visits given.
void writePlaces(const TempProgramFolder& folder, const QByteArray& rows) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(folder.file("places.sqlite")).constData(), &database),
              SQLITE_OK);
    const QByteArray sql =
        "CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url LONGVARCHAR, title LONGVARCHAR,"
        " last_visit_date INTEGER);"
        "CREATE TABLE moz_historyvisits (id INTEGER PRIMARY KEY, from_visit INTEGER,"
        " place_id INTEGER, visit_date INTEGER, visit_type INTEGER);" +
        rows;
    EXPECT_EQ(sqlite3_exec(database, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

// When the session file was written, and the same time in each history's microseconds.
const QDateTime sessionWritten = QDateTime::fromString("2026-12-13T07:00:00Z", Qt::ISODate);
// Firefox visit dates are microseconds since the Unix epoch: milliseconds times 1000.
QByteArray firefoxTime(int secondsAfterSession) {
    return QByteArray::number(sessionWritten.addSecs(secondsAfterSession).toMSecsSinceEpoch() *
                              1000);
}
// Chromium counts microseconds from the start of 1601, so the Unix milliseconds are shifted by
// 11644473600000 before scaling; chromiumTime(0) is (session ms + 11644473600000) * 1000.
QByteArray chromiumTime(int secondsAfterSession) {
    return QByteArray::number(
        (sessionWritten.addSecs(secondsAfterSession).toMSecsSinceEpoch() + 11644473600000) * 1000);
}

// Each line is "source address": the visit goes to the address, takes the title "title of " plus
// that address, and a source of - becomes an empty QString. For example, "a a2" is a visit to a2
// from a.
QList<LaterVisits::Visit> visitsOf(const QStringList& lines) {
    QList<LaterVisits::Visit> visits;
    for (const QString& line : lines) {
        const QStringList parts = line.split(u' ');
        visits.append({parts[1], QStringLiteral("title of ") + parts[1],
                       parts[0] == u"-" ? QString() : parts[0]});
    }
    return visits;
}

QStringList addressesOf(const QList<OpenPage>& pages) {
    QStringList addresses;
    for (const OpenPage& page : pages)
        addresses.append(page.address);
    return addresses;
}

} // namespace

TEST(BrowserHistory, ChromiumPagesWithoutATitleTakeTheNewestOneOfTheirAddress) {
    const TempProgramFolder profile;
    writeHistory(profile, "INSERT INTO urls (url, title, last_visit_time) VALUES"
                          " ('http://a.cn/', '旧标题', 1), ('http://a.cn/', '新标题', 2),"
                          " ('http://titled.cn/', 'From history', 1),"
                          " ('file:///home/u/page.html', 'Local', 1);");
    const QByteArray history = profile.read("History");
    QList<OpenPage> pages = {page("", "http://a.cn/"), page("Own title", "http://titled.cn/"),
                             page("", "http://unknown.cn/"), page("", "file:///home/u/page.html"),
                             page("", "http://a.cn/")};

    BrowserHistory::ofChromium(profile.path()).update(pages, sessionWritten, moduleBeside());

    EXPECT_EQ(pages, (QList<OpenPage>{page(QStringLiteral("新标题"), "http://a.cn/"),
                                      page("Own title", "http://titled.cn/"),
                                      page("", "http://unknown.cn/"),
                                      page("Local", "file:///home/u/page.html"),
                                      page(QStringLiteral("新标题"), "http://a.cn/")}));
    // The history must be byte-for-byte unchanged and no journal left beside it, so reading did
    // not write to the file.
    EXPECT_EQ(profile.read("History"), history);
    EXPECT_FALSE(profile.exists("History-journal"));
}

TEST(BrowserHistory, ChromiumTitlesTheBrowserHasOnlyInTheLogOfItsOpenHistoryAreFound) {
    const TempProgramFolder profile;
    // WAL mode here, and wal_autocheckpoint=0 on the second connection, keep the inserted row in
    // History-wal while that connection is open, so the title is found only if the log is read.
    writeHistory(profile, "PRAGMA journal_mode=WAL;");
    sqlite3* browser = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(profile.file("History")).constData(), &browser),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(browser,
                           "PRAGMA wal_autocheckpoint=0; INSERT INTO urls (url, title, "
                           "last_visit_time) VALUES ('http://a.cn/', '日志里的标题', 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    QList<OpenPage> pages = {page("", "http://a.cn/")};

    BrowserHistory::ofChromium(profile.path()).update(pages, sessionWritten, moduleBeside());

    EXPECT_EQ(pages, QList<OpenPage>{page(QStringLiteral("日志里的标题"), "http://a.cn/")});
    // Closing only after update() keeps the row out of the main file for the whole read.
    sqlite3_close(browser);
}

TEST(BrowserHistory, ChromiumAMissingOrUnreadableHistoryLeavesThePagesAsTheyAre) {
    const QList<OpenPage> untitled = {page("", "http://a.cn/")};
    // No file, a file with the SQLite header followed by junk, and plain text: each must leave the
    // pages unchanged.
    for (const QByteArray& content :
         {QByteArray(), QByteArray("SQLite format 3\0", 16) + QByteArray(200, 'x'),
          QByteArray("not a database")}) {
        const TempProgramFolder profile;
        if (!content.isEmpty())
            profile.write("History", content);
        QList<OpenPage> pages = untitled;
        BrowserHistory::ofChromium(profile.path()).update(pages, sessionWritten, moduleBeside());
        EXPECT_EQ(pages, untitled);
    }
}

// A whole run: the session file gives the tabs, the SingletonLock link marks the profile as
// running, and history titles only the untitled tab; b.cn keeps its session title over history's
// older one.
TEST(BrowserHistory, ChromiumARunningBrowsersUntitledTabsTakeTheirProfilesHistoryTitles) {
    const TempProgramFolder home;
    home.write(".config/chromium/Default/Current Session",
               SessionFileWriter()
                   .windowType(1)
                   .tab(1, 2, 0, "http://a.cn/", "")
                   .tab(1, 3, 1, "http://b.cn/", "Session title")
                   .bytes());
    writeHistory(home,
                 "INSERT INTO urls (url, title, last_visit_time) VALUES"
                 " ('http://a.cn/', 'History title', 1), ('http://b.cn/', 'Older title', 1);",
                 QStringLiteral(".config/chromium/Default/History"));
    // The link target is this host's name and this process's id, so the lock looks held by a live
    // process.
    ASSERT_TRUE(QFile::link(QSysInfo::machineHostName() + u'-' +
                                QString::number(QCoreApplication::applicationPid()),
                            home.file(".config/chromium/SingletonLock")));

    EXPECT_EQ(ChromiumProfiles(home.path(), {}).openPages(moduleBeside()),
              (QList<OpenPage>{page("History title", "http://a.cn/"),
                               page("Session title", "http://b.cn/")}));
}

// Visit lists applied to tabs a and b. A visit moves a tab whose current address is its source,
// and visits are taken in list order: in the out-of-order case, a3 to a4 finds no tab, then a to
// a3 moves tab a. Visits with no source, or a source no tab shows, change nothing.
TEST(LaterVisits, ATabFollowsTheVisitsMadeFromThePageItShows) {
    const struct {
        const char* name;
        QStringList visits; // "source address", "-" for none
        QStringList expected;
    } cases[] = {
        {"no visits", {}, {"a", "b"}},
        {"a link followed", {"a a2"}, {"a2", "b"}},
        {"a chain of redirects and clicks", {"b b2", "b2 b3", "b3 b4"}, {"a", "b4"}},
        {"typed or from a bookmark", {"- c"}, {"a", "b"}},
        {"from a page no tab shows", {"x c"}, {"a", "b"}},
        {"out of order for the chain", {"a3 a4", "a a3"}, {"a3", "b"}},
        {"both tabs moved", {"b b2", "a a2"}, {"a2", "b2"}},
    };
    for (const auto& c : cases) {
        QList<OpenPage> tabs = {page("A", "a"), page("B", "b")};
        LaterVisits::apply(tabs, visitsOf(c.visits));
        EXPECT_EQ(addressesOf(tabs), c.expected) << c.name;
    }
}

// With two tabs on the same address, one visit moves only the first, and that tab takes the
// visit's title.
TEST(LaterVisits, OneVisitMovesTheFirstOfTwoTabsShowingItsSourceWithItsTitle) {
    QList<OpenPage> tabs = {page("A", "http://a.cn/"), page("A", "http://a.cn/")};
    LaterVisits::apply(tabs, {{"http://b.cn/", QStringLiteral("第二页"), "http://a.cn/"}});
    EXPECT_EQ(tabs, (QList<OpenPage>{page(QStringLiteral("第二页"), "http://b.cn/"),
                                     page("A", "http://a.cn/")}));
}

// Visit rows are (id, from_visit, place_id, visit_date, visit_type). Visit 2 comes from tab 1's
// visit but before the session, and must be left out, or visit 3, from visit 1, could not move t1
// to t2. Visit 5 comes from u1's visit but is a frame, and visit 6 has no source, so u1 stays.
TEST(BrowserHistory, FirefoxTabsShowThePagesVisitedFromThemSinceTheSessionWasWritten) {
    const TempProgramFolder profile;
    writePlaces(profile, "INSERT INTO moz_places VALUES"
                         " (1, 'http://t1.cn/', 'One', 0), (2, 'http://t2.cn/', '第二页', 0),"
                         " (3, 'http://old.cn/', 'Old', 0), (4, 'http://frame.cn/', 'Frame', 0),"
                         " (5, 'http://typed.cn/', 'Typed', 0), (6, 'http://u1.cn/', 'U', 0);"
                         "INSERT INTO moz_historyvisits VALUES"
                         " (1, 0, 1, " +
                             firefoxTime(-20) +
                             ", 2),"
                             " (2, 1, 3, " +
                             firefoxTime(-10) +
                             ", 1)," // before the session
                             " (3, 1, 2, " +
                             firefoxTime(2) +
                             ", 1)," // t1 -> t2 in tab 1
                             " (4, 0, 6, " +
                             firefoxTime(-30) +
                             ", 2),"
                             " (5, 4, 4, " +
                             firefoxTime(3) +
                             ", 8)," // a frame inside u1
                             " (6, 0, 5, " +
                             firefoxTime(4) + ", 2);"); // typed somewhere
    QList<OpenPage> pages = {page("One", "http://t1.cn/"), page("U", "http://u1.cn/")};

    BrowserHistory::ofFirefox(profile.path()).update(pages, sessionWritten, moduleBeside());

    EXPECT_EQ(pages, (QList<OpenPage>{page(QStringLiteral("第二页"), "http://t2.cn/"),
                                      page("U", "http://u1.cn/")}));
}

// A title equal to the address counts as none and takes history's title; an own title is kept, and
// an empty history title leaves the page untitled.
TEST(BrowserHistory, FirefoxPagesTitledByTheirAddressTakeTheHistorysTitle) {
    const TempProgramFolder profile;
    writePlaces(profile, "INSERT INTO moz_places VALUES (1, 'http://a.cn/', '标题', 0),"
                         " (2, 'http://b.cn/', 'History title', 0), (3, 'http://c.cn/', '', 0);");
    QList<OpenPage> pages = {page("http://a.cn/", "http://a.cn/"), page("Own", "http://b.cn/"),
                             page("", "http://c.cn/")};

    BrowserHistory::ofFirefox(profile.path()).update(pages, sessionWritten, moduleBeside());

    EXPECT_EQ(pages, (QList<OpenPage>{page(QStringLiteral("标题"), "http://a.cn/"),
                                      page("Own", "http://b.cn/"), page("", "http://c.cn/")}));
}

// Visit rows are (id, url id, visit_time, from_visit, transition). Visit 1 is before the session
// but still serves as a source; visits 2 and 4 are frames and are passed over; visit 3, a link
// from visit 1, moves t1 to t2 with history's title Two. If visit 4 were followed, the tab would
// end on t3.
TEST(BrowserHistory, ChromiumTabsShowThePagesVisitedFromThemSinceTheSessionWasWritten) {
    const TempProgramFolder profile;
    writeHistory(profile, "INSERT INTO urls (id, url, title, last_visit_time) VALUES"
                          " (1, 'http://t1.cn/', 'One', 1), (2, 'http://t2.cn/', 'Two', 1),"
                          " (3, 'http://frame.cn/', 'Frame', 1), (4, 'http://t3.cn/', '', 1);"
                          "INSERT INTO visits VALUES"
                          " (1, 1, " +
                              chromiumTime(-5) +
                              ", 0, 1),"
                              " (2, 3, " +
                              chromiumTime(1) +
                              ", 1, 4)," // a frame
                              " (3, 2, " +
                              chromiumTime(2) +
                              ", 1, 805306368)," // a link
                              " (4, 4, " +
                              chromiumTime(3) + ", 3, 3);"); // another frame
    QList<OpenPage> pages = {page("", "http://t1.cn/")};

    BrowserHistory::ofChromium(profile.path()).update(pages, sessionWritten, moduleBeside());

    EXPECT_EQ(pages, QList<OpenPage>{page("Two", "http://t2.cn/")});
}
