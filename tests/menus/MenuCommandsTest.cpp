/*
 * Drives menu commands on a fully started program through the StartedProgram fixture, which
 * provides the temporary folder, context, main window, menus, scripted dialogs and recording
 * application services. Each test prepares files, calls start(), fires commands with trigger() and
 * reads the results from menu check marks, the Options settings and the raw bytes of Options.ini
 * or the data file. HTTP requests, top-window changes, the autostart entry and browser starts are
 * recorded, so assertions compare the recorded lists. Tests that need another set of skins or a
 * failing message page build a separate TestProgram.
 */
#include "config/Options.h"
#include "mainwindow/MainWindow.h"
#include "shell/AppContext.h"
#include "skin/MainNames.h"
#include "skin/SkinControls.h"
#include "support/ControlNameOutput.h"
#include "support/StartedProgram.h"

#include <QLineEdit>
#include <QListView>
#include <QTimer>
#include <functional>

namespace {

namespace N = MainNames;

class MenuCommandsTest : public StartedProgram {
protected:
    // Every mirrored mark as its setting stands.
    void expectMarksFollowSettings() {
        const Options& options = context.options();
        // Only rows with a mirrors entry are checked. A mark must be on when the setting's
        // on-state equals checkedWhenOn, so a row with checkedWhenOn false shows the reverse of
        // its setting.
        for (const MenuRow& row : menuTable()) {
            if (row.mirrors) {
                EXPECT_EQ(menus.item(row.name)->isChecked(),
                          options.isOn(row.mirrors->setting) == row.mirrors->checkedWhenOn)
                    << row.name;
            }
        }
    }
    QString addressBox() const { return control<QLineEdit>(&window, N::txtWZ)->text(); }

    // Runs command in the application's event loop: true when it ended the program.
    static bool endsTheProgram(const std::function<void()>& command) {
        // The timers belong to scope and are dropped with it when this function returns. If the
        // command ended the loop first, the queued exit(1) therefore cannot fire in a later exec.
        QObject scope; // drops the loop's own end when the command ended it first
        QTimer::singleShot(0, &scope, [&] {
            command();
            // exit(1) is queued only after the command has returned. When the command leaves the
            // loop running, exec returns exactly 1.
            QTimer::singleShot(0, &scope, [] { QCoreApplication::exit(1); });
        });
        // Any other exit code means the command ended the loop itself.
        return QCoreApplication::exec() != 1;
    }
};

} // namespace

TEST_F(MenuCommandsTest, EachSwitchToggledTwiceRestoresMarkSettingAndFile) {
    const struct {
        MenuCommand command;
        Options::Switch setting;
        const char* key;
    } cases[] = {
        {MenuCommand::ShowAllEntries, Options::Switch::ShowAllEntries, "Set1"},
        {MenuCommand::ShowNames, Options::Switch::ShowNames, "Set2"},
        {MenuCommand::MinimiseAfterBrowsing, Options::Switch::SmallWindowAfterVisit, "Set5"},
        {MenuCommand::StayOnTop, Options::Switch::StayOnTop, "Set3"},
        {MenuCommand::StartAsToolbar, Options::Switch::StartInSmallWindow, "Set4"},
    };
    start();
    // Kept so that the second toggle can be checked to restore the file byte for byte.
    const QByteArray original = folder.read("Options.ini");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const bool was = context.options().isOn(c.setting);
        EXPECT_EQ(checked(c.command), was);
        trigger(c.command);
        EXPECT_EQ(checked(c.command), !was);
        EXPECT_EQ(context.options().isOn(c.setting), !was);
        // After the first toggle the file holds the key set to the new value, for example Set1=1
        // when the switch was off.
        EXPECT_TRUE(
            folder.read("Options.ini").contains(QByteArray(c.key) + "=" + (was ? "0" : "1")));
        expectMarksFollowSettings();
        trigger(c.command);
        EXPECT_EQ(checked(c.command), was);
        EXPECT_EQ(context.options().isOn(c.setting), was);
        EXPECT_EQ(folder.read("Options.ini"), original);
    }
    // No switch may bring up a dialog.
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(MenuCommandsTest, ListSwitchesRefillTheUrlList) {
    start();
    auto* list = control<QListView>(&window, N::list2);
    // Two rows at first, three once all entries are shown. Toggling ShowNames changes row 0 from
    // the name to the address, and a second ShowAllEntries returns to two rows.
    EXPECT_EQ(list->model()->rowCount(), 2);
    trigger(MenuCommand::ShowAllEntries);
    EXPECT_EQ(list->model()->rowCount(), 3);
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "新浪");
    trigger(MenuCommand::ShowNames);
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "http://sina.example/");
    trigger(MenuCommand::ShowAllEntries);
    EXPECT_EQ(list->model()->rowCount(), 2);
}

