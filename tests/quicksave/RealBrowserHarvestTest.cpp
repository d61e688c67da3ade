// The open-page harvest against real browsers: firefox-esr and chromium run under a virtual
// display with a temporary home, show pages of a local HTTP server and one from the disk,
// and the harvest reads what they wrote. Skipped where a browser or Xvfb is not installed.

#include "browsers/OpenPages.h"
#include "platform/SqliteReader.h"
#include "support/LocalHttpServer.h"
#include "support/ModuleBeside.h"
#include "support/RealBrowserTest.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Long enough for a browser's first start on a loaded machine.
constexpr int sessionWaitMs = 180000;

QByteArray htmlPage(const QString& title) {
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title.toUtf8() +
           "</title></head><body><p>" + title.toUtf8() + "</p></body></html>\n";
}

// Two pages served over HTTP, the second with a Chinese title, and one page on the disk.
class ShownPages {
public:
    explicit ShownPages(const TempProgramFolder& home) {
        for (const auto& [path, title] :
             {std::pair{"/first.html", firstTitle()}, std::pair{"/second.html", secondTitle()}}) {
            const QByteArray body = htmlPage(title);
            server_.server.Get(path, [body](const httplib::Request&, httplib::Response& response) {
                response.set_content(body.toStdString(), "text/html; charset=utf-8");
            });
        }
        server_.start();
        home.write("pages/local.html", htmlPage(localTitle()));
        localAddress_ = QStringLiteral("file://") + home.file("pages/local.html");
    }

    // The addresses in the order the browser opens them as tabs.
    QStringList addresses() const {
        return {server_.url("/first.html"), server_.url("/second.html"), localAddress_};
    }
    QList<OpenPage> expected() const {
        const QStringList all = addresses();
        return {{"HTMLDocument", firstTitle(), all[0]},
                {"HTMLDocument", secondTitle(), all[1]},
                {"HTMLDocument", localTitle(), all[2]}};
    }

private:
    static QString firstTitle() { return QStringLiteral("First served page"); }
    static QString secondTitle() { return QStringLiteral("第二个页面：中文标题"); }
    static QString localTitle() { return QStringLiteral("本地文件页面"); }

    LocalHttpServer server_;
    QString localAddress_;
};

// What the harvest of the home yields once it equals the expected pages, or at the deadline.
QList<OpenPage> harvestWhenShown(const BrowserSessions& sessions, const QList<OpenPage>& expected,
                                 const ProcessGroup& browser) {
    QDeadlineTimer deadline(sessionWaitMs);
    QList<OpenPage> pages;
    while (!deadline.hasExpired() && browser.isRunning()) {
        pages = sessions.openPages();
        if (pages == expected)
            break;
        QThread::msleep(250);
    }
    return pages;
}

// One line per page: kind, title and address.
std::string described(const QList<OpenPage>& pages) {
    QString text;
    for (const OpenPage& page : pages)
        text += QStringLiteral("%1 | %2 | %3\n").arg(page.kind, page.title, page.address);
    return text.toStdString();
}

class RealBrowserHarvest : public RealBrowserTest {
protected:
    BrowserSessions sessions() const {
        return {home_.path(), home_.file(".config"), sharedModuleBeside()};
    }

    // The harvest lists the shown pages in order while the browser runs, and nothing after.
    // history names the browser's history database, whose rows explain a failure.
    void expectShownWhileRunningAndNothingAfter(const ShownPages& shown, const QString& history) {
        EXPECT_EQ(described(harvestWhenShown(sessions(), shown.expected(), browser_)),
                  described(shown.expected()))
            << historyRows(history) << browserOutput();
        ASSERT_TRUE(browser_.isRunning()) << "the browser ended before the test";

        browser_.end();
        EXPECT_EQ(described(sessions().openPages()), "");
    }

private:
    // Every address the history database holds with its title, one per line.
    static std::string historyRows(const QString& path) {
        const std::unique_ptr<SqliteReader> history = moduleBeside().sqliteSnapshot(path);
        if (!history)
            return "no readable history at " + path.toStdString() + "\n";
        const bool chromium = history->isTable(QStringLiteral("urls"));
        std::string rows = "the history holds:\n";
        history->query(
            chromium ? "SELECT url, title FROM urls" : "SELECT url, title FROM moz_places", {},
            [&](const QVariantList& row) {
                rows += (row[0].toString() + " | " + row[1].toString() + "\n").toStdString();
            });
        return rows;
    }
};

} // namespace

TEST_F(RealBrowserHarvest, FirefoxTabsInOrderWhileRunningAndNothingAfter) {
    requireBrowser(QStringLiteral("firefox-esr"));
    if (IsSkipped() || HasFatalFailure())
        return;
    const ShownPages shown(home_);
    const QString profile = RealBrowsers::firefoxProfile(home_);
    startBrowser(QStringLiteral("firefox-esr"),
                 QStringList{QStringLiteral("--no-remote"), QStringLiteral("--profile"), profile} +
                     shown.addresses());

    expectShownWhileRunningAndNothingAfter(shown, QDir(profile).filePath("places.sqlite"));
}

TEST_F(RealBrowserHarvest, ChromiumTabsInOrderWhileRunningAndNothingAfter) {
    requireBrowser(QStringLiteral("chromium"));
    if (IsSkipped() || HasFatalFailure())
        return;
    const ShownPages shown(home_);
    startBrowser(QStringLiteral("chromium"),
                 RealBrowsers::chromiumArguments(home_.file(".config/chromium")) +
                     shown.addresses());

    expectShownWhileRunningAndNothingAfter(shown, home_.file(".config/chromium/Default/History"));
}
