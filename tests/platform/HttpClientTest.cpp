/*
 * Exercises QtHttpClient against a local httplib server and a HostileSite. Bodies are handed over
 * whatever the status, refused connections and time limits become failures with an error text, and
 * size limits cut oversized, endless or gzip bodies. SetUp registers four routes before starting
 * the LocalHttpServer. The last test runs the client through MessagePageFetch and PageDecoder to
 * check both the decoded page and the failed-fetch page.
 */
#include "platform/HttpClient.h"

#include "news/MessagePage.h"
#include "platform/Clock.h"
#include "support/HostileSite.h"
#include "support/LocalHttpServer.h"
#include "support/PeakMemory.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>
#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;

class QtHttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        local.server.Get("/msg.htm", [](const httplib::Request&, httplib::Response& response) {
            // Non-ASCII bytes check that get() hands the body over unchanged; the last test
            // expects them decoded into the page text.
            response.set_content("<a href=\"3.1\">\xb0\xe6\xb1\xbe</a>", "text/html");
        });
        local.server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("<a href=\"3.2\">gone</a>", "text/html");
        });
        local.server.Get("/huge", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(3 * 1024 * 1024, 'h'), "text/plain");
        });
        local.server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider(
                "text/plain", [this](size_t, httplib::DataSink& sink) {
                    for (int i = 0; i < 20 && !local.stopping; ++i)
                        std::this_thread::sleep_for(50ms);
                    if (local.stopping)
                        return false;
                    return sink.write("x", 1);
                });
        });
        local.start();
    }

    LocalHttpServer local;
};

TEST_F(QtHttpClientTest, HandsOverTheBodyOfAnyResponse) {
    QtHttpClient http;
    const HttpClient::Response ok = http.get(QUrl(local.url(QStringLiteral("/msg.htm"))));
    EXPECT_TRUE(ok.received);
    EXPECT_EQ(ok.body, QByteArray("<a href=\"3.1\">\xb0\xe6\xb1\xbe</a>"));

    // A 404 still counts as received: received says that a response arrived, whatever its status.
    const HttpClient::Response missing = http.get(QUrl(local.url(QStringLiteral("/missing"))));
    EXPECT_TRUE(missing.received);
    EXPECT_EQ(missing.body, QByteArray("<a href=\"3.2\">gone</a>"));
}

TEST_F(QtHttpClientTest, ARefusedConnectionIsAFailureWithItsDescription) {
    // The probe takes a free local port and closes it, so nothing listens there when the client
    // connects.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    QtHttpClient http;
    const HttpClient::Response refused =
        http.get(QUrl(QStringLiteral("http://127.0.0.1:%1/msg.htm").arg(port)));
    EXPECT_FALSE(refused.received);
    EXPECT_TRUE(refused.body.isEmpty());
    EXPECT_TRUE(refused.error.contains(QStringLiteral("refused"), Qt::CaseInsensitive))
        << refused.error.toStdString();
}

TEST_F(QtHttpClientTest, ASlowServerEndsAtTheTimeLimit) {
    // The limit ends the request while /slow is still sending. The 10 s bound shows that the
    // limit, not the server, ended it.
    QtHttpClient http(1500ms);
    QElapsedTimer elapsed;
    elapsed.start();
    const HttpClient::Response slow = http.get(QUrl(local.url(QStringLiteral("/slow"))));
    EXPECT_FALSE(slow.received);
    EXPECT_EQ(slow.error, QStringLiteral("Operation timed out"));
    EXPECT_LT(elapsed.elapsed(), 10000); // the server never finishes
}

TEST_F(QtHttpClientTest, AHugeBodyIsCutAtTheSizeLimit) {
    // Against the 3 MiB /huge body, a 64 KiB limit keeps received true and keeps exactly the first
    // 64 KiB.
    QtHttpClient http(QtHttpClient::defaultTimeLimit, 64 * 1024);
    const HttpClient::Response huge = http.get(QUrl(local.url(QStringLiteral("/huge"))));
    EXPECT_TRUE(huge.received);
    EXPECT_EQ(huge.body, QByteArray(64 * 1024, 'h'));
}

TEST(QtHttpClientBoundsTest, AnEndlessBodyPilesNothingUpWhileThisThreadIsBusy) {
    HostileSite site;
    QtHttpClient http;
    const PeakMemory memory;
    QObject context;
    std::optional<HttpClient::Response> response;
    http.getAsync(QUrl(site.url("/endless")), &context, [&](const HttpClient::Response& got) {
        response = got;
        // The callback blocks the main thread. The memory bound checks that the client stops
        // taking body bytes at the limit rather than buffering the endless stream meanwhile.
        std::this_thread::sleep_for(1500ms); // busy, as when laying out a page
    });
    QElapsedTimer waited;
    waited.start();
    // The event loop must run for the queued callback to reach the context object; the wait is
    // capped at 10 s.
    while (!response && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    QTest::qWait(500); // whatever the network thread read meanwhile arrives

    ASSERT_TRUE(response);
    EXPECT_TRUE(response->received);
    EXPECT_EQ(response->body.size(), QtHttpClient::defaultSizeLimit);
    EXPECT_LT(memory.growthMiB(), 100);
}

TEST(QtHttpClientBoundsTest, AGzipBombIsHandedOverAsItCameNeverInflated) {
    HostileSite site;
    QtHttpClient http(3000ms);
    const HttpClient::Response bomb = http.get(QUrl(site.url("/bomb")));
    EXPECT_TRUE(bomb.received) << bomb.error.toStdString();
    // The body must equal the compressed bytes as served, cut to defaultSizeLimit, so the gzip
    // content is never inflated.
    EXPECT_EQ(bomb.body,
              QByteArray::fromStdString(gzipBomb(2048)).left(QtHttpClient::defaultSizeLimit));
}

TEST_F(QtHttpClientTest, GetUrlFetchesTheMessagePageFromARealServer) {
    QtHttpClient http;
    SteadyClock clock;
    PageDecoder decoder(clock);
    MessagePageFetch fetch(http, decoder);
    fetch.start(QUrl(local.url(QStringLiteral("/msg.htm"))));
    fetch.waitUntil(QDeadlineTimer::Forever);
    ASSERT_TRUE(fetch.page());
    EXPECT_TRUE(fetch.page()->isFetched());
    EXPECT_EQ(fetch.page()->text(), QStringLiteral("<a href=\"3.1\">版本</a>"));
    EXPECT_EQ(fetch.page()->links(), QStringList{QStringLiteral("3.1")});

    local.server.stop();
    QtHttpClient fresh; // no kept-alive connection to the stopped server
    MessagePageFetch refused(fresh, decoder);
    refused.start(QUrl(local.url(QStringLiteral("/msg.htm"))));
    refused.waitUntil(QDeadlineTimer::Forever);
    ASSERT_TRUE(refused.page());
    // A failed fetch still yields a page: it is marked not fetched, has no text and has a nonempty
    // error text.
    EXPECT_FALSE(refused.page()->isFetched());
    EXPECT_TRUE(refused.page()->text().isEmpty());
    EXPECT_FALSE(refused.page()->errorText().isEmpty());
}

} // namespace
