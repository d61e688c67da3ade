/*
 * Runs the whole program on a temporary folder with two library files and checks the find box end
 * to end: opening it with Ctrl+F from the main or small window or from a menu item, listing
 * matches from both files, moving the choice with arrow keys, and what Return, Enter, Alt+Return
 * and Escape do to the browser, the files on disk and the main window. The fixture writes skin,
 * Options.ini and both files before starting the program, with writeMoreFiles as the hook for
 * subclasses. Results fill in asynchronously, so helpers wait on the list rather than reading it
 * once.
 */
#include "findbox/FindBox.h"

#include "desktop/DesktopEntries.h"
#include "findbox/FindBoxHost.h"
#include "findbox/FindIndexKeeper.h"
#include "mainwindow/MainWindow.h"
#include "menus/MenuTree.h"
#include "platform/TextFile.h"
#include "shell/AppContext.h"
#include "skin/FindNames.h"
#include "skin/MainNames.h"
#include "small/SmallWindow.h"
#include "small/SmallWindowHost.h"
#include "support/FakeBrowser.h"
#include "support/TestProgram.h"
#include "support/TestSkin.h"
#include "support/VisitedEntryLine.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using Entry = VisitedEntry;

// Builds the exact bytes of a library file, so tests compare files on disk byte for byte.
QByteArray libraryBytes(const QStringList& categories, const QList<Entry>& entries) {
    return TextFile::encodeLines(libraryFileLines(categories, entries));
}

const QStringList newsAndSearch = {"新闻", "搜索"};
// An Entry gives a category letter (A the first category, B the second), then name, address and
// visit count; the counts 5, 3, 2, 1 and 0 set the order of address matches.
const Entry sina{"A", "新浪", "http://sina.example/", 1};
const Entry baidu{"B", "百度", "http://baidu.example/", 2};
const QStringList shopping = {"购物", "工具"};
const Entry taobao{"A", "淘宝", "http://taobao.example/", 5};
const Entry jd{"B", "京东", "http://jd.example/", 3};
const Entry jdMall{"B", "京东商城", "http://mall.jd.example/", 0};

// The program started on a.wf3 with b.wf3 beside it, the fake browser registered for http
// and the message page fetched (the browser opens addresses only then).
class FindBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSkin(folder, QStringLiteral("海蓝")).write();
        folder.write("Options.ini", optionsIniFor("a.wf3"));
        folder.write("DataFile/a.wf3", libraryBytes(newsAndSearch, {sina, baidu}));
        folder.write("DataFile/b.wf3", libraryBytes(shopping, {taobao, jd, jdMall}));
        writeMoreFiles();
        app.http.bodies.insert(program.hosts().messagePageUrl(), "<html></html>");
        // A failed ASSERT here skips the test body, so every test may use the exposed main window
        // at once.
        program.start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    virtual void writeMoreFiles() {}

    // SkinPath is given as raw bytes rather than UTF-8, FilePath names the library opened at
    // start, and every line ends in CRLF.
    static QByteArray optionsIniFor(const QByteArray& filePath) {
        return "[System]\r\nSkinPath=\xba\xa3\xc0\xb6\r\nFilePath=" + filePath +
               "\r\nSet1=0\r\nSet2=1\r\nSet3=0\r\nSet4=0\r\nSet5=0\r\nSet6=0\r\n[main]\r\n"
               "Edition=3.1\r\n";
    }

    // May be null before the box is first opened, which is why pressCtrlF asserts it.
    FindBox* box() const { return program.findBox().box(); }
    QLineEdit* typed() const { return box()->controls().typed; }
    QTreeWidget* results() const { return box()->controls().results; }
    // Gives an empty list for a missing row, so waits may call it before any result arrives; the
    // columns are name, address, category, file and visits.
    QStringList row(int r) const {
        QStringList texts;
        const QTreeWidgetItem* item = results()->topLevelItem(r);
        for (int c = 0; item && c < item->columnCount(); ++c)
            texts << item->text(c);
        return texts;
    }
    QStringList namesListed() const {
        QStringList names;
        for (int r = 0; r < results()->topLevelItemCount(); ++r)
            names << results()->topLevelItem(r)->text(0);
        return names;
    }
    // Gives -1 when no row is current.
    int chosenRow() const { return results()->indexOfTopLevelItem(results()->currentItem()); }

    // Ctrl+F in the active window.
    void pressCtrlF(QWidget* over) {
        // The shortcut goes to the active window, so that window is activated and awaited before
        // the key is sent.
        over->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(over));
        QTest::keyClick(over, Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(box());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box()));
    }
    // Types the words afresh and waits until the list shows the first name wanted.
    void type(const QString& words, const QString& firstName) {
        // Clearing first makes the words replace any left from an earlier search; the wait covers
        // results arriving after the keys.
        typed()->clear();
        QTest::keyClicks(typed(), words);
        EXPECT_TRUE(QTest::qWaitFor([&] { return row(0).value(0) == firstName; }))
            << words.toStdString() << " lists " << namesListed().join(',').toStdString();
    }
    void waitForIndex() {
        // Tests that change files on disk or read the note wait for this first.
        ASSERT_TRUE(QTest::qWaitFor([&] { return program.findIndex().isBuilt(); }));
    }

    FakeBrowser fake; // before anything reads the XDG variables
    TempProgramFolder folder;
    GioSchemeHandlers schemeHandlers;
    // Members are built in declaration order, so folder and schemeHandlers exist before app takes
    // them, and the references below bind after app.
    TestProgram app{folder.path(), schemeHandlers};
    Program& program = app.program;
    MainWindow& window = program.mainWindow();
    Library& library = program.context().library();
};

