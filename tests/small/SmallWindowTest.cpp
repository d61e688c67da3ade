/*
 * Runs the whole program against a temporary folder and a fake browser, switches it to the small
 * window and checks what that strip shows and does. The strip is made of skin pictures with
 * category, entry and search-engine boxes. SetUp writes the skin, the options and the library,
 * serves an empty message page and requires it fetched before switching. Tests drive the strip
 * with clicks, key presses and activated signals. They read results from the strip's controls, the
 * shared Library, the main window's controls, the rewritten data file, the fake browser's launches
 * and the scripted dialog messages. Widths are compared with SmallLayout's arithmetic on the
 * loaded skin rather than with fixed numbers.
 */
#include "small/SmallWindow.h"

#include "browse/WebSearch.h"
#include "desktop/DesktopEntries.h"
#include "mainwindow/MainWindow.h"
#include "menus/MenuTree.h"
#include "news/NewsRefresher.h"
#include "news/NewsView.h"
#include "platform/Text.h"
#include "shell/AppContext.h"
#include "skin/DialogNames.h"
#include "skin/SkinControls.h"
#include "skin/SkinLoader.h"
#include "skin/SmallLayout.h"
#include "skin/SmallNames.h"
#include "small/SmallWindowHost.h"
#include "support/ControlNameOutput.h"
#include "support/FakeBrowser.h"
#include "support/LibraryFixture.h"
#include "support/TestProgram.h"
#include "support/TestSkin.h"
#include "support/WindowMouse.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

namespace N = SmallNames;

// After a visit, the expected files drop one of these records and append a rewritten one at the
// end of the file.
const QByteArray baiduNews = entryBytes("832766A", gbk::Baidu, 2, "http://baidu.example/news");
const QByteArray sina = entryBytes("932766A", gbk::Sina, 2, "http://sina.example/");
const QByteArray baiduTwo = entryBytes("932767A", gbk::Baidu, 2, "http://baidu.example/two");
const QByteArray baiduSearch = entryBytes("932760B", gbk::Baidu, 2, "http://baidu.example/");
// Category 新闻 lists 百度, 新浪, 百度; category 搜索 lists 百度.
const QByteArray library =
    crlf({" 2 ", gbk::News, gbk::Search, baiduNews, sina, baiduTwo, baiduSearch});

// Matches the left end height the skin is written with; the strip's height follows from it, as the
// geometry test checks.
constexpr int stripHeight = 750;
// Base right end width; the skins written below set rightEndWidth + n and expect the strip to grow
// by n twips.
constexpr int rightEndWidth = 195;

// A started program with the message page fetched, switched to the small window: a.wf3
// open, the test skin with a left end 750 twips high, the fake browser registered for http.
class SmallWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the left end's size is set explicitly, so the strip comes out stripHeight twips
        // high.
        TestSkin(folder, QStringLiteral("海蓝"))
            .size(SkinKey::small_win_left, {90, stripHeight})
            .write();
        folder.write("Options.ini", optionsIni("a.wf3"));
        folder.write("DataFile/a.wf3", library);
        // The start-up fetch of the message page must succeed for the assert below, and an empty
        // body is enough.
        app.http.bodies.insert(program.hosts().messagePageUrl(), "<html><body></body></html>");
        program.start();
        ASSERT_TRUE(program.messagePage() && program.messagePage()->isFetched());
        program.windows().switchToSmallWindow();
        ASSERT_TRUE(strip());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(strip()));
    }

    // Null once the strip has been unloaded, which the Back test relies on.
    SmallWindow* strip() const { return program.smallWindow().window(); }
    const SmallControls& controls() const { return strip()->controls(); }
    // Fails the test, naming the control, when no child has that object name, and returns null
    // then.
    template <typename T = QWidget> T* control(ControlName name) const {
        auto* found = strip()->findChild<T*>(name);
        EXPECT_TRUE(found) << name;
        return found;
    }
    // Clicks a point of the control that no other control covers.
    void click(ControlName name) {
        // clickUncovered gives false when every point of the control lies under another control.
        if (!WindowMouse(strip()).clickUncovered(control(name)))
            ADD_FAILURE() << "no free point on " << name;
    }
    static QStringList items(const QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts.append(box->itemText(i));
        return texts;
    }
    QString entryText() const { return controls().entryBox->text(); }
    // Recomputes the expected width from the sizes of the skin now loaded, so checks follow
    // whatever skin is current.
    int stripWidthTwips(bool searchMode) const {
        return SmallLayout::width(
            SmallLayout::of(context.skin().images.sizes(), stripHeight, searchMode));
    }
    Library& lib() { return context.library(); }
    QString launchedAddress(int launch) const {
        // Waits for launch+1 launches and takes argument 1 of the chosen one; value() yields an
        // empty string rather than failing when a launch or argument is missing.
        return fake.waitForLaunches(launch + 1).value(launch).value(1);
    }

    FakeBrowser fake; // before anything reads the XDG variables
    TempProgramFolder folder;
    GioSchemeHandlers schemeHandlers;
    // Built after folder and schemeHandlers because members are initialized in declaration order
    // and this initializer uses both.
    TestProgram app{folder.path(), schemeHandlers};
    // References into app, valid for as long as the fixture lives.
    Program& program = app.program;
    ScriptedDialogs& dialogs = app.dialogs;
    AppContext& context = program.context();
};

