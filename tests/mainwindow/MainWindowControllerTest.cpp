/*
 * Runs the whole program in a temporary folder and drives its main window with mouse and keys. The
 * checks cover what the panels, list, boxes and buttons show, what goes into Options.ini and the
 * library files, and what the fake browser is asked to open. SetUp writes the skin, Options.ini
 * and two library files before start, so the program reads them as at start-up. Subclasses
 * override set2, firstLibrary or servesMessagePage to start from another state.
 */
#include "mainwindow/MainWindowController.h"

#include "desktop/DesktopEntries.h"
#include "mainwindow/MainWindow.h"
#include "menus/MenuTree.h"
#include "news/NewsRefresher.h"
#include "news/NewsView.h"
#include "shell/AppContext.h"
#include "skin/MainNames.h"
#include "skin/SkinControls.h"
#include "small/SmallWindow.h"
#include "small/SmallWindowHost.h"
#include "support/ControlNameOutput.h"
#include "support/FakeBrowser.h"
#include "support/LibraryFixture.h"
#include "support/TestProgram.h"
#include "support/TestSkin.h"
#include "support/WindowMouse.h"

#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

namespace N = MainNames;

const QByteArray sinaFixture = entryBytes("932766A", gbk::Sina, 2, "http://sina.example/");
const QByteArray baiduNews = entryBytes("832766A", gbk::Baidu, 2, "http://baidu.example/news");
const QByteArray baiduSearch = entryBytes("932760B", gbk::Baidu, 2, "http://baidu.example/");
const QByteArray libraryA =
    crlf({" 2 ", gbk::News, gbk::Search, sinaFixture, baiduNews, baiduSearch});
const QByteArray libraryB = crlf({" 1 ", gbk::Shopping, sinaFixture});

// A started program around the main window: settings read, a.wf3 open, the test skin on the
// window, the fake browser registered for http and scripted dialogs.
class MainWindowControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSkin(folder, QStringLiteral("海蓝")).write();
        // Options.ini names a.wf3, so it opens first. Set1 "0" shows only the selected category's
        // entries.
        folder.write("Options.ini", optionsIni("a.wf3", "0", set2()));
        folder.write("DataFile/a.wf3", firstLibrary());
        folder.write("DataFile/b.wf3", libraryB);
        start();
    }

    virtual QByteArray set2() const { return "1"; }
    virtual QByteArray firstLibrary() const { return libraryA; }
    // The browser opens addresses only once the message page arrived.
    virtual bool servesMessagePage() const { return true; }

    void start() {
        // The body is registered before start, because the browser opens addresses only after this
        // page arrives. OfflineMainWindowTest skips it.
        if (servesMessagePage())
            app.http.bodies.insert(program.hosts().messagePageUrl(), "<html></html>");
        program.start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    template <typename T = QWidget> T* control(ControlName name) const {
        auto* found = window.findChild<T*>(name);
        EXPECT_TRUE(found) << name;
        return found;
    }
    // Clicks a point of the control that no other control covers (the test skin's small
    // pictures lie partly under captions).
    void click(const QWidget* target) {
        if (!mouse.clickUncovered(target))
            ADD_FAILURE() << "no free point on " << target->objectName().toStdString();
    }
    void click(ControlName name) { click(control(name)); }
    QListView* list() const { return control<QListView>(N::list2); }
    int rowCount() const { return list()->model()->rowCount(); }
    QString rowText(int row) const { return list()->model()->index(row, 0).data().toString(); }
    int currentRow() const { return list()->currentIndex().row(); }
    QPoint rowCenter(int row) const {
        return list()->visualRect(list()->model()->index(row, 0)).center();
    }
    void clickRow(int row) {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rowCenter(row));
    }
    QWidget* panel() const { return control(N::picMnu1); }
    Library& library() { return context.library(); }

    FakeBrowser fake; // before anything reads the XDG variables
    TempProgramFolder folder;
    GioSchemeHandlers schemeHandlers;
    TestProgram app{folder.path(), schemeHandlers};
    // These references point into app, so they must stay declared after it.
    Program& program = app.program;
    ScriptedDialogs& dialogs = app.dialogs;
    CannedHttpClient& http = app.http;
    AppContext& context = program.context();
    MenuTree& menus = program.menus();
    MainWindow& window = program.mainWindow();
    WindowMouse mouse{&window};
};

