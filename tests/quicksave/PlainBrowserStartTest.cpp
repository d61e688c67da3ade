// Real firefox-esr and chromium started as a user starts them: a fresh home with
// XDG_CONFIG_HOME inside it, no profile argument, no preference file, under a virtual
// display. A served page with a Chinese title is listed with that title soon after it
// loaded, and after the tab moved on to a second page only the second is listed. The delays
// from a page's load to its listing are printed. Skipped where a browser or Xvfb is missing.

#include "browsers/OpenPages.h"
#include "support/LocalHttpServer.h"
#include "support/ModuleBeside.h"
#include "support/RealBrowserTest.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>

namespace {

constexpr int loadWaitMs = 180000;   // a browser's first start on a loaded machine
constexpr int listingWaitMs = 60000; // the first session file of a fresh profile
constexpr int promptlyMs = 3000;     // from a page's load to the dialog opening

// Two pages of a local server. The first reports its load and moves its tab on to the second
// when told to, as a click on a link does; the second reports its load.
class TwoPages {
public:
    TwoPages() {
        server_.server.Get("/first.html", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(page(firstTitle(), "first",
                                      "setInterval(function () { fetch('/next').then(function (r)"
                                      " { return r.text(); }).then(function (t) {"
                                      " if (t === 'go') location.href = '/second.html'; }); },"
                                      " 200);"),
                                 "text/html; charset=utf-8");
        });
        server_.server.Get(
            "/second.html", [](const httplib::Request&, httplib::Response& response) {
                response.set_content(page(secondTitle(), "second", ""), "text/html; charset=utf-8");
            });
        server_.server.Get("/loaded", [this](const httplib::Request& request, httplib::Response&) {
            (request.get_param_value("page") == "first" ? firstLoaded_ : secondLoaded_)
                .store(clock_.elapsed());
        });
        server_.server.Get("/next", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(moveOn_ ? "go" : "wait", "text/plain");
        });
        clock_.start();
        server_.start();
    }

    QString firstAddress() const { return server_.url("/first.html"); }
    QString secondAddress() const { return server_.url("/second.html"); }
    static QString firstTitle() { return QStringLiteral("第一页：中文标题"); }
    static QString secondTitle() { return QStringLiteral("第二页：中文标题"); }

    // Milliseconds on clock() when the page loaded; nullopt while it has not.
    std::optional<qint64> firstLoaded() const { return loaded(firstLoaded_); }
    std::optional<qint64> secondLoaded() const { return loaded(secondLoaded_); }
    void moveOn() { moveOn_ = true; }
    const QElapsedTimer& clock() const { return clock_; }

private:
    static std::string page(const QString& title, const char* name, const char* script) {
        return ("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title +
                "</title></head><body onload=\"fetch('/loaded?page=" + name + "')\"><p>" + title +
                "</p><script>" + script + "</script></body></html>\n")
            .toStdString();
    }
    static std::optional<qint64> loaded(const std::atomic<qint64>& at) {
        const qint64 value = at.load();
        return value < 0 ? std::nullopt : std::optional(value);
    }

    QElapsedTimer clock_;
    std::atomic<qint64> firstLoaded_{-1};
    std::atomic<qint64> secondLoaded_{-1};
    std::atomic<bool> moveOn_{false};
    LocalHttpServer server_; // stops before the members its handlers use
};

// The titles the harvest lists for an address, one line each.
std::string titlesAt(const QList<OpenPage>& pages, const QString& address) {
    QString titles;
    for (const OpenPage& page : pages)
        if (page.address == address)
            titles += page.kind + QStringLiteral(" | ") + page.title + u'\n';
    return titles.toStdString();
}

std::string listedWith(const QString& title) {
    return (QStringLiteral("HTMLDocument | ") + title + u'\n').toStdString();
}

class PlainBrowserStart : public RealBrowserTest {
protected:
    void startPlainly(const QString& program, const QStringList& arguments) {
        startBrowser(program, arguments + QStringList{pages_.firstAddress()});
    }

    QList<OpenPage> harvest() const {
        return BrowserSessions(home_.path(), home_.file(".config"), sharedModuleBeside())
            .openPages();
    }

    // Waits until loaded() tells a time; nullopt when the browser ended or took too long.
    std::optional<qint64> waitForLoad(const std::function<std::optional<qint64>()>& loaded) {
        QDeadlineTimer deadline(loadWaitMs);
        while (!loaded() && !deadline.hasExpired() && browser_.isRunning())
            QThread::msleep(50);
        return loaded();
    }

    // Milliseconds from loadedAt until the harvest lists the address with the title.
    std::optional<qint64> delayToListing(qint64 loadedAt, const QString& address,
                                         const QString& title) {
        QDeadlineTimer deadline(listingWaitMs);
        while (!deadline.hasExpired() && browser_.isRunning()) {
            if (titlesAt(harvest(), address) == listedWith(title))
                return pages_.clock().elapsed() - loadedAt;
            QThread::msleep(100);
        }
        return std::nullopt;
    }

    // The first page listed with its title; then, 3 s after the tab moved on to the second
    // page, the second listed and the first no more, the second with its title when the
    // browser's files have it by then.
    void expectThePageShownNow(const char* browser, bool titlePromptly) {
        const std::optional<qint64> firstLoaded =
            waitForLoad([this] { return pages_.firstLoaded(); });
        ASSERT_TRUE(firstLoaded) << "the first page never loaded";
        const auto first =
            delayToListing(*firstLoaded, pages_.firstAddress(), TwoPages::firstTitle());
        ASSERT_TRUE(first) << "the first page was never listed with its title";
        std::printf("%s, fresh profile: first page listed with its title %lld ms after it loaded\n",
                    browser, static_cast<long long>(*first));

        pages_.moveOn();
        const std::optional<qint64> secondLoaded =
            waitForLoad([this] { return pages_.secondLoaded(); });
        ASSERT_TRUE(secondLoaded) << "the tab never moved on to the second page";
        const qint64 waited = pages_.clock().elapsed() - *secondLoaded;
        if (waited < promptlyMs)
            QThread::msleep(promptlyMs - waited);
        const QList<OpenPage> shown = harvest();
        EXPECT_EQ(titlesAt(shown, pages_.firstAddress()), "");
        const std::string secondShown = titlesAt(shown, pages_.secondAddress());
        if (titlePromptly || secondShown != listedWith(QString())) {
            EXPECT_EQ(secondShown, listedWith(TwoPages::secondTitle()));
        }
        const std::optional<qint64> second =
            delayToListing(*secondLoaded, pages_.secondAddress(), TwoPages::secondTitle());
        ASSERT_TRUE(second);
        std::printf("%s: second page listed with its title %lld ms after it loaded\n", browser,
                    static_cast<long long>(*second));
    }

    TwoPages pages_;
};

} // namespace

TEST_F(PlainBrowserStart, FirefoxListsThePageItShowsNowWithItsTitle) {
    requireBrowser(QStringLiteral("firefox-esr"));
    if (IsSkipped() || HasFatalFailure())
        return;
    startPlainly(QStringLiteral("firefox-esr"), {});
    expectThePageShownNow("firefox-esr", true);
}

TEST_F(PlainBrowserStart, ChromiumListsThePageItShowsNowWithItsTitle) {
    requireBrowser(QStringLiteral("chromium"));
    if (IsSkipped() || HasFatalFailure())
        return;
    startPlainly(QStringLiteral("chromium"), RealBrowsers::chromiumQuietArguments());
    // Chromium records a title in its history about 10 s after the page loaded; until then
    // the dialog fetches it when the page is picked.
    expectThePageShownNow("chromium", false);
}
