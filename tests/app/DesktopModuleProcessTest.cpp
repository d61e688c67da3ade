// The desktop module (GIO and SQLite) beside the executable: the program loads it from there
// when it first needs it, and without it names the file it could not load instead of crashing.
#include "platform/DesktopModule.h"
#include "support/PortableCopy.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// A Firefox bookmark database with one bookmark in the menu.
void writePlaces(const QString& path) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, R"(
CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url LONGVARCHAR, title LONGVARCHAR);
CREATE TABLE moz_bookmarks (id INTEGER PRIMARY KEY, type INTEGER, fk INTEGER DEFAULT NULL,
    parent INTEGER, position INTEGER, title LONGVARCHAR, guid TEXT UNIQUE);
INSERT INTO moz_places VALUES (1, 'http://menu.example/', 'x');
INSERT INTO moz_bookmarks VALUES (1, 2, NULL, 0, 0, '', 'root________'),
    (2, 2, NULL, 1, 0, 'menu', 'menu________'), (10, 1, 1, 2, 0, 'Menu', 'a');
)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
}

class DesktopModuleProcessTest : public ::testing::Test {
protected:
    void SetUp() override { writePlaces(folder.file(QStringLiteral("places.sqlite"))); }

    PortableCopy::Finished importPlaces() const {
        return copy.run({QStringLiteral("--import"), folder.file(QStringLiteral("places.sqlite")),
                         QStringLiteral("--into"), QStringLiteral("a.wf3")});
    }

    TempProgramFolder folder;
    PortableCopy copy{folder};
};

} // namespace

TEST_F(DesktopModuleProcessTest, ABrowserDatabaseIsReadThroughTheModuleBesideTheExecutable) {
    const PortableCopy::Finished import = importPlaces();
    EXPECT_EQ(import.exitCode, 0) << import.output.toStdString();
    EXPECT_TRUE(folder.read(QStringLiteral("DataFile/a.wf3")).contains("http://menu.example/"));
}

TEST_F(DesktopModuleProcessTest, WithoutTheModuleTheReadFailsNamingItsFile) {
    ASSERT_TRUE(QFile::remove(folder.file(QLatin1String(DesktopModule::fileName))));
    const PortableCopy::Finished import = importPlaces();
    EXPECT_EQ(import.exitCode, 1) << import.output.toStdString();
    // Not beside it, the executable looks where it would be installed.
    const QString tried = QFileInfo(folder.path()).canonicalFilePath() +
                          QStringLiteral("/" LINKVANE_MODULE_FROM_BIN "/") +
                          QLatin1String(DesktopModule::fileName);
    EXPECT_EQ(import.output.count(QLatin1String("linkvane: Cannot load library ") + tried), 1)
        << import.output.toStdString();
    EXPECT_FALSE(folder.exists(QStringLiteral("DataFile/a.wf3")));
}