TEST_F(SmallWindowTest, LoadingFillsTheBoxesFromTheOpenLibrary) {
    EXPECT_EQ(items(controls().categoryList), (QStringList{"新闻", "搜索"}));
    EXPECT_EQ(controls().categoryBox->text(), "新闻");
    // The strip's entry list mirrors the main window's URL list row for row, duplicates included.
    EXPECT_EQ(items(controls().entryList), lib().urlList().rows());
    EXPECT_EQ(items(controls().entryList), (QStringList{"百度", "新浪", "百度"}));
    EXPECT_EQ(entryText(), "百度");
    EXPECT_EQ(items(controls().engineList), WebSearch::engines());
    // In browse mode the search panel and the engine list start hidden.
    EXPECT_TRUE(controls().searchPanel->isHidden());
    EXPECT_TRUE(controls().engineList->isHidden());
}

TEST_F(SmallWindowTest, TheStripIsAFramelessTopmostWindowAtTheTopOfTheMainWindowsScreen) {
    EXPECT_FALSE(program.mainWindow().isVisible());
    EXPECT_TRUE(strip()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(strip()->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(app.windows.tops.isEmpty()) << "the on-top setting is not involved";
    const QRect free = program.mainWindow().screen()->availableGeometry();
    EXPECT_EQ(strip()->y(), free.top());
    // Centred horizontally in the free area with integer halving of the leftover width, and flush
    // with its top.
    EXPECT_EQ(strip()->x() - free.left(), (free.width() - strip()->width()) / 2);
    EXPECT_EQ(strip()->height(), TwipRect::toPixels(stripHeight));
    EXPECT_EQ(strip()->width(), TwipRect::toPixels(stripWidthTwips(false)));
    // The right end's last pixel column is the strip's last, so nothing reaches past it.
    EXPECT_EQ(control(N::imgSmaRa)->geometry().right(), strip()->width() - 1);
}

TEST_F(SmallWindowTest, TheStripIsAToolWindowThatStillCountsAsOneOfTheProgramsWindows) {
    EXPECT_EQ(strip()->windowType(), Qt::Tool) << "kept out of the task bar and Alt-Tab";
    // With the main window hidden, the about box opened from the strip's menu and closed
    // again leaves the strip as the program's window: the program goes on.
    QImage picture(286, 181, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(folder.file("About.png"), "PNG"));
    program.menus().action(MenuCommand::About)->trigger();
    QWidget* about = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->objectName() == DialogNames::frmOption)
            about = top;
    }
    ASSERT_TRUE(about);
    // Closed inside the event loop, where the last window closed would end the program.
    QTimer::singleShot(0, about, &QWidget::close);
    // If the program stays up, this timer ends exec with 7. A quit when the about box closed would
    // end it before this fires, and 99 marks a hang.
    QTimer::singleShot(200, strip(), [] { QCoreApplication::exit(7); });
    QTimer::singleShot(5000, strip(), [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), 7);
    EXPECT_TRUE(strip()->isVisible());
}

