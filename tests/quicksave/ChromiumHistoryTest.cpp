#include "quicksave/ChromiumHistory.h"

#include "quicksave/ChromiumProfiles.h"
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
    ASSERT_EQ(sqlite3_open(QFile::encodeName(folder.file(history)).constData(), &database),
              SQLITE_OK);
    const QByteArray sql =
        QByteArray("CREATE TABLE urls (id INTEGER PRIMARY KEY, url LONGVARCHAR, title LONGVARCHAR,"
                   " visit_count INTEGER DEFAULT 0, last_visit_time INTEGER NOT NULL);"
                   "CREATE INDEX urls_url_index ON urls (url);") +
        rows;
    EXPECT_EQ(sqlite3_exec(database, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

OpenPage page(const QString& title, const QString& address) {
    return {documentKindOf(address), title, address};
}

} // namespace

TEST(ChromiumHistory, PagesWithoutATitleTakeTheNewestOneOfTheirAddress) {
    const TempProgramFolder profile;
    writeHistory(profile, "INSERT INTO urls (url, title, last_visit_time) VALUES"
                          " ('http://a.cn/', '旧标题', 1), ('http://a.cn/', '新标题', 2),"
                          " ('http://titled.cn/', 'From history', 1),"
                          " ('file:///home/u/page.html', 'Local', 1);");
    const QByteArray history = profile.read("History");
    QList<OpenPage> pages = {page("", "http://a.cn/"), page("Own title", "http://titled.cn/"),
                             page("", "http://unknown.cn/"), page("", "file:///home/u/page.html"),
                             page("", "http://a.cn/")};

    ChromiumHistory(profile.path()).fillMissingTitles(pages);

    EXPECT_EQ(pages, (QList<OpenPage>{page(QStringLiteral("新标题"), "http://a.cn/"),
                                      page("Own title", "http://titled.cn/"),
                                      page("", "http://unknown.cn/"),
                                      page("Local", "file:///home/u/page.html"),
                                      page(QStringLiteral("新标题"), "http://a.cn/")}));
    EXPECT_EQ(profile.read("History"), history);
    EXPECT_FALSE(profile.exists("History-journal"));
}

TEST(ChromiumHistory, TitlesTheBrowserHasOnlyInTheLogOfItsOpenHistoryAreFound) {
    const TempProgramFolder profile;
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

    ChromiumHistory(profile.path()).fillMissingTitles(pages);

    EXPECT_EQ(pages, QList<OpenPage>{page(QStringLiteral("日志里的标题"), "http://a.cn/")});
    sqlite3_close(browser);
}

TEST(ChromiumHistory, AMissingOrUnreadableHistoryLeavesThePagesAsTheyAre) {
    const QList<OpenPage> untitled = {page("", "http://a.cn/")};
    for (const QByteArray& content :
         {QByteArray(), QByteArray("SQLite format 3\0", 16) + QByteArray(200, 'x'),
          QByteArray("not a database")}) {
        const TempProgramFolder profile;
        if (!content.isEmpty())
            profile.write("History", content);
        QList<OpenPage> pages = untitled;
        ChromiumHistory(profile.path()).fillMissingTitles(pages);
        EXPECT_EQ(pages, untitled);
    }
}

TEST(ChromiumHistory, ARunningBrowsersUntitledTabsTakeTheirProfilesHistoryTitles) {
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
    ASSERT_TRUE(QFile::link(QSysInfo::machineHostName() + u'-' +
                                QString::number(QCoreApplication::applicationPid()),
                            home.file(".config/chromium/SingletonLock")));

    EXPECT_EQ(ChromiumProfiles(home.path(), {}).openPages(),
              (QList<OpenPage>{page("History title", "http://a.cn/"),
                               page("Session title", "http://b.cn/")}));
}