TEST_F(MenuCommandsTest, StayOnTopReplacesTheMainWindow) {
    start();
    // Clears what start() recorded, so only the two triggers below count.
    app.windows.tops.clear();
    trigger(MenuCommand::StayOnTop);
    trigger(MenuCommand::StayOnTop);
    const QList<std::pair<QWidget*, bool>> expected = {{&window, true}, {&window, false}};
    EXPECT_EQ(app.windows.tops, expected);
}

TEST_F(MenuCommandsTest, AutostartWritesAnEntryStartingTheExecutableAndRemovesIt) {
    start();
    EXPECT_FALSE(checked(MenuCommand::Autostart));
    trigger(MenuCommand::Autostart);
    EXPECT_TRUE(checked(MenuCommand::Autostart));
    // The entry starts linkvane in the program folder. Removing it leaves the recorded program
    // empty.
    EXPECT_EQ(app.autostart.program, folder.path() + "/linkvane");
    trigger(MenuCommand::Autostart);
    EXPECT_FALSE(checked(MenuCommand::Autostart));
    EXPECT_FALSE(app.autostart.program);
}

TEST_F(MenuCommandsTest, DeleteAsksAndOnlyOkRemovesTheAddressFromEveryCategory) {
    // Adds an entry whose address is padded with spaces. The address box shows it without them.
    folder.write("DataFile/a.wf3",
                 libraryA + entryBytes("932767B", "again", 5, " http://sina.example/ ") + "\r\n");
    start();
    const QByteArray before = dataFile();
    ASSERT_EQ(addressBox(), "http://sina.example/");

    // Cancel answers the first question, so the data file must stay unchanged.
    dialogs.answers.enqueue(Dialogs::Answer::Cancel);
    trigger(MenuCommand::DeleteEntry);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "确定要删除选中的网址？\n\r请核实！删除请按“确定”");
    EXPECT_EQ(dialogs.messages[0].title, "提示");
    EXPECT_EQ(dialogs.messages[0].buttons, Dialogs::Buttons::OkCancel);
    EXPECT_EQ(dataFile(), before);

    // No answer is queued for this question, and the test expects the entry to be deleted. Both
    // categories remain, and the selected address is gone from the file.
    trigger(MenuCommand::DeleteEntry);
    EXPECT_EQ(dataFile(), crlf({" 2 ", gbk::News, gbk::Search, baiduNews, baiduSearch}));
    EXPECT_EQ(library.urlList().rowCount(), 1);
    // The selection moves to the remaining row 0, and the box shows that row's address.
    EXPECT_EQ(library.selection().selectedRow(), 0);
    EXPECT_EQ(addressBox(), "http://baidu.example/news");

    trigger(MenuCommand::DeleteEntry);
    EXPECT_EQ(library.urlList().rowCount(), 0);
    // An empty list leaves no selection (-1) and an empty address box.
    EXPECT_EQ(library.selection().selectedRow(), -1);
    EXPECT_EQ(addressBox(), "");
    EXPECT_EQ(dataFile(), crlf({" 2 ", gbk::News, gbk::Search, baiduSearch}));
}

