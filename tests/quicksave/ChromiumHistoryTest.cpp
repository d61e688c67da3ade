#include "quicksave/ChromiumHistory.h"

#include "support/TempProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// A profile whose "History" keeps titles the way Chromium's history tables do.
void writeHistory(const TempProgramFolder& profile, const char* rows) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(profile.file("History")).constData(), &database),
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