TEST_F(SmallWindowTest, AWiderStripStaysWithinItsScreensFreeAreaKeepingTheLeftEdgeThatFits) {
    const QRect free = strip()->screen()->availableGeometry();
    const int browseWidth = strip()->width();
    const int searchWidth = TwipRect::toPixels(stripWidthTwips(true));
    ASSERT_LT(searchWidth, free.width());

    // Near the right edge, the search panel would reach past it.
    strip()->move(free.right() + 1 - browseWidth - 5, free.top());
    click(N::imgSmaJla);
    EXPECT_EQ(strip()->width(), searchWidth);
    // Widened past the edge, the strip shifts left until its right edge meets the free area's
    // right edge.
    EXPECT_EQ(strip()->geometry().right(), free.right());
    EXPECT_EQ(strip()->y(), free.top());
    click(N::imgSmaJla);
    EXPECT_EQ(strip()->width(), browseWidth);
    // Shrinking keeps the shifted x rather than returning to the position held before widening.
    EXPECT_EQ(strip()->x(), free.right() + 1 - searchWidth) << "a narrower strip stays put";

    // Where the wider strip fits, its left edge stays where the user put it.
    strip()->move(free.left() + 10, free.top() + 20);
    // Third switch click: search mode is on again and stays on for the skin change below.
    click(N::imgSmaJla);
    EXPECT_EQ(strip()->pos(), free.topLeft() + QPoint(10, 20));

    // A skin with a wider right end, near the right edge.
    TestSkin(folder, "Wide")
        .size(SkinKey::small_win_left, {90, 195})
        .size(SkinKey::small_win_right, {rightEndWidth + 1500, 195})
        .write();
    // Flush with the right edge, so the Wide skin's extra 1500 twips must push the strip left.
    strip()->move(free.right() + 1 - strip()->width(), free.top());
    context.skin() = SkinLoader(folder.path(), context.ini(), dialogs).load("Wide");
    program.smallWindow().applySkin();
    // Still in search mode after three switch clicks, so the new width is the search width plus
    // the extra right end.
    EXPECT_EQ(strip()->width(), searchWidth + TwipRect::toPixels(1500));
    EXPECT_EQ(strip()->geometry().right(), free.right());
}

TEST_F(SmallWindowTest, ANewScreenOrFreeAreaBringsTheStripBackWithinIt) {
    QScreen* screen = strip()->screen();
    const QRect free = screen->availableGeometry();
    // As the window system announces a free area that shrank under the strip, or the strip
    // moved to another screen (the offscreen platform has one, whose area stays put).
    strip()->move(free.right() - 20, free.bottom() - 10);
    // The bottom-right corner hangs outside the area; after the signal the whole geometry must lie
    // inside it.
    Q_EMIT screen->availableGeometryChanged(free);
    EXPECT_TRUE(free.contains(strip()->geometry())) << "free area changed";

    strip()->move(free.left() - 30, free.top() + 5);
    Q_EMIT strip()->windowHandle()->screenChanged(screen);
    // Only the overflowing axis changes: x snaps to the left edge while the 5-pixel y offset
    // stays.
    EXPECT_EQ(strip()->pos(), free.topLeft() + QPoint(0, 5)) << "screen changed";
}

TEST_F(SmallWindowTest, ChoosingACategoryShowsItsEntriesInBothWindows) {
    controls().entryBox->setToolTip("old hint");
    // Index 1 is 搜索, which holds only the baiduSearch entry.
    controls().categoryList->activated(1);
    EXPECT_EQ(controls().categoryBox->text(), "搜索");
    // Any old hint is cleared when the category changes.
    EXPECT_TRUE(controls().entryBox->toolTip().isEmpty());
    EXPECT_EQ(items(controls().entryList), QStringList{"百度"});
    // The library's URL list changes too, so both windows show the same rows.
    EXPECT_EQ(lib().urlList().rows(), QStringList{"百度"});
    EXPECT_EQ(entryText(), "百度");
    EXPECT_EQ(lib().selection().categoryName(), "搜索");
    EXPECT_EQ(lib().selection().address(), "http://baidu.example/");
}

TEST_F(SmallWindowTest, ChoosingOneOfTwoEqualRowsSelectsTheLastOfThem) {
    // Rows 0 and 2 are both 百度; choosing row 0 selects row 2, the last of that name, and the main
    // window's URL list follows.
    controls().entryList->activated(0);
    EXPECT_EQ(entryText(), "百度");
    EXPECT_EQ(lib().selection().selectedRow(), 2);
    EXPECT_EQ(lib().selection().address(), "http://baidu.example/two");
    EXPECT_EQ(program.mainWindow().controls().urlList->currentIndex().row(), 2);

    // 新浪 is unique, so its own row 1 is selected and its address reaches the main window's address
    // box.
    controls().entryList->activated(1);
    EXPECT_EQ(entryText(), "新浪");
    EXPECT_EQ(lib().selection().selectedRow(), 1);
    EXPECT_EQ(program.mainWindow().controls().addressBox->text(), "http://sina.example/");
}

