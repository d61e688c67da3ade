/*
 * Runs the whole Program start-up on a temporary program folder holding two skins, an Options.ini
 * and one library file. Canned HTTP, scripted dialogs, a memory autostart entry and a window
 * system that records keep-on-top requests stand in for the outside world. Each test then reads
 * the outcome: menu check marks, the applied skin, the opened library and its backup, the news
 * pane and timer, the edition notice and the small window. Missing settings or an unreadable skin
 * end start-up by throwing ProgramEnd after a single error box.
 */
#include "app/Startup.h"
#include "config/Options.h"
#include "mainwindow/MainWindow.h"
#include "menus/MenuTree.h"
#include "news/MessagePage.h"
#include "news/NewsRefresher.h"
#include "news/NewsView.h"
#include "platform/UserInterface.h"
#include "shell/AppContext.h"
#include "skin/MainNames.h"
#include "skin/SkinControls.h"
#include "small/SmallWindow.h"
#include "small/SmallWindowHost.h"
#include "support/CannedHttpClient.h"
#include "support/ControlNameOutput.h"
#include "support/LibraryFixture.h"
#include "support/RecordingWindowSystem.h"
#include "support/TestProgram.h"
#include "support/TestSkin.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

namespace N = MainNames;

// The edition goes in the second link, so it is the page's last link and, with links kept last
// first, the one the edition check reads.
QByteArray messagePage(const QByteArray& edition) {
    return "<html><body><a href=\"/index.htm\">home</a> <a href=\"" + edition +
           "\">download</a></body></html>";
}

class StartupSequenceTest : public ::testing::Test {
protected:
    // Two skins give the skin menu two items. Options.ini names a.wf3, which holds one category
    // with one entry.
    void SetUp() override {
        TestSkin(folder, QStringLiteral("海蓝")).write();
        TestSkin(folder, "Zeta").write();
        folder.write("Options.ini", optionsIni("a.wf3"));
        folder.write("DataFile/a.wf3",
                     crlf({" 1 ", "one", entryBytes("932767A", "a", 1, "http://a.cn/")}));
    }

    // Tests that skip this leave the canned client without a body for the message page, so the
    // fetch fails as it would without a network.
    void serveMessagePage(const QByteArray& edition) {
        http.bodies.insert(hosts.messagePageUrl(), messagePage(edition));
    }
    void run() { program.start(); }
    bool checked(const char* item) const { return menus.item(item)->isChecked(); }
    QStringList checkedSkins() const {
        QStringList names;
        for (const QAction* item : menus.skinItems())
            if (item->isChecked())
                names.append(item->text());
        return names;
    }
    QWidget* control(ControlName name) const { return window.findChild<QWidget*>(name); }
    QTimer* timer() { return program.news().timer(); }
    SmallWindow* strip() { return program.smallWindow().window(); }
    // Set3 and Set4 are the switches these tests vary. As the tests using this helper show, Set3=1
    // keeps the main window on top and Set4=1 starts in the small window.
    void writeOptions(const QByteArray& set3, const QByteArray& set4) {
        folder.write("Options.ini", crlf({"[System]", "SkinPath=Zeta", "FilePath=a.wf3", "Set1=0",
                                          "Set2=1", "Set3=" + set3, "Set4=" + set4, "Set5=0",
                                          "Set6=0", "[main]", "Edition=3.1"}));
    }

    // The references below are bound from app and program, so folder and app must be declared, and
    // therefore built, before them.
    TempProgramFolder folder;
    TestProgram app{folder.path()};
    Program& program = app.program;
    ScriptedDialogs& dialogs = app.dialogs;
    CannedHttpClient& http = app.http;
    MemoryAutostartEntry& autostart = app.autostart;
    RecordingWindowSystem& windows = app.windows;
    AppContext& context = program.context();
    const WebHosts& hosts = program.hosts();
    MenuTree& menus = program.menus();
    MainWindow& window = program.mainWindow();
};

} // namespace

