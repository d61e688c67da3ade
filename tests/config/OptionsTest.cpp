/*
 * Tests Options over an IniFile in a temporary folder, along with WebHosts and Autostart. Options
 * reads in stages after setOptionsPath: skin path, file path, switches and edition. It keeps the
 * values it reads, and its setters write straight back through the IniFile. A switch is on only
 * when its text parses to the integer 1. WebHosts loads host names from Web.ini, falls back to a
 * default for each key, and builds page addresses from them.
 */
#include "config/Options.h"

#include "config/IniFile.h"
#include "platform/UserInterface.h"
#include "support/LibraryFixture.h"
#include "support/MemoryAutostartEntry.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

using Switch = Options::Switch;

class OptionsTest : public ::testing::Test {
protected:
    // This sets the options path, which must happen before any read step.
    void write(const QByteArray& bytes) {
        folder.write("Options.ini", bytes);
        options.setOptionsPath(folder.file("Options.ini"));
    }
    // Runs every read step. Tests call it after the setters to read back what was stored.
    void readAll() {
        options.readSkinPath();
        options.readSkinPath();
        options.readFilePath();
        options.readSwitches();
        options.readEdition();
    }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    IniFile ini{dialogs, folder.path()};
    // options keeps the IniFile declared just above, so it has to be declared after ini.
    Options options{ini};
};

TEST_F(OptionsTest, ReadsEveryKey) {
    write(
        crlf({"[main]", "Edition=3.1", "[System]", "Set6=1", "SkinPath=" + gbk::SkinName,
              "FilePath=" + gbk::News + ".wf3", "Set1=1", "Set2=0", "Set3=1", "Set4=0", "Set5=1"}));
    readAll();
    EXPECT_EQ(options.skinPath(), QStringLiteral("海蓝"));
    EXPECT_EQ(options.filePath(), QStringLiteral("新闻.wf3"));
    EXPECT_EQ(options.edition(), "3.1");
    // Switch(i) corresponds to key Set(i+1), as the failure label shows, so this array lists Set1
    // to Set6.
    const bool expected[] = {true, false, true, false, true, true};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(options.isOn(Switch(i)), expected[i]) << "Set" << i + 1;
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(OptionsTest, OnlyTheValueOneIsOn) {
    struct Case {
        QByteArray text;
        qint16 value;
        bool on;
    };
    // value is the stored number. Non-integers, empty text and 70000 (above qint16's 32767) read
    // as 0, and a leading space is accepted. Only 1 turns the switch on, so 2 and -1 are off.
    const Case cases[] = {
        {"1", 1, true},    {"0", 0, false},     {"2", 2, false},
        {"-1", -1, false}, {"abc", 0, false},   {"", 0, false},
        {"1.5", 0, false}, {"70000", 0, false}, {" 1", 1, true},
    };
    for (const Case& c : cases) {
        write(optionsIni("NO", c.text, c.text));
        options.readSwitches();
        EXPECT_EQ(options.value(Switch::ShowAllEntries), c.value) << c.text.constData();
        EXPECT_EQ(options.isOn(Switch::ShowAllEntries), c.on) << c.text.constData();
    }
}

TEST_F(OptionsTest, MissingKeyEndsTheProgramAtItsRead) {
    // Set3 is absent. The two path reads succeed, then reading the switches shows one error box
    // and throws ProgramEnd.
    write(crlf({"[System]", "SkinPath=a", "FilePath=NO", "Set1=0", "Set2=0", "Set4=0", "Set5=0",
                "Set6=0", "[main]", "Edition=3.1"}));
    options.readSkinPath();
    options.readFilePath();
    EXPECT_THROW(options.readSwitches(), ProgramEnd);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "读取配置文件出错");
}

