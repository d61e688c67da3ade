/*
 * Covers the library part of start-up on a temporary program folder: reading Options.ini, listing
 * DataFile, choosing the file to open and converting older files. It also covers writing the
 * backup in Back and removing leftovers of cut-short saves. Each test writes the folder, runs
 * start once, or on a fresh TestProgram to stand for a later launch, and then inspects the
 * library, the options and the files on disk. Error cases check for a single dialog and for what
 * start-up leaves unwritten.
 */
#include "app/Startup.h"

#include "platform/UserInterface.h"
#include "shell/AppContext.h"
#include "support/LibraryFixture.h"
#include "support/TestProgram.h"
#include "support/TestSkin.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Each library holds one category and one entry, with different names, so a test can tell which
// file was opened.
const QByteArray libraryA = crlf({" 1 ", "one", entryBytes("932767A", "a", 1, "http://a.cn/")});
const QByteArray libraryB = crlf({" 1 ", "bee", entryBytes("932767A", "b", 1, "http://b.cn/")});

// The core steps of start-up, as the program runs them.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override { TestSkin(folder, QStringLiteral("海蓝")).write(); }
    void start() { app.program.start(); }
    Library& library() { return context.library(); }

    TempProgramFolder folder;
    TestProgram app{folder.path()};
    ScriptedDialogs& dialogs = app.dialogs;
    AppContext& context = app.program.context();
};

// The program started afresh on the same folder.
Library& restartedLibrary(TestProgram& restarted) {
    restarted.program.start();
    return restarted.program.context().library();
}

