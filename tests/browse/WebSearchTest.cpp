#include "browse/WebSearch.h"

#include "browse/DefaultBrowser.h"
#include "config/Registry.h"
#include "config/WebHosts.h"
#include "support/MemoryRegistryBackend.h"
#include "support/OpenGate.h"
#include "support/RecordingLauncher.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

WebHosts testHosts() {
    WebHosts hosts;
    hosts.netEaseHost = QStringLiteral("ne.test:81");
    hosts.netEasePageHost = QStringLiteral("nepage.test");
    hosts.baiduHost = QStringLiteral("bd.test");
    hosts.host3721 = QStringLiteral("s3721.test");
    hosts.token3721 = QStringLiteral("VE9LRU4%3D");
    hosts.sinaHost = QStringLiteral("sina.test");
    hosts.googleHost = QStringLiteral("g.test");
    return hosts;
}

TEST(WebSearchTest, EnginesInTheirListOrder) {
    EXPECT_EQ(WebSearch::engines(),
              (QStringList{QStringLiteral("网易搜索"), QStringLiteral("百度搜索"),
                           QStringLiteral("3721搜索"), QStringLiteral("新浪搜索"),
                           QStringLiteral("Google")}));
}

TEST(WebSearchTest, BuildsEachEnginesAddressesWithTheWordsAsTyped) {
    const QString words = QStringLiteral("汉字 a&b");
    struct Case {
        QString engine;
        QStringList addresses;
    };
    const QList<Case> cases = {
        {QStringLiteral("网易搜索"),
         {QStringLiteral("http://ne.test:81/process4.jsp?ID=corvex&NO=19919&searchurl=http%3A%2F%2F"
                         "nepage.test%2Fpsearch.php&q=汉字 a&b")}},
        {QStringLiteral("百度搜索"),
         {QStringLiteral(
             "http://bd.test/s?tn=corvex&ct=&lm=&z=&rn=&word=汉字 a&b&_si.x=16&_si.y=5")}},
        {QStringLiteral("3721搜索"),
         {QStringLiteral("http://s3721.test/search_result.htm?name=汉字 a&b&oid=5342855732&e="
                         "VE9LRU4%3D&pid=S_corvex_143752&fw=union")}},
        {QStringLiteral("新浪搜索"),
         {QStringLiteral("http://sina.test/cgi-bin/search/searchpfp.cgi?_pid=33725&_searchkey="
                         "汉字 a&b&fromlianmeng")}},
        {QStringLiteral("Google"),
         {QStringLiteral(
              "http://g.test/search?hl=zh-CN&q=汉字 a&b&btnG=Google%E6%90%9C%E7%B4%A2&lr="),
          QStringLiteral("http://ne.test:81/process4.jsp?ID=corvex&NO=0&searchurl=http%3A%2F%2F"
                         "nepage.test%2Fpsearch.php&q=汉字 a&b")}},
        {QStringLiteral("google"), {}},
        {QStringLiteral(" 网易搜索"), {}},
        {QString(), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WebSearch::addresses(testHosts(), c.engine, words), c.addresses)
            << c.engine.toStdString();
    }
}

TEST(WebSearchTest, DefaultTokenIsPercentEncodedBase64Of36Characters) {
    const QString token = WebHosts().token3721;
    EXPECT_EQ(token.size(), 36);
    EXPECT_FALSE(QByteArray::fromBase64(QByteArray::fromPercentEncoding(token.toLatin1()),
                                        QByteArray::AbortOnBase64DecodingErrors)
                     .isEmpty());
}

TEST(WebSearchTest, GoogleOpensTwoBrowsersGooglesFirst) {
    ScriptedDialogs dialogs;
    MemoryRegistryBackend backend;
    backend.setValue(
        0x80000000, QStringLiteral("http\\shell\\open\\command"), QString(),
        RegistryBackend::Value{RegistryBackend::ValueType::String, QStringLiteral("web %1"), 0});
    Registry registry(dialogs, backend);
    RecordingLauncher launcher;
    OpenGate gate;
    DefaultBrowser browser(dialogs, registry, launcher, gate);
    const WebHosts hosts = testHosts();
    const WebSearch search(hosts, browser);

    search.search(QStringLiteral("Google"), QStringLiteral("请输入关键字搜索"));
    search.search(QStringLiteral("Yahoo"), QStringLiteral("x"));
    ASSERT_EQ(launcher.starts.size(), 2);
    EXPECT_TRUE(launcher.starts[0].address.startsWith(QStringLiteral("http://g.test/")));
    EXPECT_TRUE(launcher.starts[1].address.contains(QStringLiteral("&NO=0&")));
    EXPECT_TRUE(launcher.starts[1].address.endsWith(QStringLiteral("&q=请输入关键字搜索")));
}

} // namespace