TEST_F(OptionsTest, TogglingTwiceLeavesTheFileAsItWas) {
    const QByteArray original = optionsIni("NO", "0", "2");
    write(original);
    options.readSwitches();
    // Each switch flips twice. A value that was not 1 comes back as 0, so the file matches its
    // original bytes only where it held 0 or 1.
    for (int i = 0; i < 6; ++i) {
        const Switch which = Switch(i);
        const bool before = options.isOn(which);
        options.toggle(which);
        EXPECT_NE(options.isOn(which), before);
        options.toggle(which);
        EXPECT_EQ(options.isOn(which), before);
    }
    // Set2 was "2" (off): toggling wrote "1" then "0".
    EXPECT_EQ(folder.read("Options.ini"), optionsIni("NO", "0", "0"));
    // ShowAllEntries does not hold the 2, so two toggles restore the original bytes exactly and
    // leave no temporary file.
    write(original);
    options.readSwitches();
    options.toggle(Switch::ShowAllEntries);
    options.toggle(Switch::ShowAllEntries);
    EXPECT_EQ(folder.read("Options.ini"), original);
    EXPECT_FALSE(folder.exists("me.tmp"));
}

TEST_F(OptionsTest, MissingKeyIsAppendedAndStillFound) {
    write(crlf({"[System]", "SkinPath=a", "FilePath=NO", "Set1=0", "Set2=0", "Set3=0", "Set4=0",
                "Set6=0", "[main]", "Edition=3.1"}));
    // Set5 is absent, so setSwitch appends it after [main]; it is still read back as a System key.
    options.setSwitch(Switch::SmallWindowAfterVisit, true);
    EXPECT_TRUE(folder.read("Options.ini").endsWith("Edition=3.1\r\nSet5=1\r\n"));
    options.readSwitches();
    options.readEdition();
    EXPECT_TRUE(options.isOn(Switch::SmallWindowAfterVisit));
    EXPECT_EQ(options.edition(), "3.1");
}

TEST_F(OptionsTest, SettersWriteThrough) {
    write(optionsIni("a.wf3"));
    // The setters update the held value and the file at once. The final check shows FilePath is
    // stored as GBK bytes.
    options.setFilePath(QStringLiteral("新闻.wf3"));
    options.setSkinPath(QStringLiteral("绿"));
    EXPECT_EQ(options.filePath(), QStringLiteral("新闻.wf3"));
    readAll();
    EXPECT_EQ(options.filePath(), QStringLiteral("新闻.wf3"));
    EXPECT_EQ(options.skinPath(), QStringLiteral("绿"));
    EXPECT_TRUE(folder.read("Options.ini").contains("FilePath=" + gbk::News + ".wf3\r\n"));
}

} // namespace

