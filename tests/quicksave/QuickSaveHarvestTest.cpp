/*
 * Runs the quick-save dialog over the real session readers rather than a fixed list. A temporary
 * home holds a Chromium profile that looks in use and one session file with three tabs; the
 * program, started on a throwaway folder with a test skin, harvests those tabs when Add Entry is
 * triggered, and the dialog lists the two web tabs in their order.
 */
#include "browsers/OpenPages.h"
#include "quicksave/QuickSaveDialog.h"
#include "skin/DialogNames.h"
#include "support/ControlNameOutput.h"
#include "support/LibraryFixture.h"
#include "support/ModuleBeside.h"
#include "support/SessionFileWriter.h"
#include "support/TestProgram.h"
#include "support/TestSkin.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

// The dialog over the real session readers: a running Chromium's session file in a home of
// its own, read on the harvest thread and listed by the dialog.
namespace N = DialogNames;

TEST(QuickSaveHarvest, TheDialogListsTheTabsOfARunningChromium) {
    QTemporaryDir home;
    const QString userData = home.filePath(".config/chromium");
    QDir().mkpath(userData + "/Default/Sessions");
    // This test process stands in for the browser that holds the profile.
    ASSERT_TRUE(QFile::link(QSysInfo::machineHostName() + u'-' +
                                QString::number(QCoreApplication::applicationPid()),
                            userData + "/SingletonLock"));
    // Three tabs in one window; the file: tab is not listed, which is why two rows are awaited.
    SessionFileWriter session;
    session.windowType(1)
        .tab(1, 10, 0, "http://127.0.0.1:8000/news.html", "新闻首页")
        .tab(1, 11, 1, "file:///tmp/local.html", "Local")
        .tab(1, 12, 2, "https://127.0.0.1:8000/second.html", "Second page");
    QFile file(userData + "/Default/Sessions/Session_13400000000000000");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(session.bytes());
    file.close();

    TempProgramFolder folder;
    TestSkin(folder, QStringLiteral("海蓝")).write();
    folder.write("Options.ini", optionsIni("a.wf3"));
    folder.write("DataFile/a.wf3", crlf({" 1 ", gbk::News}));
    // BrowserSessions reads from the temporary home, not the real one.
    TestProgram app(folder.path(),
                    std::make_shared<BrowserSessions>(home.path(), home.filePath(".config"),
                                                      sharedModuleBeside()));
    Program& program = app.program;
    program.start();
    program.menus().action(MenuCommand::AddEntry)->trigger();

    QuickSaveDialog* dialog = nullptr;
    // The dialog is found among the visible top-level widgets, since the program creates it.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<QuickSaveDialog*>(top); found && found->isVisible())
            dialog = found;
    ASSERT_TRUE(dialog);
    auto* titles = dialog->findChild<QListWidget*>(N::listName);
    auto* addresses = dialog->findChild<QListWidget*>(N::listURL);
    // The harvest runs on its own thread, so the rows are awaited.
    ASSERT_TRUE(QTest::qWaitFor([&] { return titles->count() == 2; }));
    EXPECT_EQ(titles->item(0)->text(), "新闻首页");
    EXPECT_EQ(titles->item(1)->text(), "Second page");
    EXPECT_EQ(addresses->item(0)->text(), "http://127.0.0.1:8000/news.html");
    EXPECT_EQ(addresses->item(1)->text(), "https://127.0.0.1:8000/second.html");
    // No message means the harvest raised no error.
    EXPECT_TRUE(app.dialogs.messages.isEmpty());
}