TEST_F(SmallWindowTest, BrowsingOpensTheChosenEntryAndCountsTheVisit) {
    controls().entryList->activated(1);
    click(N::imgSmaBra);
    EXPECT_EQ(launchedAddress(0), "http://sina.example/");
    const QByteArray visited = entryBytes("932765A", gbk::Sina, 2, "http://sina.example/");
    // The visited sina record leaves its place, and a rewritten record is appended at the end of
    // the file.
    EXPECT_EQ(folder.read("DataFile/a.wf3"),
              crlf({" 2 ", gbk::News, gbk::Search, baiduNews, baiduTwo, baiduSearch, visited}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Text typed over the chosen entry: Enter opens the entry it names, counted, wherever it is
// filed, or an address typed in full, uncounted; other words open nothing.
TEST_F(SmallWindowTest, EnterOpensWhatWasTypedOverTheChosenEntry) {
    controls().entryList->activated(2);
    // The cases run in order: an unknown word, a name padded with spaces, the full address of the
    // 搜索 entry, and an address found in no entry. Only the first opens nothing.
    const struct {
        const char* typed;
        const char* opened;
    } cases[] = {
        {"no such entry", nullptr},
        {" 新浪 ", "http://sina.example/"},
        {"http://baidu.example/", "http://baidu.example/"},
        {"http://typed.example/Page", "http://typed.example/Page"},
    };
    QStringList opened;
    for (const auto& c : cases) {
        QLineEdit* box = controls().entryBox;
        box->selectAll();
        // selectAll then one key event carrying the text, so each case replaces the whole box
        // text.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUtf8(c.typed), {});
        QTest::keyClick(box, Qt::Key_Return);
        if (c.opened)
            opened.append(QString::fromUtf8(c.opened));
    }
    // A launch for the words that name nothing would stand first.
    QStringList launched;
    // Waits for exactly as many launches as there are expected addresses.
    for (const QStringList& launch : fake.waitForLaunches(int(opened.size())))
        launched.append(launch.value(1));
    EXPECT_EQ(launched, opened);
    const QByteArray sinaVisited = entryBytes("932765A", gbk::Sina, 2, "http://sina.example/");
    const QByteArray searchVisited = entryBytes("932759B", gbk::Baidu, 2, "http://baidu.example/");
    // Visits are appended in the order they happened: sina, then the 搜索 entry matched by its full
    // address. The typed address adds no record.
    EXPECT_EQ(folder.read("DataFile/a.wf3"), crlf({" 2 ", gbk::News, gbk::Search, baiduNews,
                                                   baiduTwo, sinaVisited, searchVisited}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(SmallWindowTest, BrowsingWithAnEmptyAddressShowsThatThereIsNoValidAddress) {
    // An empty address in the shared selection: the enter button raises one message and leaves the
    // data file byte for byte as written.
    lib().selection().setAddress(QString());
    controls().enterButton->click();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "没有有效的URL连接");
    EXPECT_EQ(folder.read("DataFile/a.wf3"), library);
}

TEST_F(SmallWindowTest, SearchModeWidensTheStripAndSearchesNetEaseForNothingUntilWordsAreTyped) {
    const int browseWidth = strip()->width();
    // Clicking the switch picture enters search mode.
    click(N::imgSmaJla);
    EXPECT_TRUE(program.smallWindow().searchMode());
    EXPECT_TRUE(controls().searchPanel->isVisible());
    EXPECT_FALSE(controls().engineList->isHidden());
    // The entry box is emptied and shows the hint instead, and the default engine is 网易搜索.
    EXPECT_EQ(entryText(), "");
    EXPECT_EQ(controls().entryBox->placeholderText(), "请输入关键字搜索");
    EXPECT_EQ(controls().engineBox->text(), "网易搜索");
    EXPECT_EQ(strip()->width(), TwipRect::toPixels(stripWidthTwips(true)));
    // The whole growth equals the search panel's width.
    EXPECT_EQ(strip()->width() - browseWidth, TwipRect::toPixels(SmallLayout::searchPanelWidth));
    // The panel starts just right of the switch, and the right end just right of the panel. The
    // close button keeps its offset from the new right edge.
    EXPECT_EQ(controls().searchPanel->x(), control(N::imgSmaJla)->geometry().right() + 1);
    EXPECT_EQ(control(N::imgSmaRa)->x(), controls().searchPanel->geometry().right() + 1);
    EXPECT_EQ(control(N::imgSmaClosea)->x(),
              TwipRect::toPixels(stripWidthTwips(true) - SmallLayout::closeFromRight));
    // The switch now shows the coml1 picture, checked through one pixel of its fill colour.
    EXPECT_EQ(control<SkinImage>(N::imgSmaJla)->picture().toImage().pixel(2, 2),
              TestSkin::fill(SkinKey::small_win_coml1).rgb());

    // Browsing with no words still searches: it launches the engine's address with an empty query
    // ending in &q=, and no visit is counted.
    click(N::imgSmaBra);
    EXPECT_EQ(launchedAddress(0), WebSearch::addresses(program.hosts(), "网易搜索", "").first());
    EXPECT_TRUE(launchedAddress(0).endsWith("&q=")) << launchedAddress(0).toStdString();
    EXPECT_EQ(folder.read("DataFile/a.wf3"), library) << "a search counts no visit";

    // Engine 1 is 百度搜索; Enter searches the typed words, with the space encoded as %20.
    controls().engineList->activated(1);
    EXPECT_EQ(controls().engineBox->text(), "百度搜索");
    QTest::keyClicks(controls().entryBox, "linux qt");
    QTest::keyClick(controls().entryBox, Qt::Key_Return);
    EXPECT_EQ(launchedAddress(1),
              WebSearch::addresses(program.hosts(), "百度搜索", "linux qt").first());
    EXPECT_TRUE(launchedAddress(1).contains("&word=linux%20qt&"))
        << launchedAddress(1).toStdString();

    // Switching back restores the browse width, the right end beside the switch, the chosen
    // entry's name, no hint and the comr1 picture.
    click(N::imgSmaJla);
    EXPECT_FALSE(program.smallWindow().searchMode());
    EXPECT_TRUE(controls().searchPanel->isHidden());
    EXPECT_TRUE(controls().engineList->isHidden());
    EXPECT_EQ(strip()->width(), browseWidth);
    EXPECT_EQ(control(N::imgSmaRa)->x(), control(N::imgSmaJla)->geometry().right() + 1);
    EXPECT_EQ(entryText(), "百度");
    EXPECT_EQ(controls().entryBox->placeholderText(), "");
    EXPECT_EQ(control<SkinImage>(N::imgSmaJla)->picture().toImage().pixel(2, 2),
              TestSkin::fill(SkinKey::small_win_comr1).rgb());
}

TEST_F(SmallWindowTest, BackUnloadsTheStripAndARebuiltOneKeepsSearchMode) {
    click(N::imgSmaJla);
    // The QPointer turns null once the strip object is deleted.
    QPointer<SmallWindow> first = strip();
    // The min button leaves the strip: strip() is null at once and the main window shows.
    click(N::imgSmaMina);
    EXPECT_FALSE(strip());
    EXPECT_TRUE(program.mainWindow().isVisible());
    // The old strip is gone only after deferred deletes are processed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first) << "unloaded";

    // A rebuilt strip starts in search mode: wide, with the panel visible, the entry box empty
    // with its hint, and the default engine.
    program.windows().switchToSmallWindow();
    ASSERT_TRUE(strip());
    EXPECT_TRUE(program.smallWindow().searchMode());
    EXPECT_TRUE(controls().searchPanel->isVisible());
    EXPECT_EQ(strip()->width(), TwipRect::toPixels(stripWidthTwips(true)));
    EXPECT_EQ(entryText(), "");
    EXPECT_EQ(controls().entryBox->placeholderText(), "请输入关键字搜索");
    EXPECT_EQ(controls().engineBox->text(), "网易搜索");
    EXPECT_EQ(items(controls().entryList), lib().urlList().rows());
}

TEST_F(SmallWindowTest, DisplaySettingsKeepTheEntryBoxEqualToTheUrlList) {
    const struct {
        Options::Switch setting;
        QStringList rows;
    } cases[] = {
        {Options::Switch::ShowAllEntries, {"百度", "新浪", "百度", "百度"}},
        {Options::Switch::ShowNames,
         {"http://baidu.example/news", "http://sina.example/", "http://baidu.example/two",
          "http://baidu.example/"}},
    };
    // Toggles accumulate, so the second case runs with both switches on and shows every entry as
    // its address.
    for (const auto& c : cases) {
        context.options().toggle(c.setting);
        // The menu command refills the URL list as the settings now say.
        lib().urlList().showCategory(1);
        EXPECT_EQ(lib().urlList().rows(), c.rows);
        EXPECT_EQ(items(controls().entryList), c.rows);
        // After each refill the entry box shows the first row.
        EXPECT_EQ(entryText(), c.rows.first());
    }
}

TEST_F(SmallWindowTest, TheArrowsOpenTheirLists) {
    // Search mode first, since the engine list and its arrow are hidden in browse mode.
    click(N::imgSmaJla);
    for (const auto& [arrow, list] : {std::pair{N::imgSmaTxt1Ra, controls().categoryList},
                                      std::pair{N::imgSmaTxt2Ra, controls().entryList},
                                      std::pair{N::imgSmaTxt3Ra, controls().engineList}}) {
        click(arrow);
        EXPECT_TRUE(list->view()->isVisible()) << arrow;
        // Closed so the next arrow's list is the only one open.
        list->hidePopup();
    }
}

TEST_F(SmallWindowTest, TheMenuButtonPopsUpTheOptionsWithTheSkinChooser) {
    MenuTree& menus = program.menus();
    click(N::imgSmaMnua);
    EXPECT_TRUE(menus.optionsMenu()->isVisible());
    EXPECT_TRUE(menus.item("line0")->isVisible());
    EXPECT_TRUE(menus.skinMenu()->menuAction()->isVisible());
    menus.optionsMenu()->hide();
}

TEST_F(SmallWindowTest, MovingOverTheEntryBoxShowsTheVisitsOfTheLastEntryOfThatName) {
    QTest::mouseMove(controls().entryBox, QPoint(5, 5));
    // The hint names 百度 and its visits, taken from the last entry of that name.
    EXPECT_EQ(controls().entryBox->toolTip(), "百度\n  浏览：7次");
    controls().entryBox->setText("no such site");
    // A second move, to another point, after the text names nothing: the earlier hint stays.
    QTest::mouseMove(controls().entryBox, QPoint(6, 5));
    EXPECT_EQ(controls().entryBox->toolTip(), "百度\n  浏览：7次") << "kept without a match";
}

TEST_F(SmallWindowTest, AnotherSkinRedressesTheStripAndKeepsItsHeight) {
    // A lower left end, which would make a freshly loaded strip lower, and a wider right end.
    TestSkin(folder, "Wide")
        .size(SkinKey::small_win_left, {90, 195})
        .size(SkinKey::small_win_right, {rightEndWidth + 600, 195})
        .write();
    // Height taken before the change: the Wide left end is only 195 twips high, yet the strip must
    // keep this height.
    const int height = strip()->height();
    const int width = strip()->width();
    context.skin() = SkinLoader(folder.path(), context.ini(), dialogs).load("Wide");
    program.smallWindow().applySkin();
    EXPECT_EQ(strip()->height(), height);
    EXPECT_EQ(strip()->width(), width + TwipRect::toPixels(600));
    // The width back in twips, so the close and min offsets from the right can be checked as in
    // the layout.
    const int widthTwips = strip()->width() * twipsPerPixel;
    EXPECT_EQ(control(N::imgSmaClosea)->x(), TwipRect::toPixels(widthTwips - 130));
    EXPECT_EQ(control(N::imgSmaMina)->x(), TwipRect::toPixels(widthTwips - 135));
}

TEST_F(SmallWindowTest, TheNewsPaneShowsTheNewsPageAndTimer1RefreshesIt) {
    const QUrl news(program.hosts().newsPageUrl(0, "7"));
    EXPECT_EQ(controls().news->address(), news);
    EXPECT_TRUE(controls().newsStrip->isVisible());
    // Counts the requests for the news address seen by the test HTTP layer.
    const auto fetches = [&] { return app.http.asked.count(news.toString()); };
    const int before = fetches();
    // Invoking timeout directly 31 times must cause exactly two more fetches, one per news view.
    for (int i = 0; i < 31; ++i)
        QMetaObject::invokeMethod(program.news().timer(), "timeout");
    EXPECT_EQ(fetches(), before + 2) << "both news views";
}

TEST_F(SmallWindowTest, TheCloseButtonEndsTheProgram) {
    // The click is queued so that it runs inside exec, where ending the program makes exec return
    // 0.
    QTimer::singleShot(0, strip(), [this] { click(N::imgSmaClosea); });
    // The guard against a hang dies with the test, so it cannot end a later one.
    QTimer::singleShot(5000, strip(), [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

} // namespace
