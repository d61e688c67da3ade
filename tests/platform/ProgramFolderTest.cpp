/*
 * Tests ProgramFolder::prepare, which returns the folder the program keeps its files in. It is the
 * executable's folder when Options.ini lies beside the executable or no installed defaults exist.
 * Otherwise it is the user folder, seeded from the installed defaults and not refreshed once it
 * holds Options.ini. SetUp lays out a fake installed tree under a TempProgramFolder, and filesIn
 * snapshots a tree so results can be compared byte for byte. Places::ofExecutableIn is checked on
 * its own against XDG_DATA_HOME.
 */
#include "platform/ProgramFolder.h"

#include "platform/Files.h"
#include "support/EnvironmentValue.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>

namespace {

// An installed tree: <root>/bin beside <root>/share/linkvane, and a user's data folder.
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only share/linkvane holds defaults; the executable in bin must not be seeded. The
        // non-ASCII name under DataFile checks that names are copied unchanged.
        root.write("bin/linkvane", "\x7f"
                                   "ELF");
        root.write("share/linkvane/Options.ini", "[System]\r\nSkinPath=\xba\xa3\xc0\xb6\r\n");
        root.write("share/linkvane/Web.ini", "[Web]\r\n");
        root.write("share/linkvane/About.png", "\x89PNG");
        root.write("share/linkvane/DataFile/\xe5\xb8\xb8.wf3", "#1\r\n");
        root.write("share/linkvane/Skin/a/skin.ini", "[main]\r\nEdition=3.1\r\n");
    }

    // Every file under folder, by relative path, with its bytes.
    static QMap<QString, QByteArray> filesIn(const QString& folder) {
        QMap<QString, QByteArray> files;
        // Hidden makes dotfiles count, and Subdirectories walks the whole tree.
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            file.open(QIODevice::ReadOnly);
            // Keys are relative to the given folder, so two trees with the same files compare
            // equal.
            files.insert(QDir(folder).relativeFilePath(file.fileName()), file.readAll());
        }
        return files;
    }

    TempProgramFolder root;
    // The user folder lies inside root, so nothing outside the temporary tree is touched.
    const ProgramFolder::Places places{root.file("bin"), root.file("share/linkvane"),
                                       root.file("home/.local/share/linkvane")};
    const QString userFolder = places.userFolder;
};

TEST_F(ProgramFolderTest, FirstStartSeedsTheUserFolderWithEveryDefault) {
    EXPECT_EQ(ProgramFolder::prepare(places), userFolder);
    EXPECT_EQ(filesIn(userFolder), filesIn(places.installedDefaults));
    // Five files: the five written under share/linkvane, and not bin/linkvane.
    EXPECT_EQ(filesIn(userFolder).size(), 5);
}

TEST_F(ProgramFolderTest, LaterStartsOverwriteAndRestoreNothing) {
    ProgramFolder::prepare(places);
    root.write("home/.local/share/linkvane/Options.ini", "[System]\r\nSkinPath=b\r\n");
    root.write("home/.local/share/linkvane/DataFile/\xe5\xb8\xb8.wf3", "#1\r\nmine\r\n");
    QFile::remove(userFolder + "/Web.ini");
    // A newer installed file must not reach a folder that was already seeded.
    root.write("share/linkvane/About.png", "a newer picture");
    const QMap<QString, QByteArray> before = filesIn(userFolder);

    EXPECT_EQ(ProgramFolder::prepare(places), userFolder);
    // The edited files, the removed Web.ini and the older About.png all stay as they were, so
    // nothing was copied.
    EXPECT_EQ(filesIn(userFolder), before);
    EXPECT_FALSE(QFile::exists(userFolder + "/Web.ini"));
}

// Options.ini is copied last: a folder without it was cut short (or the user removed the
// settings) and gets what it lacks, keeping the files it has.
TEST_F(ProgramFolderTest, AFolderWithoutSettingsGetsWhatItLacksAndKeepsItsFiles) {
    // The user folder has files but no Options.ini, so prepare treats it as unfinished seeding.
    root.write("home/.local/share/linkvane/DataFile/\xe5\xb8\xb8.wf3", "#1\r\nmine\r\n");
    root.write("home/.local/share/linkvane/Back/\xe5\xb8\xb8.tmp", "backup");

    EXPECT_EQ(ProgramFolder::prepare(places), userFolder);
    EXPECT_EQ(root.read("home/.local/share/linkvane/DataFile/\xe5\xb8\xb8.wf3"), "#1\r\nmine\r\n");
    EXPECT_EQ(root.read("home/.local/share/linkvane/Back/\xe5\xb8\xb8.tmp"), "backup");
    EXPECT_EQ(root.read("home/.local/share/linkvane/Options.ini"),
              root.read("share/linkvane/Options.ini"));
    EXPECT_EQ(root.read("home/.local/share/linkvane/Skin/a/skin.ini"),
              root.read("share/linkvane/Skin/a/skin.ini"));
}