TEST_F(MainWindowControllerTest, TheWindowShowsTheOpenedLibrary) {
    EXPECT_EQ(control<QLineEdit>(N::txtFile)->text(), "a.wf3");
    EXPECT_EQ(control<QLineEdit>(N::txtFL)->text(), "新闻");
    ASSERT_EQ(rowCount(), 2);
    EXPECT_EQ(rowText(0), "新浪");
    EXPECT_EQ(rowText(1), "百度");
    // Row 0, 新浪, is selected at start, and its address fills the address box.
    EXPECT_EQ(currentRow(), 0);
    EXPECT_EQ(control<QLineEdit>(N::txtWZ)->text(), "http://sina.example/");
}

TEST_F(MainWindowControllerTest, ChoosingAFileWritesFilePathAtOnceAndAFreshStartOpensIt) {
    click(N::imgFrmTxtR1);
    ASSERT_TRUE(panel()->isVisible());
    EXPECT_TRUE(window.dropDownShowsFiles());
    EXPECT_EQ(panel()->y(), control(N::imgFrmTxtR1)->geometry().bottom() + 1);
    EXPECT_EQ(panel()->x(), control(N::imgFrmTxtL1)->x());
    // The file panel is as tall as its two rows of 195 twips each.
    EXPECT_EQ(panel()->height(), TwipRect::toPixels(2 * 195));
    EXPECT_EQ(window.dropDownRow(0)->text(), "a.wf3");
    EXPECT_EQ(window.dropDownRow(1)->text(), "b.wf3");

    mouse.move(window.dropDownRow(1));
    click(window.dropDownRow(1));
    EXPECT_FALSE(panel()->isVisible());
    // After the click, the chosen row's background goes back to white rather than staying
    // highlighted.
    EXPECT_EQ(window.dropDownRow(1)->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(control<QLineEdit>(N::txtFile)->text(), "b.wf3");
    EXPECT_EQ(control<QLineEdit>(N::txtFL)->text(), "购物");
    EXPECT_TRUE(folder.read("Options.ini").contains("FilePath=b.wf3\r\n"));
    EXPECT_FALSE(folder.exists("Back/b.tmp")) << "only start-up makes a backup";

    // A second program on the same folder reads Options.ini again, so it opens b.wf3 in its first
    // category.
    TestProgram restarted(folder.path());
    restarted.program.start();
    EXPECT_EQ(restarted.program.context().library().selection().fileName(), "b.wf3");
    EXPECT_EQ(restarted.program.context().library().selection().categoryName(), "购物");
}

// FilePath must name the chosen file: a name Options.ini cannot hold is refused.
TEST_F(MainWindowControllerTest, AFileWhoseNameGbkCannotHoldIsNotChosen) {
    const QString name = QStringLiteral("\U0001F600a.wf3");
    folder.write("DataFile/" + name, libraryB);
    library().refreshFromDisk();
    const QByteArray options = folder.read("Options.ini");
    click(N::imgFrmTxtR1);
    ASSERT_EQ(window.dropDownRow(2)->text(), name);
    mouse.move(window.dropDownRow(2));
    click(window.dropDownRow(2));
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The message names the character GBK cannot hold. The panel closes, and Options.ini and the
    // boxes keep a.wf3.
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("网址文件名中有无法保存的字符：\U0001F600"));
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(folder.read("Options.ini"), options);
    EXPECT_EQ(control<QLineEdit>(N::txtFile)->text(), "a.wf3");
    EXPECT_EQ(control<QLineEdit>(N::txtFL)->text(), "新闻");
}

TEST_F(MainWindowControllerTest, ChoosingACategoryShowsItsEntriesAndClearsTheHint) {
    clickRow(1);
    // The precondition is a hint set by clicking row 1. Its absence later shows that choosing a
    // category cleared it.
    ASSERT_FALSE(list()->toolTip().isEmpty());
    click(N::imgFrmTxtR2);
    ASSERT_TRUE(panel()->isVisible());
    EXPECT_FALSE(window.dropDownShowsFiles());
    EXPECT_EQ(panel()->y(), control(N::imgFrmTxtR2)->geometry().bottom() + 1);
    EXPECT_EQ(window.dropDownRow(1)->text(), "搜索");

    click(window.dropDownRow(1));
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(control<QLineEdit>(N::txtFL)->text(), "搜索");
    ASSERT_EQ(rowCount(), 1);
    EXPECT_EQ(rowText(0), "百度");
    EXPECT_TRUE(list()->toolTip().isEmpty());
}

