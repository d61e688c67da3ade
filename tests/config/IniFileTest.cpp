/*
 * Tests IniFile on CRLF option files kept in a temporary program folder. The static scan looks a
 * key up in text that is already decoded, using case-sensitive matches; the table below records
 * its quirks. readValue and readValues report a failed read through the scripted dialogs and throw
 * ProgramEnd, while readValueQuietly returns empty text instead. writeValue edits the file by
 * substring search and leaves the other bytes as they were. The tests also check that writeValue
 * leaves no me.tmp behind and that it writes through symbolic links.
 */
#include "config/IniFile.h"

#include "platform/Codec.h"
#include "platform/Files.h"
#include "platform/UserInterface.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// One scan row: the raw file bytes, which are decoded with Codec before scanning, the section and
// key asked for, and nullopt where scan must find nothing.
struct ReadCase {
    const char* name;
    QByteArray file;
    QString section;
    QString key;
    std::optional<QString> expected;
};

} // namespace

TEST(IniFileScan, ReadsTheWayStoredFilesExpect) {
    // A shared two-section file. No section end is detected, so b2 is found when asking in A. b1
    // is not found in A, because it sits directly after the [B] line, which has no =.
    const QByteArray ab = "[A]\r\nk1=1\r\n[B]\r\nb1=2\r\nb2=3\r\n";
    const ReadCase cases[] = {
        {"plain key", "[S]\r\nk=v\r\n", "S", "k", "v"},
        {"space before = is part of the key", "[S]\r\nk =v\r\n", "S", "k", std::nullopt},
        {"space after = stays in the value", "[S]\r\nk= v\r\n", "S", "k", " v"},
        {"value holding =", "[S]\r\nk=a=b\r\n", "S", "k", "a=b"},
        {"= as last character of the file", "[S]\r\nk=", "S", "k", std::nullopt},
        {"last line without line end", "[S]\r\nk=v", "S", "k", "v"},
        {"blank line hides the next key", "[S]\r\na=1\r\n\r\nk=v\r\n", "S", "k", std::nullopt},
        {"line without = hides the next key", "[S]\r\nnoise\r\nk=v\r\n", "S", "k", std::nullopt},
        {"A then B: B's first key asked in A", ab, "A", "b1", std::nullopt},
        {"A then B: B's second key asked in A", ab, "A", "b2", "3"},
        {"A then B: B's first key", ab, "B", "b1", "2"},
        {"A then B: B's second key", ab, "B", "b2", "3"},
        {"header with trailing spaces", "[S]  \r\nk=v\r\nj=w\r\n", "S", "k", std::nullopt},
        {"header with trailing spaces, later key", "[S]  \r\nk=v\r\nj=w\r\n", "S", "j", "w"},
        {"section letter case", "[s]\r\nk=v\r\n", "S", "k", std::nullopt},
        {"key letter case", "[S]\r\nK=v\r\n", "S", "k", std::nullopt},
        {"missing section", "[T]\r\nk=v\r\n", "S", "k", std::nullopt},
        {"empty file", "", "S", "k", std::nullopt},
        {"header at end of file", "[S]", "S", "k", std::nullopt},
        {"first match after the header wins", "[S]\r\nk=1\r\nk=2\r\n", "S", "k", "1"},
        {"key before the section is not seen", "k=0\r\n[S]\r\nj=1\r\nk=2\r\n", "S", "k", "2"},
        {"GBK value", "[S]\r\nk=\xc4\xe3\r\n", "S", "k", QStringLiteral("你")},
    };
    // Each file is decoded before scan, so the GBK row tests decoding and lookup together; the row
    // name labels any failure.
    for (const ReadCase& c : cases) {
        EXPECT_EQ(IniFile::scan(Codec::decode(c.file), c.section, c.key), c.expected) << c.name;
    }
}

// gtest builds a fresh fixture for each TEST_F. ini is declared after folder and dialogs because
// it is built from both, and members are initialised in declaration order.
class IniFileTest : public ::testing::Test {
protected:
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    IniFile ini{dialogs, folder.path()};
    QString path() const { return folder.file("Options.ini"); }
};

TEST_F(IniFileTest, ReportingReadShowsTheErrorBoxAndEnds) {
    folder.write("Options.ini", "[System]\r\nSet1=1\r\n");
    // A key that is present returns its text and shows no dialog.
    EXPECT_EQ(ini.readValue(path(), "System", "Set1"), "1");
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // A missing key and a missing file fail the same way: each shows one exclamation box with the
    // same text and title, then throws ProgramEnd. That gives two recorded messages.
    EXPECT_THROW(ini.readValue(path(), "System", "Set2"), ProgramEnd);
    EXPECT_THROW(ini.readValue(folder.file("none.ini"), "System", "Set1"), ProgramEnd);
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[0].text, "读取配置文件出错");
    EXPECT_EQ(dialogs.messages[0].title, "出错啦");
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Exclamation);
}