TEST_F(StartupSequenceTest, DressesTheWindowOpensTheLibraryAndShowsTheNews) {
    serveMessagePage("3.1");
    run();
    // Links hold the page's last link first, so value(0) is the edition that was served.
    ASSERT_TRUE(program.messagePage());
    EXPECT_TRUE(program.messagePage()->isFetched());
    EXPECT_EQ(program.messagePage()->links().value(0), "3.1");
    EXPECT_TRUE(dialogs.messages.isEmpty());

    EXPECT_EQ(menus.skinItems().size(), 2);
    EXPECT_EQ(checkedSkins(), QStringList{"海蓝"});
    EXPECT_FALSE(checked("Mnu2Auto"));
    EXPECT_FALSE(checked("Mnu2List1"));
    EXPECT_TRUE(checked("Mnu2List2"));
    EXPECT_TRUE(checked("Mnu3Real"));
    EXPECT_FALSE(checked("Mnu3Ent"));

    EXPECT_EQ(context.skin().name, QStringLiteral("海蓝"));
    EXPECT_FALSE(window.findChild<SkinImage*>(N::imgTitleLeft)->picture().isNull());
    EXPECT_EQ(context.library().selection().fileName(), "a.wf3");
    EXPECT_EQ(context.library().selection().categoryName(), "one");
    EXPECT_TRUE(folder.exists("Back/a.tmp"));
    EXPECT_TRUE(windows.tops.isEmpty());

    EXPECT_EQ(window.controls().news->address(), QUrl(hosts.newsPageUrl(0, "7")));
    EXPECT_FALSE(control(N::picMsg)->isHidden());
    EXPECT_TRUE(control(N::labMsg)->isHidden());
    // A fetched message page shows the news picture, hides the welcome label and starts the
    // refresh timer; the failure test below expects the reverse of each.
    EXPECT_TRUE(timer()->isActive());
}

TEST_F(StartupSequenceTest, ANewerEditionOnTheMessagePageShowsTheNotice) {
    serveMessagePage("3.2");
    run();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Vanelink已有新版本更新，\n\r请到我们的网站下载最新版本！"));
    EXPECT_EQ(dialogs.messages[0].title, "提示");
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Exclamation);
}

TEST_F(StartupSequenceTest, WithoutTheMessagePageTheWelcomeLabelShowsTheError) {
    run();
    ASSERT_TRUE(program.messagePage());
    EXPECT_FALSE(program.messagePage()->isFetched());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    auto* label = window.findChild<QLabel*>(N::labMsg);
    EXPECT_FALSE(label->isHidden());
    // The welcome label shows the fetch error text itself, which must not be empty.
    EXPECT_EQ(label->text(), program.messagePage()->errorText());
    EXPECT_FALSE(label->text().isEmpty());
    EXPECT_TRUE(control(N::picMsg)->isHidden());
    EXPECT_FALSE(timer()->isActive());
    EXPECT_TRUE(window.controls().news->address().isEmpty());
}

TEST_F(StartupSequenceTest, SettingsAndAutostartSetTheirCheckMarksAndThePlacement) {
    // FilePath=NO opens no library, so no backup is written and the Back folder is never created.
    folder.write("Options.ini",
                 crlf({"[System]", "SkinPath=Zeta", "FilePath=NO", "Set1=1", "Set2=0", "Set3=1",
                       "Set4=0", "Set5=1", "Set6=1", "[main]", "Edition=3.1"}));
    // A non-empty autostart program is what puts the check mark on Mnu2Auto.
    autostart.program = "/opt/linkvane/linkvane";
    run();
    EXPECT_TRUE(checked("Mnu2Auto"));
    EXPECT_TRUE(checked("Mnu2List1"));
    EXPECT_FALSE(checked("Mnu2List2"));
    EXPECT_TRUE(checked("Mnu2On"));
    EXPECT_TRUE(checked("Mnu2Min"));
    EXPECT_TRUE(checked("Mnu3Ent"));
    EXPECT_FALSE(checked("Mnu3Real"));
    EXPECT_EQ(checkedSkins(), QStringList{"Zeta"});
    ASSERT_EQ(windows.tops.size(), 1);
    // Exactly one keep-on-top request is recorded, for the main window and with true.
    EXPECT_EQ(windows.tops[0], std::make_pair(static_cast<QWidget*>(&window), true));
    EXPECT_TRUE(context.library().selection().fileName().isEmpty());
    EXPECT_FALSE(folder.exists("Back"));
}

TEST_F(StartupSequenceTest, ASkinWithoutSkinIniEndsTheProgramWithTheReadErrorBox) {
    folder.write("Options.ini",
                 crlf({"[System]", "SkinPath=Missing", "FilePath=a.wf3", "Set1=0", "Set2=1",
                       "Set3=0", "Set4=0", "Set5=0", "Set6=0", "[main]", "Edition=3.1"}));
    // Missing names a skin folder that was never written, so its Skin.ini cannot be read and
    // start-up ends before any backup.
    EXPECT_THROW(run(), ProgramEnd);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "读取配置文件出错");
    EXPECT_FALSE(folder.exists("Back"));
}