TEST_F(MainWindowControllerTest, PanelsWithNothingToListStayClosed) {
    library().document().startEmpty("c.wf3");
    // With no file in memory's list and an empty library, neither panel has rows, so neither
    // opens.
    library().document().setLibraryFiles({});
    click(N::imgFrmTxtR1);
    EXPECT_FALSE(panel()->isVisible());
    click(N::imgFrmTxtR2);
    EXPECT_FALSE(panel()->isVisible());
}

TEST_F(MainWindowControllerTest, ReopeningThePanelReusesItsRows) {
    for (int i = 0; i < 3; ++i) {
        click(N::imgFrmTxtR1);
        window.resetButtons();
    }
    // Three open-and-reset cycles still leave two rows, so rows are reused, not added again.
    EXPECT_EQ(window.dropDownRowCount(), 2);
}

TEST_F(MainWindowControllerTest, ClickingAnEntryShowsItsAddressAndTheLaterSameNamedEntrysVisits) {
    clickRow(1);
    EXPECT_EQ(control<QLineEdit>(N::txtWZ)->text(), "http://baidu.example/news");
    // The hint shows 7 visits, the count of baiduSearch, the later entry named 百度. It does not
    // show baiduNews's own count, because names are compared.
    EXPECT_EQ(list()->toolTip(), "百度\n  浏览：7次") << "the entry later in the file wins";
}

TEST_F(MainWindowControllerTest, ARowChosenWithTheKeyboardActsAsClicked) {
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(currentRow(), 1);
    EXPECT_EQ(library().selection().selectedRow(), 1);
    EXPECT_EQ(control<QLineEdit>(N::txtWZ)->text(), "http://baidu.example/news");
    // The keyboard move updates the selection, address box and hint just as a click on row 1 does.
    EXPECT_EQ(list()->toolTip(), "百度\n  浏览：7次");
}

TEST_F(MainWindowControllerTest, MovingOverTheListShowsTheHintOfTheSelectedRow) {
    clickRow(0);
    // The tooltip is cleared after the click, so the move must set it again. It shows the selected
    // row 0's hint, not that of row 1 under the pointer.
    list()->setToolTip(QString());
    const QWidget* rows = list()->viewport();
    QTest::mouseMove(const_cast<QWidget*>(rows), rowCenter(1));
    EXPECT_EQ(list()->toolTip(), "新浪\n  浏览：1次");
}

// Addresses in the list: entries are told apart by address, so no other entry is matched.
class AddressListTest : public MainWindowControllerTest {
    QByteArray set2() const override { return "0"; }
};

TEST_F(AddressListTest, AHintCountsBeyondSixteenBits) {
    ASSERT_EQ(rowText(1), "http://baidu.example/news");
    clickRow(1);
    // Here the rows show addresses, so baiduNews is matched by its own address. 32768 is one past
    // the largest signed 16-bit value.
    EXPECT_EQ(list()->toolTip(), "百度\n  浏览：32768次");
}

TEST_F(MainWindowControllerTest, BrowsingWithAnEmptyAddressOnlyAsksForOne) {
    control<QLineEdit>(N::txtWZ)->selectAll();
    QTest::keyClick(control<QLineEdit>(N::txtWZ), Qt::Key_Backspace);
    click(N::imgComBar);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "请在网址栏内输入网址！");
    EXPECT_EQ(dialogs.messages[0].title, "提示！");
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Critical);
    // No dialog other than the prompt appears, the file is untouched and the window stays up.
    EXPECT_EQ(folder.read("DataFile/a.wf3"), libraryA);
    EXPECT_FALSE(window.isMinimized());
}