TEST_F(IniFileTest, ReadingSeveralValuesAnswersInOrderOrEndsOnAnyMissingOne) {
    folder.write("Options.ini", "[System]\r\nSet1=1\r\nSet2=two\r\n[main]\r\nEdition=3.1\r\n");
    // The answers come back in the order the pairs were asked, not in file order.
    EXPECT_EQ(ini.readValues(path(), {{"main", "Edition"}, {"System", "Set2"}, {"System", "Set1"}}),
              QStringList({"3.1", "two", "1"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // Set3 is missing. Exactly one message is recorded, even though another pair follows the
    // missing one.
    EXPECT_THROW(
        ini.readValues(path(), {{"System", "Set1"}, {"System", "Set3"}, {"main", "Edition"}}),
        ProgramEnd);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "读取配置文件出错");
}

TEST_F(IniFileTest, QuietReadAnswersEmptyText) {
    folder.write("Options.ini", "[main]\r\nEdition=3.1\r\n");
    // This reader is static and needs no dialogs. A missing key and a missing file both give empty
    // text.
    EXPECT_EQ(IniFile::readValueQuietly(path(), "main", "Edition"), "3.1");
    EXPECT_EQ(IniFile::readValueQuietly(path(), "main", "Other"), "");
    EXPECT_EQ(IniFile::readValueQuietly(folder.file("none.ini"), "main", "Edition"), "");
}

namespace {

// One writer row: the file bytes before the call, the key and value to set, and the exact bytes
// expected afterwards.
struct WriteCase {
    const char* name;
    QByteArray before;
    QString section;
    QString key;
    QString value;
    QByteArray after;
};

} // namespace

TEST_F(IniFileTest, WriterFollowsItsSubstringRules) {
    // These rows pin down the writer's matching. The first line after the header that contains the
    // key text is replaced whole, even when it is a longer key or only a value holding that text.
    // Any bracketed line that contains the section name counts as the header, so [domain] matches
    // main. A missing key is appended at the very end of the file, after any later sections.
    const WriteCase cases[] = {
        {"replaces in place", "[System]\r\nSet1=0\r\nSet2=0\r\n", "System", "Set1", "1",
         "[System]\r\nSet1=1\r\nSet2=0\r\n"},
        {"longer key beginning with the key is taken", "[System]\r\nSet10=5\r\nSet1=0\r\n",
         "System", "Set1", "1", "[System]\r\nSet1=1\r\nSet1=0\r\n"},
        {"value holding the key text is taken", "[System]\r\nA=Set1x\r\nSet1=0\r\n", "System",
         "Set1", "1", "[System]\r\nSet1=1\r\nSet1=0\r\n"},
        {"missing key is appended at the very end",
         "[System]\r\nSet1=0\r\n[main]\r\nEdition=3.1\r\n", "System", "Set6", "1",
         "[System]\r\nSet1=0\r\n[main]\r\nEdition=3.1\r\nSet6=1\r\n"},
        {"any line with [ and the name triggers", "[domain]\r\nx=1\r\n[main]\r\nx=2\r\n", "main",
         "x", "9", "[domain]\r\nx=9\r\n[main]\r\nx=9\r\n"},
        {"missing section leaves the file as it was", "[System]\r\nSet1=0\r\n", "Other", "k", "v",
         "[System]\r\nSet1=0\r\n"},
        {"empty file stays empty", "", "System", "k", "v", ""},
        {"last line gains its line end", "[System]\r\nSet1=0", "System", "Set2", "1",
         "[System]\r\nSet1=0\r\nSet2=1\r\n"},
        {"GBK lines elsewhere are kept byte for byte",
         "[System]\r\nSkinPath=\xc0\xb6\xff\r\nSet1=0\r\n", "System", "Set1", "1",
         "[System]\r\nSkinPath=\xc0\xb6\xff\r\nSet1=1\r\n"},
    };
    // Each row rewrites the file first, so the rows stay independent. The me.tmp check confirms no
    // temporary file survives the write.
    for (const WriteCase& c : cases) {
        folder.write("Options.ini", c.before);
        ini.writeValue(path(), c.section, c.key, c.value);
        EXPECT_EQ(folder.read("Options.ini"), c.after) << c.name;
        EXPECT_FALSE(folder.exists("me.tmp")) << c.name;
    }
}

TEST_F(IniFileTest, WritingAMissingFileFailsAndCreatesNothing) {
    // The failure surfaces as FileError, and the check after it confirms that no file was created.
    EXPECT_THROW(ini.writeValue(path(), "System", "Set1", "1"), FileError);
    EXPECT_FALSE(folder.exists("Options.ini"));
}

TEST_F(IniFileTest, AKeyAppendedAfterLaterSectionsIsStillFound) {
    folder.write("Options.ini", "[System]\r\nSet1=0\r\n[main]\r\nEdition=3.1\r\n");
    // Set5 is appended after [main], yet reading it in System still works because scan does not
    // stop at section ends.
    ini.writeValue(path(), "System", "Set5", "1");
    EXPECT_EQ(ini.readValue(path(), "System", "Set5"), "1");
    EXPECT_EQ(ini.readValue(path(), "main", "Edition"), "3.1");
}

TEST_F(IniFileTest, OptionsBehindTwoLinksIsWrittenAtTheEndOfTheChainEveryTime) {
    folder.write("dotfiles/Options.ini", "[System]\r\nSet1=0\r\n");
    // This builds a two-step chain: Options.ini links to middle.ini, which links to the real file.
    ASSERT_TRUE(QFile::link(folder.file("dotfiles/Options.ini"), folder.file("middle.ini")));
    ASSERT_TRUE(QFile::link(folder.file("middle.ini"), path()));
    // Writing twice checks that the first write keeps the chain intact. The real file changes and
    // both links remain symbolic links.
    for (const char* value : {"1", "0"}) {
        ini.writeValue(path(), "System", "Set1", value);
        EXPECT_EQ(folder.read("dotfiles/Options.ini"),
                  QByteArray("[System]\r\nSet1=") + value + "\r\n");
        EXPECT_TRUE(QFileInfo(folder.file("middle.ini")).isSymLink());
        EXPECT_TRUE(QFileInfo(path()).isSymLink());
    }
}