TEST_F(StartupSequenceTest, ASkinNameOutsideTheSkinFolderReadsAsASkinWithoutSkinIni) {
    // Each name reaches an existing skin only by pointing at the current folder or leaving and
    // re-entering the skin folder, and each is refused like a missing Skin.ini.
    for (const QByteArray& skin :
         QByteArrayList{"Zeta/.", gbk::SkinName + "/../Zeta", "../Skin/Zeta"}) {
        dialogs.messages.clear();
        folder.write("Options.ini",
                     crlf({"[System]", "SkinPath=" + skin, "FilePath=a.wf3", "Set1=0", "Set2=1",
                           "Set3=0", "Set4=0", "Set5=0", "Set6=0", "[main]", "Edition=3.1"}));
        EXPECT_THROW(run(), ProgramEnd) << skin.data();
        ASSERT_EQ(dialogs.messages.size(), 1) << skin.data();
        EXPECT_EQ(dialogs.messages[0].text, "读取配置文件出错");
    }
}

TEST_F(StartupSequenceTest, AFileErrorIsReportedAndTheRestOfStartUpRuns) {
    serveMessagePage("3.1");
    folder.write("Options.ini",
                 crlf({"[System]", "SkinPath=Zeta", "FilePath=a.wf3", "Set1=0", "Set2=1", "Set3=1",
                       "Set4=0", "Set5=0", "Set6=0", "[main]", "Edition=3.1"}));
    // A plain file where the Back folder belongs makes the backup fail. The result is one file
    // error box, while start-up still selects the category, keeps the window on top and starts the
    // news.
    folder.write("Back", "a file where the backup folder belongs");
    run();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("无法读写文件：")));
    EXPECT_EQ(dialogs.messages[0].title, "出错啦");
    EXPECT_EQ(context.library().selection().categoryName(), "one");
    EXPECT_EQ(windows.tops.size(), 1);
    EXPECT_FALSE(control(N::picMsg)->isHidden());
    EXPECT_TRUE(timer()->isActive());
}

TEST_F(StartupSequenceTest, TheSmallWindowIsLoadedLastAndStaysHidden) {
    serveMessagePage("3.1");
    run();
    ASSERT_TRUE(strip());
    EXPECT_FALSE(strip()->isVisible());
    EXPECT_TRUE(window.isVisible());
    // The strip is loaded even while hidden, with the same news address and the first entry's name
    // in its entry box.
    EXPECT_EQ(strip()->controls().news->address(), QUrl(hosts.newsPageUrl(0, "7")));
    EXPECT_EQ(strip()->controls().entryBox->text(), "a");
}

TEST_F(StartupSequenceTest, StayOnTopAndStartInTheSmallWindowPlaceTheHiddenMainWindowOnTop) {
    serveMessagePage("3.1");
    writeOptions("1", "1");
    run();
    ASSERT_EQ(windows.tops.size(), 1);
    EXPECT_EQ(windows.tops[0], std::make_pair(static_cast<QWidget*>(&window), true));
    EXPECT_FALSE(window.isVisible());
    ASSERT_TRUE(strip());
    EXPECT_TRUE(strip()->isVisible());
    EXPECT_EQ(strip()->controls().categoryBox->text(), "one");
}

TEST_F(StartupSequenceTest, WithoutTheNetworkTheSmallWindowsNewsPaneStaysHidden) {
    writeOptions("0", "1");
    run();
    ASSERT_TRUE(strip());
    EXPECT_TRUE(strip()->isVisible());
    // Without a fetched message page the strip's news pane stays hidden with no address, and no
    // dialog is raised.
    EXPECT_TRUE(strip()->controls().newsStrip->isHidden());
    EXPECT_TRUE(strip()->controls().news->address().isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_FALSE(control(N::labMsg)->isHidden());
    EXPECT_TRUE(control(N::picMsg)->isHidden());
}

TEST_F(StartupSequenceTest, TheNoticeComparesThreeCharacterEditionsCharacterByCharacter) {
    const struct {
        QByteArray published;
        bool notice;
    } cases[] = {{"3.2", true}, {"3.1", false}, {"31", false}, {"2.9", true}, {"3.10", false}};
    // Against Edition=3.1, "2.9" raises the notice while "31" and "3.10" do not, matching
    // MessagePage::isNewerEdition.
    for (const auto& c : cases) {
        // Each case needs its own TestProgram and canned client, because the edition check happens
        // during start and a program starts once.
        TestProgram fresh(folder.path());
        fresh.http.bodies.insert(fresh.program.hosts().messagePageUrl(), messagePage(c.published));
        fresh.program.start();
        EXPECT_EQ(fresh.dialogs.messages.size(), c.notice ? 1 : 0) << c.published.data();
    }
}

TEST_F(StartupSequenceTest, WithoutOptionsIniStartUpEndsWithTheReadErrorBox) {
    QFile::remove(folder.file("Options.ini"));
    EXPECT_THROW(run(), ProgramEnd);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "读取配置文件出错");
    // Start-up ends before the small window is loaded.
    EXPECT_FALSE(strip());
}