TEST_F(MenuCommandsTest, AddNeedsACategoryAndEditNeedsASelectedAddress) {
    // The data file holds only the line " 0 ".
    folder.write("DataFile/a.wf3", crlf({" 0 "}));
    start();
    trigger(MenuCommand::AddEntry);
    trigger(MenuCommand::EditEntry);
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[0].text, "请先建立保存网址的分类！");
    EXPECT_EQ(dialogs.messages[1].text, "没有可修改的网址，请先选中\n\r要修改的网址在进行此操作！");
    for (const auto& shown : dialogs.messages) {
        EXPECT_EQ(shown.title, "提示");
        EXPECT_EQ(shown.icon, Dialogs::Icon::Exclamation);
    }
    // Both commands stop at their warning without opening the entry dialog or hiding the window.
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(MenuCommandsTest, TheSkinChooserChecksOnlyTheChosenSkinAndDressesTheMainWindow) {
    const QStringList all = {"海蓝", "琥珀", "Zeta"};
    for (int count = 1; count <= 3; ++count) {
        SCOPED_TRACE(count);
        TempProgramFolder own;
        for (int i = 0; i < count; ++i)
            TestSkin(own, all[i]).size(SkinKey::title1, {195 + 15 * i, 195}).write();
        own.write("DataFile/a.wf3", libraryA);
        own.write("Options.ini", optionsIni("a.wf3"));
        TestProgram fresh(own.path());
        fresh.program.start();
        MenuTree& tree = fresh.program.menus();
        ASSERT_EQ(tree.skinItems().size(), count);
        auto* titleLeft = control<SkinImage>(&fresh.program.mainWindow(), N::imgTitleLeft);
        // Chooses the last skin, then the first skin twice. Choosing the current skin again must
        // still leave exactly one mark.
        for (int chosen : {count - 1, 0, 0}) {
            const QString name = tree.skinItems()[chosen]->text();
            tree.skinItems()[chosen]->trigger();
            QStringList marked;
            for (const QAction* item : tree.skinItems())
                if (item->isChecked())
                    marked.append(item->text());
            EXPECT_EQ(marked, QStringList{name});
            EXPECT_EQ(fresh.program.context().skin().name, name);
            // Options.ini stores the chosen name in its Codec-encoded form.
            EXPECT_TRUE(own.read("Options.ini").contains("SkinPath=" + Codec::encode(name)));
            // Each test skin has its own title picture width.
            EXPECT_EQ(titleLeft->width(), 13 + all.indexOf(name));
        }
        EXPECT_TRUE(fresh.dialogs.messages.isEmpty());
    }
}

TEST_F(MenuCommandsTest, ABrokenSkinIsReportedAndTheCurrentOneStaysOn) {
    const struct {
        QString skin;
        std::function<void(TestSkin&)> breakIt;
        QString report;
    } cases[] = {
        {QStringLiteral("图片坏了"),
         [](TestSkin& skin) { skin.value(SkinKey::title1, QStringLiteral("missing.bmp")); },
         QStringLiteral("无法读取皮肤图片：")},
        {QStringLiteral("颜色坏了"),
         [](TestSkin& skin) { skin.value(SkinKey::win_forecolor, QStringLiteral("red")); },
         QStringLiteral("皮肤颜色不是数字：win_forecolor=red")},
        {QStringLiteral("缺了键"), [](TestSkin& skin) { skin.omit(SkinKey::title1); },
         QStringLiteral("读取配置文件出错")},
    };
    // The broken skins are written before start so that they appear in the skin menu.
    for (const auto& c : cases) {
        TestSkin broken(folder, c.skin);
        c.breakIt(broken);
        broken.write();
    }
    start();
    const QByteArray options = folder.read("Options.ini");
    auto* titleLeft = control<SkinImage>(&window, N::imgTitleLeft);
    const int titleWidth = titleLeft->width();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skin.toStdString());
        QAction* chosen = nullptr;
        for (QAction* item : menus.skinItems())
            if (item->text() == c.skin)
                chosen = item;
        ASSERT_TRUE(chosen);
        dialogs.messages.clear();

        // A broken skin must return control to the event loop rather than end the program.
        EXPECT_FALSE(endsTheProgram([chosen] { chosen->trigger(); }));
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].text.startsWith(c.report))
            << dialogs.messages[0].text.toStdString();
        // The skin, its mark, the window layout, the news strip and Options.ini all stay as they
        // were before the choice.
        EXPECT_EQ(context.skin().name, "海蓝");
        EXPECT_FALSE(chosen->isChecked());
        EXPECT_EQ(titleLeft->width(), titleWidth);
        EXPECT_TRUE(control(&window, N::picMsg)->isVisible());
        EXPECT_EQ(folder.read("Options.ini"), options);
    }
}