TEST_F(StartupTest, ReadsTheSettingsAndOpensTheRememberedFile) {
    // The extra arguments turn ShowAllEntries on and ShowNames off, as the checks below read them
    // back.
    folder.write("Options.ini", optionsIni("b.wf3", "1", "0"));
    folder.write("DataFile/a.wf3", libraryA);
    folder.write("DataFile/b.wf3", libraryB);
    start();
    const Options& options = context.options();
    EXPECT_EQ(options.optionsPath(), folder.path() + "/Options.ini");
    EXPECT_EQ(options.skinPath(), QStringLiteral("海蓝"));
    EXPECT_TRUE(options.isOn(Options::Switch::ShowAllEntries));
    EXPECT_FALSE(options.isOn(Options::Switch::ShowNames));
    EXPECT_EQ(options.edition(), "3.1");
    EXPECT_EQ(library().document().libraryFiles(), QStringList({"a.wf3", "b.wf3"}));
    EXPECT_EQ(library().selection().fileName(), "b.wf3");
    EXPECT_EQ(library().selection().categoryName(), "bee");
    EXPECT_EQ(library().urlList().rows(), QStringList({"http://b.cn/"}));
    // The backup is a byte-for-byte copy of the opened file.
    EXPECT_EQ(folder.read("Back/b.tmp"), libraryB);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(StartupTest, FirstStartCreatesOnlyTheDataFolder) {
    folder.write("Options.ini", optionsIni("a.wf3"));
    start();
    EXPECT_TRUE(QFileInfo(folder.file("DataFile")).isDir());
    EXPECT_FALSE(folder.exists("Back"));
    EXPECT_EQ(library().document().libraryFiles().size(), 0);
    EXPECT_EQ(library().selection().fileName(), "");
    // With DataFile empty, nothing opens and Options.ini stays exactly as written.
    EXPECT_EQ(folder.read("Options.ini"), optionsIni("a.wf3"));
}

TEST_F(StartupTest, NoOpensNothing) {
    folder.write("Options.ini", optionsIni("NO"));
    folder.write("DataFile/a.wf3", libraryA);
    start();
    EXPECT_EQ(library().document().libraryFiles().size(), 1);
    // NO still lists the files but loads no content and writes no backup.
    EXPECT_EQ(library().document().content().categoryCount, 0);
    EXPECT_TRUE(library().document().content().entries.isEmpty());
    EXPECT_FALSE(folder.exists("Back"));
}

TEST_F(StartupTest, MissingRememberedFileFallsBackToTheFirst) {
    folder.write("Options.ini", optionsIni("gone.wf3"));
    folder.write("DataFile/b.wf3", libraryB);
    // b.wf3 is written first yet a.wf3 is chosen, so the fallback follows listed name order rather
    // than creation order; the choice is then written to Options.ini.
    folder.write("DataFile/a.wf3", libraryA);
    start();
    EXPECT_EQ(library().document().fileName(), "a.wf3");
    EXPECT_EQ(library().selection().fileName(), "a.wf3");
    EXPECT_EQ(folder.read("Options.ini"), optionsIni("a.wf3"));
    EXPECT_EQ(folder.read("Back/a.tmp"), libraryA);
    EXPECT_FALSE(folder.exists("Back/b.tmp"));
}

// Options.ini holds GBK text: a name it cannot hold would name another file at the next start.
TEST_F(StartupTest, AFallBackFileWhoseNameGbkCannotHoldIsOpenedButNotRemembered) {
    folder.write("Options.ini", optionsIni("gone.wf3"));
    // This name lies outside GBK: the file opens, but Options.ini keeps the missing name instead
    // of recording it.
    folder.write(QStringLiteral("DataFile/\U0001F600a.wf3"), libraryA);
    start();
    EXPECT_EQ(library().document().fileName(), QStringLiteral("\U0001F600a.wf3"));
    EXPECT_EQ(library().selection().categoryName(), "one");
    EXPECT_EQ(folder.read("Options.ini"), optionsIni("gone.wf3"));
}

TEST_F(StartupTest, AnOlderBackupIsReplacedAndAnUpToDateOneKept) {
    folder.write("Options.ini", optionsIni("a.wf3"));
    folder.write("DataFile/a.wf3", libraryA);
    // A backup whose content differs from the library is replaced at start.
    folder.write("Back/a.tmp", libraryB);
    start();
    EXPECT_EQ(folder.read("Back/a.tmp"), libraryA);

    // Unchanged since: the next start leaves the backup file as it is.
    const QDateTime longAgo = QDateTime::currentDateTime().addDays(-3);
    QFile backup(folder.file("Back/a.tmp"));
    ASSERT_TRUE(backup.open(QIODevice::ReadWrite));
    // The modification time is set three days back, so any rewrite at the next start would show up
    // as a newer time.
    ASSERT_TRUE(backup.setFileTime(longAgo, QFileDevice::FileModificationTime));
    backup.close();
    TestProgram next(folder.path());
    next.program.start();
    EXPECT_EQ(folder.read("Back/a.tmp"), libraryA);
    EXPECT_EQ(QFileInfo(folder.file("Back/a.tmp")).lastModified().toSecsSinceEpoch(),
              longAgo.toSecsSinceEpoch());
}

TEST_F(StartupTest, RememberedOlderFileIsConvertedAndBackedUp) {
    folder.write("Options.ini", optionsIni("old.wfe"));
    QList<QByteArray> lines;
    // Eleven category lines with no count line make the older layout. Conversion adds a " 11 "
    // count line, replaces old.wfe by old.wf3 and remembers the new name.
    for (int k = 1; k <= 11; ++k)
        lines << "c" + QByteArray::number(k);
    lines << entryBytes("932767A", "a", 1, "http://a.cn/");
    folder.write("DataFile/old.wfe", crlf(lines));
    start();
    EXPECT_FALSE(folder.exists("DataFile/old.wfe"));
    EXPECT_EQ(library().document().libraryFiles(), QStringList({"old.wf3"}));
    EXPECT_EQ(folder.read("Options.ini"), optionsIni("old.wf3"));
    EXPECT_EQ(folder.read("Back/old.tmp"), folder.read("DataFile/old.wf3"));
    EXPECT_TRUE(folder.read("Back/old.tmp").startsWith(" 11 \r\nc1\r\n"));

    // The next start opens the converted file.
    TestProgram next(folder.path());
    const Library& reopened = restartedLibrary(next);
    EXPECT_EQ(reopened.document().fileName(), "old.wf3");
    EXPECT_EQ(reopened.document().content().categoryCount, 11);
}

TEST_F(StartupTest, ARememberedNameOutsideDataFileCountsAsMissing) {
    // Copies sit outside DataFile and in a subfolder of it, and none of the remembered names may
    // reach them. Each name, including "./a.wf3" and "..", counts as missing, falls back to a.wf3
    // and is then replaced in Options.ini.
    const QByteArray victim = crlf({" 1 ", "v", entryBytes("932767A", "v", 1, "http://v.cn/")});
    folder.write("outside/victim.wf3", victim);
    folder.write("DataFile/sub/victim.wf3", victim);
    folder.write("DataFile/a.wf3", libraryA);
    for (const QByteArray remembered :
         {"../outside/victim.wf3", "..\\outside\\victim.wf3", "sub/victim.wf3", "./a.wf3", ".."}) {
        folder.write("Options.ini", optionsIni(remembered));
        TestProgram started(folder.path());
        EXPECT_EQ(restartedLibrary(started).document().fileName(), "a.wf3") << remembered.data();
        EXPECT_EQ(folder.read("Options.ini"), optionsIni("a.wf3")) << remembered.data();
    }
    // Neither copy was changed or backed up under either folder.
    EXPECT_EQ(folder.read("outside/victim.wf3"), victim);
    EXPECT_FALSE(folder.exists("outside/victim.tmp"));
    EXPECT_FALSE(folder.exists("Back/victim.tmp"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(StartupTest, AnUpperCaseExtensionIsBackedUpFromTheFileOpened) {
    // The backup name drops the extension whatever its case, so Up.WF3 is backed up as
    // Back/Up.tmp.
    folder.write("Options.ini", optionsIni("Up.WF3"));
    folder.write("DataFile/Up.WF3", libraryA);
    start();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(library().selection().categoryName(), "one");
    EXPECT_EQ(folder.read("Back/Up.tmp"), libraryA);
}

TEST_F(StartupTest, HiddenLibraryFilesAreListed) {
    folder.write("Options.ini", optionsIni(".hidden.wf3"));
    folder.write("DataFile/.hidden.wf3", libraryB);
    folder.write("DataFile/a.wf3", libraryA);
    start();
    // Dot files are listed, and ".hidden.wf3" sorts before "a.wf3".
    EXPECT_EQ(library().document().libraryFiles(), QStringList({".hidden.wf3", "a.wf3"}));
    EXPECT_EQ(library().selection().categoryName(), "bee");
}

TEST_F(StartupTest, LeftoversOfCutShortSavesAreRemoved) {
    folder.write("Options.ini", optionsIni("a.wf3"));
    folder.write("DataFile/a.wf3", libraryA);
    // Each name removed here is a .wf3 name in DataFile (any case), a .tmp name in Back, or
    // Options.ini or me.tmp at the top, followed by ~linkvane- and exactly six letters; me.tmp
    // itself goes too. The kept names each break one of these rules: a digit or wrong letter
    // count, a .wfe or other name, or a wrong folder.
    const char* leftovers[] = {
        "DataFile/a.wf3~linkvane-AbCdEf",
        "DataFile/Up.WF3~linkvane-xyzXYZ",
        "DataFile/.h.wf3~linkvane-QWERTY",
        "Back/a.tmp~linkvane-qwerty",
        "Options.ini~linkvane-AbCdEf",
        "me.tmp~linkvane-AbCdEf",
        "me.tmp",
    };
    // Among them copies a user may keep: "Options.ini.backup" has six letters after its dot.
    const char* userFiles[] = {
        "DataFile/a.wf3.bak",
        "DataFile/a.wf3.AbCdEf",
        "DataFile/a.wf3~linkvane-AbCdE1",
        "DataFile/a.wf3~linkvane-AbCdEfg",
        "DataFile/a.wfe~linkvane-AbCdEf",
        "DataFile/notes~linkvane-AbCdEf",
        "Back/a.wf3~linkvane-AbCdEf",
        "Back/a.tmp.backup",
        "Back/a.tmp~linkvane-AbCdE",
        "other.ini~linkvane-AbCdEf",
        "Options.ini.backup",
        "Skin/a.wf3~linkvane-AbCdEf",
    };
    for (const char* name : leftovers)
        folder.write(name, "x");
    for (const char* name : userFiles)
        folder.write(name, "x");
    start();
    for (const char* name : leftovers)
        EXPECT_FALSE(folder.exists(name)) << name;
    for (const char* name : userFiles)
        EXPECT_TRUE(folder.exists(name)) << name;
    // The clean-up leaves the fresh backup of the opened file in place.
    EXPECT_EQ(folder.read("Back/a.tmp"), libraryA);
}

TEST_F(StartupTest, BackupIsOverwrittenAtEachStart) {
    folder.write("Options.ini", optionsIni("a.wf3"));
    folder.write("DataFile/a.wf3", libraryA);
    // The stale backup differs from the library, so the first start rewrites it; the second start
    // then copies a.wf3's new content.
    folder.write("Back/a.tmp", "older copy");
    start();
    EXPECT_EQ(folder.read("Back/a.tmp"), libraryA);

    folder.write("DataFile/a.wf3", libraryB);
    TestProgram next(folder.path());
    restartedLibrary(next);
    EXPECT_EQ(folder.read("Back/a.tmp"), libraryB);
}

TEST_F(StartupTest, FilesEndingInEitherLibraryExtensionInAnyCaseAreListed) {
    folder.write("Options.ini", optionsIni("NO"));
    // Only file names ending in .wf3 or .wfe in any case are listed. ".wf3" alone counts, while
    // "c.wf3.bak", "e.wf3x" and the folder f.wf3 do not.
    for (const char* name : {"A.WF3", "b.Wfe", "c.wf3.bak", "d.txt", "e.wf3x", ".wf3", "f.wf3/x"})
        folder.write(QStringLiteral("DataFile/") + QLatin1StringView(name), " 0 \r\n");
    start();
    EXPECT_EQ(library().document().libraryFiles(), QStringList({".wf3", "A.WF3", "b.Wfe"}));
}

TEST_F(StartupTest, AtMostTheFirstHundredFilesAreListed) {
    folder.write("Options.ini", optionsIni("NO"));
    // Files are written from f104 down to f000, so the hundred listed are the first in name order,
    // f000 to f099, whatever the creation order; notes.txt is not counted.
    for (int i = 0; i < 105; ++i)
        folder.write(QStringLiteral("DataFile/f%1.wf3").arg(104 - i, 3, 10, QChar(u'0')),
                     " 0 \r\n");
    folder.write("DataFile/notes.txt", "x");
    start();
    ASSERT_EQ(library().document().libraryFiles().size(), 100);
    EXPECT_EQ(library().document().libraryFiles().value(0), "f000.wf3");
    EXPECT_EQ(library().document().libraryFiles().value(99), "f099.wf3");
}

TEST_F(StartupTest, UnreadableRememberedFileIsReportedAndKept) {
    folder.write("Options.ini", optionsIni("a.wf3"));
    // The header promises 25 categories but only one line follows, so reading fails. The file is
    // reported by name, kept on disk and left selected, nothing is loaded and no backup is made.
    folder.write("DataFile/a.wf3", crlf({" 25 ", "x"}));
    start();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.contains("a.wf3"));
    EXPECT_EQ(library().document().content().categoryCount, 0);
    EXPECT_EQ(library().document().fileName(), "");
    EXPECT_EQ(library().selection().fileName(), "a.wf3"); // still there to be deleted
    EXPECT_EQ(folder.read("DataFile/a.wf3"), crlf({" 25 ", "x"}));
    EXPECT_FALSE(folder.exists("Back"));
}

TEST_F(StartupTest, MissingSettingEndsBeforeAnythingIsWritten) {
    // Set1 to Set6 are absent, so start-up ends with one box before DataFile is created.
    folder.write("Options.ini",
                 crlf({"[System]", "SkinPath=a", "FilePath=NO", "[main]", "Edition=3.1"}));
    // The named skin exists, so only the missing settings can end the start.
    TestSkin(folder, "a").write();
    EXPECT_THROW(start(), ProgramEnd);
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_FALSE(folder.exists("DataFile"));
}

TEST_F(StartupTest, ShippedProgramFolderLoads) {
    const QString assets = QStringLiteral(LINKVANE_SOURCE_DIR) + "/assets";
    QFile::copy(assets + "/Options.ini", folder.file("Options.ini"));
    QDir().mkpath(folder.file("DataFile"));
    for (const QString& name : QDir(assets + "/DataFile").entryList(QDir::Files))
        QFile::copy(assets + "/DataFile/" + name, folder.file("DataFile/" + name));
    const QByteArray shipped = folder.read("DataFile/" + QStringLiteral("常用网址.wf3"));
    start();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(context.options().skinPath(), QStringLiteral("海蓝"));
    EXPECT_EQ(library().selection().fileName(), QStringLiteral("常用网址.wf3"));
    EXPECT_GE(library().document().content().categoryCount, 3);
    EXPECT_GE(library().document().content().entries.size(), 12);
    EXPECT_EQ(library().urlList().rows().first(), QStringLiteral("新浪"));
    // Saving the unchanged shipped library must write back the same bytes it was read from.
    library().document().save();
    EXPECT_EQ(folder.read("DataFile/" + QStringLiteral("常用网址.wf3")), shipped);
}

} // namespace