TEST_F(ProgramFolderTest, ACopyWithSettingsBesideItsExecutableIsPortable) {
    root.write("bin/Options.ini", "[System]\r\n");
    // Options.ini beside the executable decides, and the user folder is never created.
    EXPECT_EQ(ProgramFolder::prepare(places), places.executableFolder);
    EXPECT_FALSE(QFileInfo::exists(userFolder));
    // Also once the user folder has been seeded by an installed copy.
    QFile::remove(root.file("bin/Options.ini"));
    ProgramFolder::prepare(places);
    root.write("bin/Options.ini", "[System]\r\n");
    EXPECT_EQ(ProgramFolder::prepare(places), places.executableFolder);
}

TEST_F(ProgramFolderTest, WithoutInstalledDefaultsTheExecutablesFolderIsUsed) {
    // With the defaults gone, nothing can seed the user folder, so prepare falls back even without
    // a portable Options.ini.
    QDir(places.installedDefaults).removeRecursively();
    EXPECT_EQ(ProgramFolder::prepare(places), places.executableFolder);
    EXPECT_FALSE(QFileInfo::exists(userFolder));
}

// Installed files may be read-only; the settings and libraries seeded from them are written
// by the program.
TEST_F(ProgramFolderTest, SeededFilesAreWritableWhateverTheInstalledMode) {
    for (const QString& file : {QStringLiteral("Options.ini"), QStringLiteral("Web.ini")})
        QFile::setPermissions(root.file("share/linkvane/" + file),
                              QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    ProgramFolder::prepare(places);
    for (const QString& file : {QStringLiteral("Options.ini"), QStringLiteral("Web.ini")})
        EXPECT_TRUE(QFile::permissions(userFolder + "/" + file) & QFile::WriteOwner)
            << file.toStdString();
}

TEST_F(ProgramFolderTest, AFolderThatCannotBeMadeIsAFileErrorNamingIt) {
    // A regular file at home/.local/share makes it impossible to create the user folder below it.
    root.write("home/.local/share", "a file where the folder should be");
    try {
        ProgramFolder::prepare(places);
        FAIL() << "no error";
    } catch (const FileError& error) {
        // The error names the folder that could not be made, not the file that blocked it.
        EXPECT_EQ(error.path(), userFolder);
    }
    EXPECT_FALSE(QFileInfo(userFolder).isDir());
}

TEST(ProgramFolderPlacesTest, FollowTheExecutableAndTheUsersDataHome) {
    const QString home = QDir::homePath();
    struct Case {
        QByteArray dataHome;
        QString userFolder;
    };
    // An empty or relative XDG_DATA_HOME falls back to ~/.local/share, as the XDG base directory
    // rules ignore relative values.
    const QList<Case> cases = {
        {"/data/home", QStringLiteral("/data/home/linkvane")},
        {"", home + QStringLiteral("/.local/share/linkvane")},
        {"relative/data", home + QStringLiteral("/.local/share/linkvane")},
    };
    for (const Case& c : cases) {
        const EnvironmentValue dataHome("XDG_DATA_HOME", c.dataHome);
        const ProgramFolder::Places places =
            ProgramFolder::Places::ofExecutableIn(QStringLiteral("/opt/lv/bin"));
        EXPECT_EQ(places.executableFolder, QStringLiteral("/opt/lv/bin"));
        // The installed defaults are found from the executable's folder: /opt/lv/bin gives
        // /opt/lv/share/linkvane, the share/linkvane beside bin.
        EXPECT_EQ(places.installedDefaults, QStringLiteral("/opt/lv/share/linkvane"));
        EXPECT_EQ(places.userFolder, c.userFolder) << c.dataHome.toStdString();
    }
}

} // namespace
