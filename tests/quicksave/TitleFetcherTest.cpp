/*
 * Tests the title fetch end to end against a local HTTP server, and the title parser on its own.
 * TitleSite serves pages a fetch must cope with: GBK and UTF-8 titles, a reply held back for up to
 * 20 s, a ten-megabyte body, bodies built to stall a parser, a self-redirect, a missing page and a
 * page that sets a cookie. The fixture pairs a TitleFetcher with a QtHttpClient built from the
 * fetcher's own time and size limits, and turns the event loop until each asynchronous answer
 * comes. NotingHttpClient wraps such a client to tell whether the event loop turned between a
 * response and the answer, and to act right after a response. The PageTitle tests feed bodies and
 * content types straight to the parser.
 */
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
    // Every route is registered before start(), so all pages are in place before a test's first
    // fetch.
    TitleSite() {
        httplib::Server& s = server_.server;
        s.Get("/gbk", [](const httplib::Request&, httplib::Response& r) {
            // Only the GBK in the header says how to read the bytes Codec::encode yields, so the
            // expected name comes back only if the fetch decodes by the header's charset.
            r.set_content(("<html><head><title>" + Codec::encode(QStringLiteral("网易新闻")) +
                           "</title></head></html>")
                              .toStdString(),
                          "text/html; charset=GBK");
        });
        // The header names no charset here; the body declares utf-8 in a meta element instead.
        s.Get("/utf8", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(("<meta charset=\"utf-8\"><title>" +
                           QStringLiteral("百度一下，你就知道").toUtf8() + "</title>")
                              .toStdString(),
                          "text/html");
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& r) {
            // Checking server_.stopping every 50 ms lets the handler end soon after the server
            // stops instead of holding its shutdown for the full 20 s.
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
            // 37,400 repetitions of "charset" make 261,800 bytes, with no closing '>'.
            r.set_content("<meta" + QByteArray("charset").repeated(37400).toStdString(),
                          "text/html");
        });
        s.Get("/charsets-titled", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("<title>Found</title><meta" +
                              QByteArray("charset").repeated(37400).toStdString(),
                          "text/html");
        });
        // The page redirects to itself, so a fetch that follows redirects has to give up; the
        // first test expects the host name for it.
        s.Get("/loop",
              [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/loop"); });
        s.Get("/cookie", [this](const httplib::Request& request, httplib::Response& r) {
            // Each request overwrites the flag, so after several fetches it tells only whether the
            // last request carried a Cookie header.
            cookieSent_ = request.has_header("Cookie");
            r.set_header("Set-Cookie", "session=1");
            r.set_content("<title>Cookie</title>", "text/html");
        });
        server_.start();
    }

    QString url(const char* path) const { return server_.url(QLatin1String(path)); }
    bool cookieSent() const { return cookieSent_; }

private:
    // Atomic because the handler writes it on the server's thread while tests read it on theirs;
    // declared before server_, so server_ is destroyed first and no handler runs on after the flag
    // is gone.
    std::atomic<bool> cookieSent_{false};
    LocalHttpServer server_;
};

// A QtHttpClient that notes whether the event loop has run since the last response came:
// each response posts a note before it is handed on, and runs afterResponse once it was.
class NotingHttpClient : public HttpClient {
public:
    // The flag is cleared, a note is queued to set it once the event loop reaches it, and only
    // then is the fetcher's handler called, so anything that handler queues lands behind the note.
    void getAsync(const QUrl& url, QObject* context, Done done) override {
        http_.getAsync(url, context, [this, done = std::move(done)](const Response& response) {
            loopRanSinceResponse = false;
            QMetaObject::invokeMethod(
                &notes_, [this] { loopRanSinceResponse = true; }, Qt::QueuedConnection);
            done(response);
            // Runs after done returns; the context test uses it to delete the fetch's context at
            // exactly that point.
            if (afterResponse)
                afterResponse();
        });
    }

    bool loopRanSinceResponse = false;
    std::function<void()> afterResponse;

private:
    // Same limits as the fixture's client, so the noting is the only difference in the tests that
    // use this one.
    QtHttpClient http_{TitleFetcher::timeLimit, TitleFetcher::maxBytes};
    // Receiver of the queued notes, so they run on the event loop of the thread that owns it.
    QObject notes_;
};

