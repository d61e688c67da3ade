// Start-up against a maker's host that answers late or never: the main window shows without
// waiting for the message page, whose notice, news or status line and the fate of addresses
// opened meanwhile come when it arrives or its fetch fails.
#include "mainwindow/MainWindow.h"
#include "news/NewsRefresher.h"
#include "news/NewsView.h"
#include "platform/HttpClient.h"
#include "skin/SkinControls.h"
#include "support/LibraryFixture.h"
#include "support/LocalHttpServer.h"
#include "support/TestProgram.h"
#include "support/TestSkin.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Time limit for each request of the HTTP client; a never-answering host is expected to fail the
// fetch only after it, while the window is checked well before.
constexpr std::chrono::milliseconds requestTimeLimit{2500};
// The address the tests type in; the recorded launch is compared with it.
const QString typedAddress = QStringLiteral("http://typed.example/");

// Each test gets a fresh folder holding a skin, options naming a.wf3 and a one-category library;
// the program itself starts only when start() is given a host port.
class LateMessagePageTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSkin(folder, QStringLiteral("海蓝")).write();
        folder.write("Options.ini", optionsIni("a.wf3"));
        folder.write("DataFile/a.wf3",
                     crlf({" 1 ", "one", entryBytes("932767A", "a", 1, "http://a.cn/")}));
    }

    // Starts the program with the maker's host at port; true when start-up returned with the
    // main window on the screen.
    void start(quint16 port) {
        // Points the maker's host at the local port, so the message page request goes to the
        // test's own server.
        folder.write("Web.ini", "[Web]\r\nMainHost=127.0.0.1:" + QByteArray::number(port) + "\r\n");
        app = std::make_unique<TestProgram>(folder.path(), http);
        // Gives http a handler program, so opening an address has something to start; each start
        // is recorded in schemeHandlers.starts.
        app->schemeHandlers.programs.insert(QStringLiteral("http"), QStringLiteral("web"));
        app->program.start();
        // start() returns once the main window is exposed, while the message page may still be on
        // its way.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    }

    MainWindow& window() { return app->program.mainWindow(); }
    const MainControls& controls() { return window().controls(); }
    // Replaces whatever the address box holds with typedAddress and presses the enter button, as a
    // user would.
    void openTypedAddress() {
        controls().addressBox->selectAll();
        QTest::keyClicks(controls().addressBox, typedAddress);
        controls().enterButton->click();
    }

    TempProgramFolder folder;
    QtHttpClient http{requestTimeLimit};
    std::unique_ptr<TestProgram> app;
};

TEST_F(LateMessagePageTest, AHostThatNeverAnswersShowsTheWindowAndLaterTheFailure) {
    QTcpServer silent; // accepts connections and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    start(silent.serverPort());

    // Right after start-up no message page exists yet, which shows the window did not wait for the
    // fetch.
    EXPECT_FALSE(app->program.messagePage()) << "the window waited for the time limit";
    EXPECT_TRUE(controls().statusLine->isHidden());
    EXPECT_TRUE(controls().newsStrip->isHidden());
    openTypedAddress();
    // Opening an address while the fetch is pending neither shows a box nor launches anything.
    EXPECT_TRUE(app->dialogs.messages.isEmpty()) << "refused before the outcome was known";

    // The status line appearing marks the failed fetch; from then on a page exists, unfetched, and
    // its error text is what the line shows.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !controls().statusLine->isHidden(); }, 10000));
    ASSERT_TRUE(app->program.messagePage());
    EXPECT_FALSE(app->program.messagePage()->isFetched());
    EXPECT_EQ(controls().statusLine->text(), app->program.messagePage()->errorText());
    EXPECT_FALSE(controls().statusLine->text().isEmpty());
    EXPECT_TRUE(controls().newsStrip->isHidden());
    // With no page fetched the news timer stays off and the address typed earlier is never
    // launched.
    EXPECT_FALSE(app->program.news().timer()->isActive());
    EXPECT_TRUE(app->schemeHandlers.starts.isEmpty());
    // The only box is the network warning raised by the failure; the earlier open added none.
    ASSERT_EQ(app->dialogs.messages.size(), 1);
    EXPECT_EQ(app->dialogs.messages[0].text, QStringLiteral("不能连接网络，请检查后重启本软件！"));

    // Refused at once from now on.
    openTypedAddress();
    // After the failure an open is refused at once with a further box instead of waiting.
    EXPECT_EQ(app->dialogs.messages.size(), 2);
}

TEST_F(LateMessagePageTest, ASlowPageBringsTheNoticeThenTheNewsAndOpensWhatWaited) {
    LocalHttpServer server;
    // Answers only after about two seconds, sleeping in 100 ms steps and stopping early once the
    // server is stopping, so shutdown does not wait for the whole delay.
    server.server.Get("/msg.htm", [&server](const httplib::Request&, httplib::Response& answer) {
        for (int i = 0; i < 20 && !server.stopping; ++i)
            std::this_thread::sleep_for(100ms);
        answer.set_content("<a href=\"/index.htm\">home</a> <a href=\"3.2\">download</a>",
                           "text/html");
    });
    // The news page fetched after the message page; its text is looked for in the news view at the
    // end.
    server.server.Get("/new/realnews/7.htm",
                      [](const httplib::Request&, httplib::Response& answer) {
                          answer.set_content("<p>today's news</p>", "text/html");
                      });
    server.start();
    start(quint16(server.port));

    EXPECT_FALSE(app->program.messagePage()) << "the window waited for the slow page";
    EXPECT_TRUE(app->dialogs.messages.isEmpty());
    EXPECT_TRUE(controls().newsStrip->isHidden());
    EXPECT_TRUE(controls().statusLine->isHidden());
    openTypedAddress();
    EXPECT_TRUE(app->schemeHandlers.starts.isEmpty());

    bool newsShownAtNotice = true;
    qsizetype launchesAtNotice = -1;
    // Captures the state at the moment the notice box is shown: whether the news strip is visible
    // and how many launches happened.
    app->dialogs.onMessage = [&](const ScriptedDialogs::Shown&) {
        newsShownAtNotice = !controls().newsStrip->isHidden();
        launchesAtNotice = app->schemeHandlers.starts.size();
    };
    // The spy is set up before the wait, so a pageShown emitted during it is counted.
    QSignalSpy newsShown(controls().news, &NewsView::pageShown);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !controls().newsStrip->isHidden(); }, 10000));

    ASSERT_EQ(app->dialogs.messages.size(), 1);
    EXPECT_EQ(app->dialogs.messages[0].text,
              QStringLiteral("Vanelink已有新版本更新，\n\r请到我们的网站下载最新版本！"));
    // The order checked: the notice comes first with no news and no launch, then the waiting
    // address is launched and the news appears.
    EXPECT_FALSE(newsShownAtNotice) << "the notice comes before the news";
    EXPECT_EQ(launchesAtNotice, 0) << "addresses wait until the notice is answered";
    EXPECT_EQ(app->schemeHandlers.starts,
              QList<RecordingSchemeHandlers::Start>({{QStringLiteral("http"), typedAddress}}));
    EXPECT_TRUE(controls().statusLine->isHidden());
    EXPECT_TRUE(app->program.news().timer()->isActive());
    // The page may have been shown before the wait began, so a count above zero is enough.
    ASSERT_TRUE(newsShown.count() > 0 || newsShown.wait(10000));
    EXPECT_TRUE(controls().news->toPlainText().contains(QStringLiteral("today's news")));
}

} // namespace