TEST_F(MenuCommandsTest, ChoosingASkinShowsTheNewsOnlyAfterTheMessagePageArrived) {
    start();
    // The news address for channel 0 with "7".
    const QString news = program.hosts().newsPageUrl(0, "7");
    app.http.asked.clear();
    menus.skinItems()[0]->trigger();
    EXPECT_TRUE(control(&window, N::picMsg)->isVisible());
    EXPECT_FALSE(control(&window, N::labMsg)->isVisible());
    EXPECT_TRUE(app.http.asked.contains(news));

    // A second program on the same folder, whose message page fails. The news strip stays hidden,
    // the message label shows, and no news page is requested.
    TestProgram offline(folder.path()); // its message page fails
    offline.program.start();
    offline.http.asked.clear();
    offline.program.menus().skinItems()[0]->trigger();
    MainWindow& offlineWindow = offline.program.mainWindow();
    EXPECT_TRUE(control(&offlineWindow, N::picMsg)->isHidden());
    EXPECT_FALSE(control(&offlineWindow, N::labMsg)->isHidden());
    EXPECT_FALSE(offline.http.asked.contains(news));
}

TEST_F(MenuCommandsTest, NewsChannelsSwitchOnlyWhenTheOtherIsChecked) {
    start();
    const QString entertainment = program.hosts().newsPageUrl(1, "7");
    const QString current = program.hosts().newsPageUrl(0, "7");
    EXPECT_TRUE(checked(MenuCommand::RealNews));
    app.http.asked.clear();
    // Triggering the channel that is already checked keeps its mark and sends no request.
    trigger(MenuCommand::RealNews);
    EXPECT_TRUE(checked(MenuCommand::RealNews));
    EXPECT_TRUE(app.http.asked.isEmpty());

    trigger(MenuCommand::EntertainmentNews);
    EXPECT_TRUE(checked(MenuCommand::EntertainmentNews));
    EXPECT_FALSE(checked(MenuCommand::RealNews));
    EXPECT_TRUE(folder.read("Options.ini").contains("Set6=1"));
    // Both news views, the main window's and the small window's, show the new channel.
    EXPECT_EQ(app.http.asked, QStringList({entertainment, entertainment}));
    trigger(MenuCommand::EntertainmentNews);
    EXPECT_TRUE(checked(MenuCommand::EntertainmentNews));
    // Triggering the checked channel again adds no request.
    EXPECT_EQ(app.http.asked.size(), 2);

    trigger(MenuCommand::RealNews);
    EXPECT_TRUE(checked(MenuCommand::RealNews));
    // Switching back requests channel 0 and writes Set6=0.
    EXPECT_EQ(app.http.asked.last(), current);
    EXPECT_TRUE(folder.read("Options.ini").contains("Set6=0"));
    expectMarksFollowSettings();
}

TEST_F(MenuCommandsTest, TheThreeLinksOpenInTheDefaultBrowser) {
    // The http handler is registered before start so that link commands find it.
    app.schemeHandlers.programs.insert("http", "/usr/bin/browser");
    start();
    trigger(MenuCommand::OpenTarnwell);
    trigger(MenuCommand::OpenForum);
    trigger(MenuCommand::OpenHomePage);
    const WebHosts& hosts = program.hosts();
    const QList<RecordingSchemeHandlers::Start> expected = {{"http", hosts.secondSiteUrl()},
                                                            {"http", hosts.forumPageUrl()},
                                                            {"http", hosts.homePageUrl()}};
    // Each link starts through the http handler once, in trigger order.
    EXPECT_EQ(app.schemeHandlers.starts, expected);
    EXPECT_TRUE(hosts.forumPageUrl().endsWith("/Ibbs/index.asp?ibbs=corvex"));
}
