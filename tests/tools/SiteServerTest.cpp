/*
 * Runs the site server program as a child process on a free loopback port and checks it over HTTP.
 * It covers files and folder indexes served as text/html, 404 for missing files, and no path
 * leading outside the served folder. It also checks a loopback-only listener and every page of the
 * shipped site.
 */
#include "news/MessagePage.h"
#include "platform/Clock.h"
#include "platform/HttpClient.h"
#include "support/TempProgramFolder.h"

#include <QProcess>
#include <QTcpServer>
#include <QThread>
#include <gtest/gtest.h>
#include <httplib.h>

namespace {

// The site server program serving a temporary folder; "secret.txt" lies beside the folder.
class SiteServerTest : public ::testing::Test {
protected:
    void SetUp() override { serve(folder.file(QStringLiteral("site"))); }

    // Writes the same test files each time, so a second call changes only the folder served; any
    // earlier server is killed first.
    void serve(const QString& site) {
        folder.write(QStringLiteral("site/index.htm"), "home");
        folder.write(QStringLiteral("site/msg.htm"), "<a href=\"3.1\">3.1</a>");
        folder.write(QStringLiteral("site/second/index.htm"), "second");
        folder.write(QStringLiteral("site/Ibbs/index.asp"), "forum");
        folder.write(QStringLiteral("secret.txt"), "secret");

        server.kill();
        server.waitForFinished();
        // Listening on port 0 has the system choose a port, and the probe is closed before the
        // server is started on it.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
        probe.close();
        server.start(QStringLiteral(LINKVANE_SITE_SERVER), {QString::number(port), site});
        ASSERT_TRUE(server.waitForStarted());
        // Waits until the server answers: at most 200 tries 25 ms apart, about five seconds.
        for (int i = 0; i < 200 && !client().Get("/msg.htm"); ++i)
            QThread::msleep(25);
    }
    void TearDown() override {
        server.kill();
        server.waitForFinished();
    }

    httplib::Client client() const { return httplib::Client("127.0.0.1", port); }

    TempProgramFolder folder;
    QProcess server;
    quint16 port = 0;
};

TEST_F(SiteServerTest, ServesFilesAndFolderIndexes) {
    struct Case {
        const char* path;
        int status;
        std::string body;
    };
    // Folder paths are answered with their index.htm, and the query string after index.asp does
    // not change the file served.
    const std::vector<Case> cases = {
        {"/", 200, "home"},          {"/msg.htm", 200, "<a href=\"3.1\">3.1</a>"},
        {"/second/", 200, "second"}, {"/Ibbs/index.asp?ibbs=corvex", 200, "forum"},
        {"/nothing.htm", 404, ""},
    };
    for (const Case& c : cases) {
        const httplib::Result result = client().Get(c.path);
        ASSERT_TRUE(result) << c.path;
        EXPECT_EQ(result->status, c.status) << c.path;
        if (c.status == 200) {
            EXPECT_EQ(result->body, c.body) << c.path;
            EXPECT_EQ(result->get_header_value("Content-Type"), "text/html") << c.path;
        }
    }
}

TEST_F(SiteServerTest, NeverServesOutsideItsFolder) {
    // Plain, percent-encoded and backslash forms of a parent-folder step; each must fail and must
    // not leak the file's text.
    for (const char* path : {"/../secret.txt", "/%2e%2e/secret.txt", "/second/../../secret.txt",
                             "/..%2fsecret.txt", "/../", "/..\\secret.txt"}) {
        const httplib::Result result = client().Get(path);
        ASSERT_TRUE(result) << path;
        EXPECT_NE(result->status, 200) << path;
        EXPECT_EQ(result->body.find("secret"), std::string::npos) << path;
    }
}

TEST_F(SiteServerTest, ListensOnTheLoopbackAddressOnly) {
    QFile tcp(QStringLiteral("/proc/net/tcp"));
    ASSERT_TRUE(tcp.open(QIODevice::ReadOnly));
    // Local address column: 0100007F is 127.0.0.1.
    const QByteArray listening = QByteArray(":") +
                                 QByteArray::number(port, 16).toUpper().rightJustified(4, '0') +
                                 " 00000000:0000 0A";
    // Each line gives the local address as hex address:port, then the remote address, then the
    // state, where 0A means listening. For port 8080 the search text is ":1F90 00000000:0000 0A",
    // and the eight characters before it are the address.
    const QByteArray table = tcp.readAll();
    const qsizetype at = table.indexOf(listening);
    // At least eight bytes must come before the match for the address to be read.
    ASSERT_GE(at, 8);
    EXPECT_EQ(table.mid(at - 8, 8), QByteArray("0100007F"));
}

TEST_F(SiteServerTest, TheShippedSiteNamesTheCurrentEditionAndServesEveryPage) {
    // Restarts the server on the shipped site in the source tree, then fetches its message page
    // with the program's own page fetch.
    serve(QStringLiteral(LINKVANE_SOURCE_DIR "/site"));
    QtHttpClient http;
    SteadyClock clock;
    const PageDecoder decoder(clock);
    MessagePageFetch fetch(http, decoder);
    fetch.start(QUrl(QStringLiteral("http://127.0.0.1:%1/msg.htm").arg(port)));
    fetch.waitUntil(QDeadlineTimer::Forever);
    ASSERT_TRUE(fetch.page() && fetch.page()->isFetched());
    EXPECT_TRUE(fetch.page()->text().contains(QStringLiteral("欢迎使用")));
    ASSERT_FALSE(fetch.page()->links().isEmpty());
    EXPECT_EQ(fetch.page()->links().first(), QStringLiteral("3.1"));
    EXPECT_FALSE(fetch.page()->announcesNewerEdition(QStringLiteral("3.1")));

    for (const char* path :
         {"/", "/new/realnews/1.htm", "/new/realnews/2.htm", "/new/entnews/1.htm",
          "/new/entnews/2.htm", "/new/article.htm", "/Ibbs/index.asp?ibbs=corvex", "/second/"}) {
        const httplib::Result result = client().Get(path);
        ASSERT_TRUE(result) << path;
        EXPECT_EQ(result->status, 200) << path;
    }
}

} // namespace