// Members are destroyed in reverse order: fetcher_ goes before the http_ client it was built on,
// and the site stops only after both are gone.
class TitleFetcherTest : public ::testing::Test {
protected:
    // The name the fetch hands over, and how long after the call it came.
    std::pair<std::optional<QString>, qint64> fetch(const QString& address) {
        // The callback fills name while qWaitFor turns the event loop for up to 15 s; if no answer
        // comes the EXPECT fails and the pair holds no name, so the caller's comparison fails too.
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
    // The call must return within a second and without answering yet, so waiting for the page
    // happens on the event loop, not in the caller.
    EXPECT_LT(clock.elapsed(), 1000) << "the call waited for the page";
    EXPECT_FALSE(name);
    // An answer inside this 15 s wait can only come from the fetcher giving up on its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return name.has_value(); }, 15000));
    // The server answers only after 20 s: the host name is what a fetch given up yields.
    EXPECT_EQ(*name, "127.0.0.1");
}

// The first response sets a cookie; the second request would carry it back if the client kept
// cookies, and cookieSent reports on that last request.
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

// loopRanFirst is true only if the note queued at the response was handled before the answer, so
// the answer did not come straight out of the response handler.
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
    // The context is deleted just after the response handler returns, while the title may still be
    // being read.
    http.afterResponse = [&] { context.reset(); };
    fetcher.fetch(site_.url("/charsets-titled"), context.get(),
                  [&](const QString&) { answered = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !context; }, 15000));
    // Waiting for the global pool and then processing events lets any work started for the page
    // finish and any answer it queued arrive, so answered staying false means the result was
    // dropped with its context.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);
}

TEST(PageTitle, TheFirstTitleInTheDeclaredCharset) {
    const QByteArray gbkTitle = Codec::encode(QStringLiteral("新浪首页"));
    const struct {
        const char* name;
        QByteArray body;
        QByteArray contentType;
        QString title;
    } cases[] = {
        {"GBK by the header", "<html><head><title>" + gbkTitle + "</title>",
         "text/html; charset=GBK", QStringLiteral("新浪首页")},
        {"gb2312 by a meta charset", "<meta charset=\"gb2312\"><TITLE>" + gbkTitle + "</TITLE>", "",
         QStringLiteral("新浪首页")},
        {"GBK by an http-equiv meta",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gbk\">\n<title>" +
             gbkTitle + "</title>",
         "text/html", QStringLiteral("新浪首页")},
        {"the header wins over the meta",
         "<meta charset=\"gbk\"><title>" + QStringLiteral("中文").toUtf8() + "</title>",
         "text/html;charset=\"utf-8\"", QStringLiteral("中文")},
        {"UTF-8 when nothing is declared", "<title>" + QStringLiteral("标题").toUtf8() + "</title>",
         "", QStringLiteral("标题")},
        {"an unknown charset read as UTF-8", "<title>Plain</title>", "text/html; charset=nonsense",
         "Plain"},
        {"white space and entities",
         "<title lang=\"en\">\n  Tom &amp; Jerry &lt;3&gt; &#20013;&#x6587;"
         " &quot;x&quot;\t</title>",
         "", QStringLiteral("Tom & Jerry <3> 中文 \"x\"")},
        {"the first of two", "<title>One</title><title>Two</title>", "", "One"},
        {"no title", "<html><body>no title here</body></html>", "", ""},
        {"a title cut off by the end of what came", "<title>Never closed", "", ""},
        {"an empty title", "<title> </title>", "", ""},
        {"ideographic spaces stay; HTML white space and no-break spaces are one space",
         "<title>\r\n " + QStringLiteral("\u3000新闻\u3000 头条").toUtf8() +
             "\t&nbsp;\xc2\xa0x&#12288;</title>",
         "", QStringLiteral("\u3000新闻\u3000 头条 x\u3000")},
        {"an ideographic space in a GBK page",
         "<title>" + Codec::encode(QStringLiteral("新浪\u3000首页")) + "</title>",
         "text/html; charset=gbk", QStringLiteral("新浪\u3000首页")},
        {"a title in a comment or a script is none",
         "<!-- <title>Comment</title> --><script>'<title>Script</title>'</script>"
         "<title>Page</title>",
         "", "Page"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageTitle::of(c.body, c.contentType), c.title) << c.name;
}

// Pages built to keep a backtracking parser busy for minutes read as any other page.
TEST(PageTitle, PagesBuiltToStallAParserAreReadAsAnyOther) {
    const QByteArray charsets = QByteArray("charset").repeated(37400);
    const struct {
        const char* name;
        QByteArray body;
        QString title;
    } cases[] = {
        {"no title, a meta left open", "<meta" + charsets, ""},
        {"a title, then a meta left open", "<title>Found</title><meta" + charsets, "Found"},
        {"a title, then a meta of charsets", "<title>Found</title><meta " + charsets + ">",
         "Found"},
        {"a title left open over entities", "<title>" + QByteArray("&#").repeated(100000), ""},
        {"a title of entities", "<title>" + QByteArray("&amp;").repeated(50000) + "</title>",
         QString(50000, u'&')},
    };
    // Every case passes an empty content type, so the body alone decides the charset; 50,000 &amp;
    // decode to 50,000 '&'.
    for (const auto& c : cases)
        EXPECT_EQ(PageTitle::of(c.body, ""), c.title) << c.name;
}