TEST_F(FindBoxTest, CtrlFOpensTheBoxAndTypingListsTheEntriesOfEveryFileBestFirst) {
    pressCtrlF(&window);
    EXPECT_TRUE(box()->isVisible());
    EXPECT_TRUE(box()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(box()->objectName(), FindNames::frmFind);
    EXPECT_TRUE(window.screen()->availableGeometry().contains(box()->frameGeometry()));
    EXPECT_TRUE(window.frameGeometry().intersects(box()->frameGeometry()))
        << "placed by the window it came from";
    EXPECT_TRUE(typed()->hasFocus());

    // 京东 has 3 visits and 京东商城 0, so 京东 comes first and is chosen.
    type("jd", "京东");
    EXPECT_EQ(row(0), (QStringList{"京东", "http://jd.example/", "工具", "b.wf3", "3"}));
    EXPECT_EQ(row(1), (QStringList{"京东商城", "http://mall.jd.example/", "工具", "b.wf3", "0"}));
    EXPECT_EQ(chosenRow(), 0);

    // Address matches come after name matches, more visits first.
    type("example", "淘宝");
    EXPECT_EQ(namesListed(), (QStringList{"淘宝", "京东", "百度", "新浪", "京东商城"}));
    // From row 0, Down twice reaches 2 and Up once 1; extra Ups stop at 0 and eight Downs stop at
    // row 4, the last of five, all while focus stays in the typed words.
    QTest::keyClick(typed(), Qt::Key_Down);
    QTest::keyClick(typed(), Qt::Key_Down);
    EXPECT_EQ(chosenRow(), 2);
    QTest::keyClick(typed(), Qt::Key_Up);
    EXPECT_EQ(chosenRow(), 1);
    QTest::keyClick(typed(), Qt::Key_Up);
    QTest::keyClick(typed(), Qt::Key_Up);
    EXPECT_EQ(chosenRow(), 0) << "Up stops at the first row";
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(typed(), Qt::Key_Down);
    EXPECT_EQ(chosenRow(), 4) << "Down stops at the last row";
    EXPECT_TRUE(typed()->hasFocus());
    EXPECT_EQ(typed()->text(), "example");

    // Escape only hides the box: nothing is launched.
    QTest::keyClick(typed(), Qt::Key_Escape);
    EXPECT_FALSE(box()->isVisible());
    EXPECT_TRUE(fake.waitForLaunches(0).isEmpty());
}

// Enter on an entry of b.wf3 while a.wf3 is open: opened in the browser, counted in b.wf3 and
// moved to its end; the box then lists the new count.
TEST_F(FindBoxTest, EnterOpensTheEntryAndCountsTheVisitInTheFileThatHoldsIt) {
    // Kept to prove later that a visit to an entry of b.wf3 leaves the open file untouched.
    const QByteArray openFile = folder.read("DataFile/a.wf3");
    pressCtrlF(&window);
    type("jd", "京东");
    QTest::keyClick(typed(), Qt::Key_Return);
    const QList<QStringList> launches = fake.waitForLaunches(1);
    ASSERT_EQ(launches.size(), 1);
    EXPECT_EQ(launches[0], (QStringList{"--new-window", "http://jd.example/"}));
    EXPECT_FALSE(box()->isVisible());
    Entry visited = jd;
    visited.visits = 4;
    // The count goes from 3 to 4 and the entry moves after 京东商城 to the file's end.
    EXPECT_EQ(folder.read("DataFile/b.wf3"), libraryBytes(shopping, {taobao, jdMall, visited}));
    EXPECT_EQ(folder.read("DataFile/a.wf3"), openFile);
    EXPECT_EQ(library.document().fileName(), "a.wf3");

    pressCtrlF(&window);
    // The list catches up with the new count after the box opens again.
    EXPECT_EQ(typed()->selectedText(), "jd") << "the words stay, selected";
    EXPECT_TRUE(QTest::qWaitFor([&] { return row(0).value(4) == "4"; }))
        << row(0).join(',').toStdString();
}

TEST_F(FindBoxTest, EnterOnAnEntryOfTheOpenFileCountsItThere) {
    pressCtrlF(&window);
    type("xinlang", "新浪");
    // Key_Enter, the keypad key, opens the entry as Return does.
    QTest::keyClick(typed(), Qt::Key_Enter);
    ASSERT_EQ(fake.waitForLaunches(1).size(), 1);
    Entry visited = sina;
    visited.visits = 2;
    // 新浪 goes from 1 visit to 2 and moves after 百度, and the open document still holds just two
    // entries.
    EXPECT_EQ(folder.read("DataFile/a.wf3"), libraryBytes(newsAndSearch, {baidu, visited}));
    EXPECT_EQ(library.document().content().entries.size(), 2);
}

TEST_F(FindBoxTest, AltEnterShowsTheEntryInItsFileAndCategory) {
    const QByteArray fileB = folder.read("DataFile/b.wf3");
    pressCtrlF(&window);
    type("jdsc", "京东商城");
    // Alt+Return switches the main window to b.wf3 with 工具 and the entry selected and records
    // b.wf3 in Options.ini, without counting a visit or launching the browser.
    QTest::keyClick(typed(), Qt::Key_Return, Qt::AltModifier);
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(library.document().fileName(), "b.wf3");
    EXPECT_EQ(library.selection().fileName(), "b.wf3");
    EXPECT_EQ(library.selection().categoryName(), "工具");
    EXPECT_EQ(library.selection().address(), "http://mall.jd.example/");
    auto* urlList = window.findChild<QListView*>(MainNames::list2);
    ASSERT_TRUE(urlList);
    EXPECT_EQ(urlList->currentIndex().data().toString(), "京东商城");
    EXPECT_EQ(urlList->currentIndex().row(), library.selection().selectedRow());
    EXPECT_EQ(window.findChild<QLineEdit*>(MainNames::txtFile)->text(), "b.wf3");
    EXPECT_EQ(window.findChild<QLineEdit*>(MainNames::txtFL)->text(), "工具");
    EXPECT_TRUE(folder.read("Options.ini").contains("FilePath=b.wf3\r\n"));
    EXPECT_EQ(folder.read("DataFile/b.wf3"), fileB) << "showing is no visit";
    EXPECT_TRUE(fake.waitForLaunches(0).isEmpty());
}

TEST_F(FindBoxTest, TheSaveMenuItemOpensTheBox) {
    QAction* item = program.menus().item("Mnu1Find");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), "查找网址");
    EXPECT_EQ(program.menus().saveMenu()->actions().last(), item);
    EXPECT_EQ(program.menus().action(MenuCommand::FindEntry), item);
    // Triggering the menu item opens the box as Ctrl+F does.
    item->trigger();
    ASSERT_TRUE(box());
    EXPECT_TRUE(box()->isVisible());
    type("baidu", "百度");
}

