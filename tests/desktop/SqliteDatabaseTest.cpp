/*
 * Checks that SqliteSnapshot::of can read a database that another connection holds open without
 * changing any file in its folder. Rows still only in the write-ahead log are seen, and a write in
 * flight under a rollback journal is not. A missing path, a folder or a FIFO give no snapshot.
 * Owner keeps a raw sqlite3 connection open for the whole test, and contents records every file's
 * name and bytes before and after, so any change shows up.
 */
#include "desktop/SqliteDatabase.h"

#include "support/TempProgramFolder.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// An open connection of the database's owner, as a browser keeps one.
class Owner {
public:
    explicit Owner(const QString& path) {
        EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &database_), SQLITE_OK);
    }
    // Declared after the folder in each test, the owner is destroyed first, so its connection
    // closes before the folder object goes.
    ~Owner() { sqlite3_close(database_); }

    void run(const char* sql) const {
        char* error = nullptr;
        // The error text is streamed only on failure; on success it stays null, which sqlite3_free
        // accepts.
        EXPECT_EQ(sqlite3_exec(database_, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
        sqlite3_free(error);
    }

private:
    sqlite3* database_ = nullptr;
};

QStringList texts(const SqliteSnapshot& snapshot) {
    QStringList texts;
    snapshot.database().query("SELECT x FROM t ORDER BY rowid", {},
                              [&](const QVariantList& row) { texts.append(row[0].toString()); });
    return texts;
}

// Every file of the folder with its bytes.
QList<std::pair<QString, QByteArray>> contents(const TempProgramFolder& folder) {
    QList<std::pair<QString, QByteArray>> contents;
    // QDir::Hidden also lists dot files, so every file beside the database is compared, the -wal
    // and -journal files among them.
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
        contents.append({name, folder.read(name)});
    return contents;
}

} // namespace

TEST(SqliteSnapshot, RowsStillInTheOwnersWriteAheadLogAreSeenAndNothingIsTouched) {
    const TempProgramFolder folder;
    const Owner owner(folder.file("History"));
    // wal_autocheckpoint=0 keeps SQLite from copying the log back into History, so the row exists
    // only in History-wal.
    owner.run("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
              "CREATE TABLE t (x TEXT); INSERT INTO t VALUES ('in the log');");
    ASSERT_GT(QFileInfo(folder.file("History-wal")).size(), 0);
    const auto before = contents(folder);

    const std::optional<SqliteSnapshot> snapshot = SqliteSnapshot::of(folder.file("History"));

    ASSERT_TRUE(snapshot);
    EXPECT_EQ(texts(*snapshot), QStringList{"in the log"});
    EXPECT_EQ(contents(folder), before);
}

TEST(SqliteSnapshot, AWriteTheOwnerHasInFlightIsNotSeen) {
    const TempProgramFolder folder;
    const Owner owner(folder.file("History"));
    owner.run("CREATE TABLE t (x TEXT); INSERT INTO t VALUES ('committed');");
    // A small cache makes the open transaction spill changed pages into the file itself,
    // with their committed form kept in the journal.
    owner.run("PRAGMA cache_size=2; BEGIN; UPDATE t SET x = 'in flight';"
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
              " INSERT INTO t SELECT printf('%0500d', i) FROM n;");
    ASSERT_GT(QFileInfo(folder.file("History-journal")).size(), 0);
    const auto before = contents(folder);

    const std::optional<SqliteSnapshot> snapshot = SqliteSnapshot::of(folder.file("History"));

    ASSERT_TRUE(snapshot);
    // Neither the updated value nor the 3000 spilled rows appear, only what was committed before
    // BEGIN.
    EXPECT_EQ(texts(*snapshot), QStringList{"committed"});
    EXPECT_EQ(contents(folder), before);
    // Rolled back so the owner closes with no transaction open.
    owner.run("ROLLBACK;");
}

TEST(SqliteSnapshot, NoSnapshotOfWhatIsNoReadableDatabase) {
    const TempProgramFolder folder;
    folder.write("text", "not a database at all, just some text");
    QDir().mkpath(folder.file("folder"));
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.file("fifo")).constData(), 0600), 0);
    for (const char* name : {"missing", "folder", "fifo"})
        EXPECT_FALSE(SqliteSnapshot::of(folder.file(name))) << name;
    // A file that is no database is copied, but no query on it succeeds.
    const std::optional<SqliteSnapshot> text = SqliteSnapshot::of(folder.file("text"));
    // Either outcome passes: no snapshot at all, or a snapshot on which the query fails.
    EXPECT_TRUE(!text ||
                !text->database().query("SELECT 1 FROM t", {}, [](const QVariantList&) {}));
}