namespace {

// Without Web.ini every host keeps its built-in default. With the file, a key that has a value
// overrides its default. An empty value such as SecondHost= keeps the default, and an absent key
// equals that of a default-constructed WebHosts.
TEST(WebHostsTest, MissingFileOrKeysKeepTheDefaults) {
    TempProgramFolder folder;
    const WebHosts defaults = WebHosts::load(folder.path());
    EXPECT_EQ(defaults.mainHost, QStringLiteral("127.0.0.1:47315"));
    EXPECT_EQ(defaults.forumHost, QStringLiteral("127.0.0.1:47315"));
    EXPECT_EQ(defaults.secondHost, QStringLiteral("127.0.0.1:47315"));
    EXPECT_TRUE(defaults.netEaseHost.endsWith(QStringLiteral(":81")));

    folder.write(QStringLiteral("Web.ini"), "[Web]\r\nMainHost=news.test:8080\r\n"
                                            "SecondHost=\r\nGoogleHost=g.test\r\n");
    const WebHosts hosts = WebHosts::load(folder.path());
    EXPECT_EQ(hosts.mainHost, QStringLiteral("news.test:8080"));
    EXPECT_EQ(hosts.secondHost, QStringLiteral("127.0.0.1:47315"));
    EXPECT_EQ(hosts.googleHost, QStringLiteral("g.test"));
    EXPECT_EQ(hosts.baiduHost, WebHosts().baiduHost);
}

TEST(WebHostsTest, BuildsTheMakersAddresses) {
    WebHosts hosts;
    hosts.mainHost = QStringLiteral("m.test:81");
    hosts.forumHost = QStringLiteral("f.test");
    hosts.secondHost = QStringLiteral("s.test:8");
    EXPECT_EQ(hosts.messagePageUrl(), QStringLiteral("http://m.test:81/msg.htm"));
    EXPECT_EQ(hosts.newsPageUrl(1, QStringLiteral("2")),
              QStringLiteral("http://m.test:81/new/entnews/2.htm"));
    EXPECT_EQ(hosts.newsPageUrl(0, QStringLiteral("1")),
              QStringLiteral("http://m.test:81/new/realnews/1.htm"));
    EXPECT_EQ(hosts.newsPageUrl(2, QStringLiteral("1")),
              QStringLiteral("http://m.test:81/new/realnews/1.htm"));
    EXPECT_EQ(hosts.homePageUrl(), QStringLiteral("http://m.test:81/"));
    EXPECT_EQ(hosts.forumPageUrl(), QStringLiteral("http://f.test/Ibbs/index.asp?ibbs=corvex"));
    EXPECT_EQ(hosts.secondSiteUrl(), QStringLiteral("http://s.test:8/"));
}

TEST(WebHostsTest, TheShippedFileNamesEveryHost) {
    TempProgramFolder folder;
    // Checks the shipped asset. The counts of CRLF and of \n agree, so every line ends in CRLF,
    // and each listed key starts a line.
    QFile shipped(QStringLiteral(LINKVANE_SOURCE_DIR "/assets/Web.ini"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray bytes = shipped.readAll();
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    folder.write(QStringLiteral("Web.ini"), bytes);
    // Every key present: nothing falls back to a default the file does not state.
    const WebHosts hosts = WebHosts::load(folder.path());
    EXPECT_EQ(hosts.mainHost, QStringLiteral("127.0.0.1:47315"));
    EXPECT_EQ(hosts.forumHost, QStringLiteral("127.0.0.1:47315"));
    EXPECT_EQ(hosts.secondHost, QStringLiteral("127.0.0.1:47315"));
    for (const char* key : {"MainHost", "ForumHost", "SecondHost", "NetEaseHost", "NetEasePageHost",
                            "BaiduHost", "Host3721", "Token3721", "SinaHost", "GoogleHost"})
        EXPECT_TRUE(bytes.contains(QByteArray("\r\n") + key + '=')) << key;
}

} // namespace

namespace {

// toggle is given the state before the click: false switches on and stores the path, true switches
// off and clears it.
TEST(AutostartTest, SwitchingOnWritesAnEntryStartingTheExecutableAndOffRemovesIt) {
    MemoryAutostartEntry entry;
    const Autostart autostart(entry, QStringLiteral("/opt/Link vane/linkvane"));
    EXPECT_FALSE(autostart.isOn());

    EXPECT_TRUE(autostart.toggle(false));
    EXPECT_EQ(entry.program, QStringLiteral("/opt/Link vane/linkvane"));
    EXPECT_TRUE(autostart.isOn());

    EXPECT_FALSE(autostart.toggle(true));
    EXPECT_FALSE(entry.program);
    EXPECT_FALSE(autostart.isOn());
    EXPECT_FALSE(autostart.toggle(true)); // nothing there: still nothing
    EXPECT_FALSE(entry.program);
}

// With refuses set, the entry drops writes, so toggle's result and isOn disagree.
TEST(AutostartTest, TheCheckMarkFollowsTheClickWhenTheDesktopRefuses) {
    MemoryAutostartEntry entry;
    entry.refuses = true;
    const Autostart autostart(entry, QStringLiteral("/opt/lv/linkvane"));
    EXPECT_TRUE(autostart.toggle(false)); // nothing written, the item is checked
    EXPECT_FALSE(entry.program);
    EXPECT_FALSE(autostart.isOn()); // the next start reads it back unchecked
}

} // namespace