TEST_F(FindBoxTest, CtrlFOpensTheBoxFromTheSmallWindow) {
    // Switching first makes the small window the one Ctrl+F is pressed over, and the box is placed
    // by it.
    program.windows().switchToSmallWindow();
    SmallWindow* strip = program.smallWindow().window();
    ASSERT_TRUE(strip);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(strip));
    pressCtrlF(strip);
    EXPECT_TRUE(box()->isVisible());
    EXPECT_GE(box()->y(), strip->frameGeometry().bottom()) << "under the strip";
    EXPECT_TRUE(strip->screen()->availableGeometry().contains(box()->frameGeometry()));
    type("tb", "淘宝");
}

// Another writer adds an entry to a file that is not open: the box finds it soon after.
TEST_F(FindBoxTest, AFileChangedOnDiskByAnotherWriterIsFoundAfterTheChange) {
    pressCtrlF(&window);
    // The index is built before the file changes, so the later wait shows the change was picked up
    // rather than read at the first build.
    waitForIndex();
    type("jd", "京东");
    typed()->clear();
    QTest::keyClicks(typed(), "guge");
    const Entry google{"A", "谷歌", "http://google.example/", 0};
    // The rewrite adds 谷歌 and drops 京东商城; the wait allows up to ten seconds for the change to
    // reach the list.
    folder.write("DataFile/b.wf3", libraryBytes(shopping, {taobao, jd, google}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return row(0).value(0) == "谷歌"; }, 10000));
    EXPECT_EQ(row(0), (QStringList{"谷歌", "http://google.example/", "购物", "b.wf3", "0"}));

    typed()->clear();
    QTest::keyClicks(typed(), "jdsc");
    EXPECT_TRUE(QTest::qWaitFor([&] { return results()->topLevelItemCount() == 0; }))
        << "the entry the writer took out is gone";
}

class FindBoxWithAnUnreadableFileTest : public FindBoxTest {
    // A file that is not a library, written before start beside the two good ones.
    void writeMoreFiles() override { folder.write("DataFile/bad.wf3", "not a library\r\n"); }
};

TEST_F(FindBoxWithAnUnreadableFileTest, TheFileIsNamedOnceInTheBox) {
    pressCtrlF(&window);
    waitForIndex();
    auto* note = box()->findChild<QLabel*>(FindNames::labFindNote);
    ASSERT_TRUE(note);
    EXPECT_TRUE(QTest::qWaitFor([&] { return note->text().contains("bad.wf3"); }));
    EXPECT_EQ(note->text(), "未能读取：bad.wf3");
    type("jd", "京东");
    // Further searches do not add the name again, and no message box is shown for it.
    EXPECT_EQ(note->text().count("bad.wf3"), 1);
    EXPECT_TRUE(app.dialogs.messages.isEmpty()) << "no message box";
}

} // namespace
