#include "quicksave/TitleFetcher.h"

#include "platform/Codec.h"
#include "platform/HttpClient.h"
#include "support/LocalHttpServer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTest>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

constexpr qint64 tenMegabytes = 10 * 1024 * 1024;

// Pages of every kind a title fetch meets.
class TitleSite {
public:
    TitleSite() {
        httplib::Server& s = server_.server;
        s.Get("/gbk", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(("<html><head><title>" + Codec::encode(QStringLiteral("网易新闻")) +
                           "</title></head></html>")
                              .toStdString(),
                          "text/html; charset=GBK");
        });
        s.Get("/utf8", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(("<meta charset=\"utf-8\"><title>" +
                           QStringLiteral("百度一下，你就知道").toUtf8() + "</title>")
                              .toStdString(),
                          "text/html");
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& r) {
            for (int waited = 0; waited < 20000 && !server_.stopping; waited += 50)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            r.set_content("<title>Too late</title>", "text/html");
        });
        // Ten megabytes with the title only at their end, past what is read.
        s.Get("/huge", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(std::string(tenMegabytes, ' ') + "<title>Deep down</title>", "text/html");
        });
        // No title, and a meta element left open over 37,400 charsets.
        s.Get("/charsets", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("<meta" + QByteArray("charset").repeated(37400).toStdString(),
                          "text/html");
        });
        s.Get("/charsets-titled", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("<title>Found</title><meta" +
                              QByteArray("charset").repeated(37400).toStdString(),
                          "text/html");
        });
        s.Get("/loop",
              [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/loop"); });
        s.Get("/cookie", [this](const httplib::Request& request, httplib::Response& r) {
            cookieSent_ = request.has_header("Cookie");
            r.set_header("Set-Cookie", "session=1");
            r.set_content("<title>Cookie</title>", "text/html");
        });
        server_.start();
    }

    QString url(const char* path) const { return server_.url(QLatin1String(path)); }
    bool cookieSent() const { return cookieSent_; }

private:
    std::atomic<bool> cookieSent_{false};
    LocalHttpServer server_;
};

// A QtHttpClient that notes whether the event loop has run since the last response came:
// each response posts a note before it is handed on, and runs afterResponse once it was.
class NotingHttpClient : public HttpClient {
public:
    void getAsync(const QUrl& url, QObject* context, Done done) override {
        http_.getAsync(url, context, [this, done = std::move(done)](const Response& response) {
            loopRanSinceResponse = false;
            QMetaObject::invokeMethod(
                &notes_, [this] { loopRanSinceResponse = true; }, Qt::QueuedConnection);
            done(response);
            if (afterResponse)
                afterResponse();
        });
    }

    bool loopRanSinceResponse = false;
    std::function<void()> afterResponse;

private:
    QtHttpClient http_{TitleFetcher::timeLimit, TitleFetcher::maxBytes};
    QObject notes_;
};

class TitleFetcherTest : public ::testing::Test {
protected:
    // The name the fetch hands over, and how long after the call it came.
    std::pair<std::optional<QString>, qint64> fetch(const QString& address) {
        std::optional<QString> name;
        QElapsedTimer clock;
        clock.start();
        fetcher_.fetch(address, &context_, [&](const QString& got) { name = got; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return name.has_value(); }, 15000))
            << "the fetch never answered";
        return {name, clock.elapsed()};
    }

    TitleSite site_;
    QtHttpClient http_{TitleFetcher::timeLimit, TitleFetcher::maxBytes};
    TitleFetcher fetcher_{http_};
    QObject context_;
};

} // namespace

TEST_F(TitleFetcherTest, ThePagesTitleInItsCharsetElseTheHostName) {
    const struct {
        const char* path;
        QString name;
    } cases[] = {
        {"/gbk", QStringLiteral("网易新闻")},      {"/utf8", QStringLiteral("百度一下，你就知道")},
        {"/huge", QStringLiteral("127.0.0.1")},    {"/loop", QStringLiteral("127.0.0.1")},
        {"/missing", QStringLiteral("127.0.0.1")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fetch(site_.url(c.path)).first, c.name) << c.path;
}

TEST_F(TitleFetcherTest, ASlowServerIsGivenUpAfterTheTimeLimitWithoutHoldingTheCaller) {
    std::optional<QString> name;
    QElapsedTimer clock;
    clock.start();
    fetcher_.fetch(site_.url("/slow"), &context_, [&](const QString& got) { name = got; });
    EXPECT_LT(clock.elapsed(), 1000) << "the call waited for the page";
    EXPECT_FALSE(name);
    ASSERT_TRUE(QTest::qWaitFor([&] { return name.has_value(); }, 15000));
    // The server answers only after 20 s: the host name is what a fetch given up yields.
    EXPECT_EQ(*name, "127.0.0.1");
}

TEST_F(TitleFetcherTest, NoCookieIsSentEvenAfterTheSiteSetOne) {
    EXPECT_EQ(fetch(site_.url("/cookie")).first, "Cookie");
    EXPECT_EQ(fetch(site_.url("/cookie")).first, "Cookie");
    EXPECT_FALSE(site_.cookieSent());
}

TEST_F(TitleFetcherTest, OnlyHttpAndHttpsAreFetched) {
    for (const char* address :
         {"ftp://files.example.cn/a.html", "file:///home/u/a.html", "mms://media.example.cn/"}) {
        std::optional<QString> name;
        fetcher_.fetch(QString::fromLatin1(address), &context_,
                       [&](const QString& got) { name = got; });
        ASSERT_TRUE(name) << address;
        EXPECT_EQ(*name, QUrl(QString::fromLatin1(address)).host()) << address;
    }
}

TEST_F(TitleFetcherTest, APageBuiltToStallAParserIsReadWhileTheEventLoopRuns) {
    NotingHttpClient http;
    TitleFetcher fetcher(http);
    for (const auto& [path, name] :
         {std::pair{"/charsets", "127.0.0.1"}, std::pair{"/charsets-titled", "Found"}}) {
        std::optional<QString> got;
        bool loopRanFirst = false;
        fetcher.fetch(site_.url(path), &context_, [&](const QString& title) {
            got = title;
            loopRanFirst = http.loopRanSinceResponse;
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, 15000)) << path;
        EXPECT_EQ(*got, name) << path;
        EXPECT_TRUE(loopRanFirst) << path << ": the page was read while the event loop waited";
    }
}

TEST_F(TitleFetcherTest, ATitleReadAfterItsContextWentIsNotHandedOver) {
    NotingHttpClient http;
    TitleFetcher fetcher(http);
    auto context = std::make_unique<QObject>();
    bool answered = false;
    http.afterResponse = [&] { context.reset(); };
    fetcher.fetch(site_.url("/charsets-titled"), context.get(),
                  [&](const QString&) { answered = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !context; }, 15000));
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);
}
