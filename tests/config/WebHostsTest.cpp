/*
 * Checks WebHosts in three ways. load reads Web.ini from a program folder and keeps the built-in
 * value for each host the file lacks or leaves empty. The URL helpers join the host fields into
 * http addresses. The shipped assets/Web.ini ends every line with CRLF and names each key.
 */
#include "config/WebHosts.h"

#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(WebHostsTest, MissingFileOrKeysKeepTheDefaults) {
    TempProgramFolder folder;
    const WebHosts defaults = WebHosts::load(folder.path());
    EXPECT_EQ(defaults.mainHost, QStringLiteral("127.0.0.1:47315"));
    EXPECT_EQ(defaults.forumHost, QStringLiteral("127.0.0.1:47315"));
    EXPECT_EQ(defaults.secondHost, QStringLiteral("127.0.0.1:47315"));
    EXPECT_TRUE(defaults.netEaseHost.endsWith(QStringLiteral(":81")));

    // MainHost and GoogleHost are set, SecondHost is present but empty, and ForumHost and
    // BaiduHost are not in the file at all.
    folder.write(QStringLiteral("Web.ini"), "[Web]\r\nMainHost=news.test:8080\r\n"
                                            "SecondHost=\r\nGoogleHost=g.test\r\n");
    const WebHosts hosts = WebHosts::load(folder.path());
    EXPECT_EQ(hosts.mainHost, QStringLiteral("news.test:8080"));
    // An empty value counts as missing, so the default stays in place of an empty host.
    EXPECT_EQ(hosts.secondHost, QStringLiteral("127.0.0.1:47315"));
    EXPECT_EQ(hosts.googleHost, QStringLiteral("g.test"));
    // A default-constructed WebHosts is the baseline for any key the file never names.
    EXPECT_EQ(hosts.baiduHost, WebHosts().baiduHost);
}

TEST(WebHostsTest, BuildsTheMakersAddresses) {
    WebHosts hosts;
    hosts.mainHost = QStringLiteral("m.test:81");
    hosts.forumHost = QStringLiteral("f.test");
    hosts.secondHost = QStringLiteral("s.test:8");
    EXPECT_EQ(hosts.messagePageUrl(), QStringLiteral("http://m.test:81/msg.htm"));
    EXPECT_EQ(hosts.newsPageUrl(1, QStringLiteral("2")),
              QStringLiteral("http://m.test:81/new/entnews/2.htm"));
    // Only 1 picks entnews here; 0 and 2 both fall through to realnews.
    EXPECT_EQ(hosts.newsPageUrl(0, QStringLiteral("1")),
              QStringLiteral("http://m.test:81/new/realnews/1.htm"));
    EXPECT_EQ(hosts.newsPageUrl(2, QStringLiteral("1")),
              QStringLiteral("http://m.test:81/new/realnews/1.htm"));
    EXPECT_EQ(hosts.homePageUrl(), QStringLiteral("http://m.test:81/"));
    // The host is used as written, with or without a port.
    EXPECT_EQ(hosts.forumPageUrl(), QStringLiteral("http://f.test/Ibbs/index.asp?ibbs=corvex"));
    EXPECT_EQ(hosts.secondSiteUrl(), QStringLiteral("http://s.test:8/"));
}

TEST(WebHostsTest, TheShippedFileNamesEveryHost) {
    TempProgramFolder folder;
    QFile shipped(QStringLiteral(LINKVANE_SOURCE_DIR "/assets/Web.ini"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray bytes = shipped.readAll();
    // Equal counts mean every LF belongs to a CRLF pair, so no line of the shipped file ends with
    // a bare LF.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    folder.write(QStringLiteral("Web.ini"), bytes);
    // Every key present: nothing falls back to a default the file does not state.
    const WebHosts hosts = WebHosts::load(folder.path());
    EXPECT_EQ(hosts.mainHost, QStringLiteral("127.0.0.1:47315"));
    EXPECT_EQ(hosts.forumHost, QStringLiteral("127.0.0.1:47315"));
    EXPECT_EQ(hosts.secondHost, QStringLiteral("127.0.0.1:47315"));
    // Each key is searched for right after a CRLF, so it must begin a line other than the first.
    for (const char* key : {"MainHost", "ForumHost", "SecondHost", "NetEaseHost", "NetEasePageHost",
                            "BaiduHost", "Host3721", "Token3721", "SinaHost", "GoogleHost"})
        EXPECT_TRUE(bytes.contains(QByteArray("\r\n") + key + '=')) << key;
}

} // namespace