TEST_F(MainWindowControllerTest, BrowsingASavedEntryOpensItAndCountsTheVisitAtTheEnd) {
    clickRow(0);
    // The caption labComBar browses like the picture imgComBar. The visit is written after the
    // launch: Sina moves to the end with prefix 932765A.
    click(N::labComBar);
    const QList<QStringList> launches = fake.waitForLaunches(1);
    ASSERT_EQ(launches.size(), 1);
    EXPECT_EQ(launches[0], (QStringList{"--new-window", "http://sina.example/"}));
    const QByteArray visited = entryBytes("932765A", gbk::Sina, 2, "http://sina.example/");
    EXPECT_EQ(folder.read("DataFile/a.wf3"),
              crlf({" 2 ", gbk::News, gbk::Search, baiduNews, baiduSearch, visited}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(MainWindowControllerTest, EnterOpensATypedAddressThatNoEntryHasAndChangesNoFile) {
    auto* address = control<QLineEdit>(N::txtWZ);
    address->selectAll();
    QTest::keyClicks(address, "http://typed.example/x");
    QTest::keyClick(address, Qt::Key_Return);
    const QList<QStringList> launches = fake.waitForLaunches(1);
    ASSERT_EQ(launches.size(), 1);
    EXPECT_EQ(launches[0], (QStringList{"--new-window", "http://typed.example/x"}));
    // The typed address matches no entry, so nothing is counted and the file is byte for byte
    // unchanged.
    EXPECT_EQ(folder.read("DataFile/a.wf3"), libraryA);
}

class OfflineMainWindowTest : public MainWindowControllerTest {
    bool servesMessagePage() const override { return false; }
};

TEST_F(OfflineMainWindowTest, AVisitIsCountedEvenWhenOpeningIsRefused) {
    clickRow(0);
    // The double-click opens row 0. Without the message page the browser refuses, which shows one
    // message, yet the visited Sina entry is still written at the end of the file.
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, rowCenter(0));
    ASSERT_EQ(dialogs.messages.size(), 1) << "the refusal";
    EXPECT_TRUE(folder.read("DataFile/a.wf3")
                    .endsWith(crlf({entryBytes("932765A", gbk::Sina, 2, "http://sina.example/")})));
}

TEST_F(MainWindowControllerTest, AfterAVisitTheHintTellsTheNewCount) {
    clickRow(0);
    EXPECT_EQ(list()->toolTip(), "新浪\n  浏览：1次");
    click(N::imgComBar);
    fake.waitForLaunches(1);
    // The hint is rebuilt after the visit is saved, going from 1 to 2.
    EXPECT_EQ(list()->toolTip(), "新浪\n  浏览：2次");
}

// An entry whose address is longer than a program's argument may be.
class LongAddressTest : public MainWindowControllerTest {
protected:
    static QByteArray entry() {
        // The address has 200000 'a's after the host, too long for a program's argument.
        return entryBytes("932767A", "long", 4, "http://long.example/" + QByteArray(200000, 'a'));
    }
    QByteArray firstLibrary() const override { return crlf({" 1 ", gbk::News, entry()}); }
};

TEST_F(LongAddressTest, IsRefusedAsTooLongAndNotCounted) {
    clickRow(0);
    click(N::labComBar);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "网址太长，无法打开！");
    // The refusal comes before anything is saved, so the visit is not counted and the file is
    // unchanged.
    EXPECT_EQ(folder.read("DataFile/a.wf3"), firstLibrary());
}

// A saved address holding double quotes, whose scheme's handler runs sh -c.
class QuotedAddressTest : public MainWindowControllerTest {
protected:
    // The prefix is a parameter, so the same entry can be built as it reads before and after a
    // visit.
    static QByteArray entry(const QByteArray& prefix) {
        return entryBytes(prefix, "say", 3, "wrapped://h.test/say\"hi\"");
    }
    QByteArray firstLibrary() const override { return crlf({" 1 ", gbk::News, entry("932767A")}); }
};

TEST_F(QuotedAddressTest, ReachesAShellHandlerPercentEncodedAndCountsTheVisit) {
    clickRow(0);
    click(N::labComBar);
    const QList<QStringList> launches = fake.waitForLaunches(1);
    ASSERT_EQ(launches.size(), 1);
    // Each double quote reaches the handler as %22.
    EXPECT_EQ(launches[0], QStringList{"wrapped://h.test/say%22hi%22"});
    // One visit rewrites the entry's prefix from 932767A to 932766A, and the entry stays the only
    // one in its category.
    EXPECT_EQ(folder.read("DataFile/a.wf3"), crlf({" 1 ", gbk::News, entry("932766A")}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(MainWindowControllerTest, BrowsingWithMinimiseAfterBrowsingSwitchesToTheSmallWindow) {
    context.options().setSwitch(Options::Switch::SmallWindowAfterVisit, true);
    control<QPushButton>(N::command1)->click();
    fake.waitForLaunches(1);
    EXPECT_FALSE(window.isVisible());
    ASSERT_TRUE(program.smallWindow().window());
    EXPECT_TRUE(program.smallWindow().window()->isVisible());
}

TEST_F(MainWindowControllerTest, WindowButtonsSwitchToTheSmallWindowOrEndTheProgram) {
    for (ControlName name : {N::imgComMin, N::labComMin, N::imgTitleMin}) {
        // Each round first returns to the main window, because the previous click hid it.
        program.windows().backToMainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        click(name);
        EXPECT_FALSE(window.isVisible()) << name;
        ASSERT_TRUE(program.smallWindow().window()) << name;
        EXPECT_TRUE(program.smallWindow().window()->isVisible()) << name;
    }
    program.windows().backToMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The zero-delay timer clicks only once exec runs its loop, so quitting can end that loop with
    // 0.
    QTimer::singleShot(0, &window, [this] { click(N::imgTitleClose); });
    // The guard against a hang dies with the test, so it cannot end a later one.
    QTimer::singleShot(5000, &window, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), 0) << "the close button quits the event loop";
}

TEST_F(MainWindowControllerTest, CommandButtonsResetTheButtonsAndPopUpTheirMenus) {
    const struct {
        ControlName control;
        QMenu* menu;
    } cases[] = {{N::imgComSave, menus.saveMenu()},   {N::labComSave, menus.saveMenu()},
                 {N::imgComOpt, menus.optionsMenu()}, {N::labComOpt, menus.optionsMenu()},
                 {N::imgComSkin, menus.skinMenu()},   {N::labComSkin, menus.skinMenu()}};
    for (const auto& c : cases) {
        // Each round opens the file panel first, so the check also shows the command button
        // closing it.
        click(N::imgFrmTxtR1);
        click(c.control);
        EXPECT_TRUE(c.menu->isVisible()) << c.control;
        EXPECT_FALSE(panel()->isVisible()) << c.control;
        c.menu->hide();
    }
    // The line0 item and the skin menu's own entry are hidden.
    EXPECT_FALSE(menus.item("line0")->isVisible());
    EXPECT_FALSE(menus.skinMenu()->menuAction()->isVisible());
}

TEST_F(MainWindowControllerTest, FileAndCategoryButtonsRunTheirCommands) {
    const struct {
        ControlName image;
        ControlName label;
        QString firstBox;
    } cases[] = {
        {N::imgFra1ComAdd, N::labFra1ComAdd, "请输入保存网址的文件名"},
        {N::imgFra1ComDel, N::labFra1ComDel, "您确定要删除<a.wf3>这个文件，\n\r"},
        {N::imgFra2ComAdd, N::labFra2ComAdd, "请输入网址分类的名称"},
        {N::imgFra2ComDel, N::labFra2ComDel, "您确定要删除分类<新闻>？\n\r"},
        {N::imgFra2ComName, N::labFra2ComName, "请输入新的分类名"},
    };
    for (const auto& c : cases) {
        for (ControlName name : {c.image, c.label}) {
            dialogs.messages.clear();
            dialogs.inputs.clear();
            // A queued Cancel stops each command at its first box. The box's text is read from the
            // message or, for commands that ask for input, the prompt.
            dialogs.answers.enqueue(Dialogs::Answer::Cancel);
            click(name);
            const QString shown = dialogs.inputs.isEmpty() ? dialogs.messages.value(0).text
                                                           : dialogs.inputs[0].prompt;
            EXPECT_TRUE(shown.startsWith(c.firstBox)) << name << ": " << shown.toStdString();
            dialogs.answers.clear();
        }
    }
    EXPECT_EQ(folder.read("DataFile/a.wf3"), libraryA) << "every command was cancelled";
}

TEST_F(MainWindowControllerTest, Timer1RefreshesTheNewsOnEveryThirtyFirstTick) {
    const QUrl news("http://127.0.0.1/new/realnews/1.htm");
    window.controls().news->navigate(news);
    QTimer* timer = program.news().timer();
    EXPECT_EQ(timer->objectName(), "Timer1");
    EXPECT_EQ(timer->interval(), 60000);
    // tick calls timeout directly instead of waiting 60 s per tick.
    const auto tick = [timer](int times) {
        for (int i = 0; i < times; ++i)
            QMetaObject::invokeMethod(timer, "timeout");
    };
    const auto fetches = [this, &news] { return http.asked.count(news.toString()); };
    // After the navigate, the fetch count is 1 after 30 ticks and rises only on tick 31 and tick
    // 62, so the news is fetched again on every thirty-first tick.
    tick(30);
    EXPECT_EQ(fetches(), 1);
    tick(1);
    EXPECT_EQ(fetches(), 2);
    tick(30);
    EXPECT_EQ(fetches(), 2);
    tick(1);
    EXPECT_EQ(fetches(), 3);
}

} // namespace
