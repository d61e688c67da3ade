/*
 * Checks how WebSearch turns an engine name and typed words into browser addresses, and how those
 * addresses reach the default browser. testHosts supplies fixed hosts so every address is
 * predictable. engineAddresses and encodedWords hold the expected pieces, and expectedAddresses
 * joins them per engine, so the address test and the launch test compare against the same strings.
 * The launch test drives DefaultBrowser through a FakeBrowser and compares the sorted arguments it
 * receives. The last test uses RecordingSchemeHandlers to check the order of the two Google
 * launches.
 */
#include "browse/WebSearch.h"

#include "browse/DefaultBrowser.h"
#include "config/Options.h"
#include "desktop/DesktopEntries.h"
#include "support/FakeBrowser.h"
#include "support/OpenGate.h"
#include "support/RecordingSchemeHandlers.h"
#include "support/ScriptedDialogs.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Fixed hosts for every test in this file; the first host keeps a port, which must appear verbatim
// in the expected addresses, and the 3721 token matches the e= value written into the 3721 suffix
// below.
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

// EXPECT_EQ on QStringList compares element by element, so the order of the names is checked as
// well as the names themselves.
TEST(WebSearchTest, EnginesInTheirListOrder) {
    EXPECT_EQ(WebSearch::engines(),
              (QStringList{QStringLiteral("网易搜索"), QStringLiteral("百度搜索"),
                           QStringLiteral("3721搜索"), QStringLiteral("新浪搜索"),
                           QStringLiteral("Google")}));
}

// Each engine's addresses around the encoded words: NetEase, Baidu, 3721 and Sina read GBK,
// Google UTF-8 (and its second, NetEase, address GBK again).
struct EngineAddresses {
    QString engine;
    // One prefix per address the engine opens: Google has two, every other engine one.
    QStringList prefixes;
    // Paired with prefixes by index; an empty QString means nothing follows the encoded words.
    QStringList suffixes;
};

// Built from the same host values as testHosts, so a change there must be copied here; the fixed
// query parameters are part of the expected output, and Google's second prefix differs from the
// first engine's only in NO=0 instead of NO=19919.
const QList<EngineAddresses> engineAddresses = {
    {QStringLiteral("网易搜索"),
     {QStringLiteral("http://ne.test:81/process4.jsp?ID=corvex&NO=19919&searchurl=http%3A%2F%2F"
                     "nepage.test%2Fpsearch.php&q=")},
     {QString()}},
    {QStringLiteral("百度搜索"),
     {QStringLiteral("http://bd.test/s?tn=corvex&ct=&lm=&z=&rn=&word=")},
     {QStringLiteral("&_si.x=16&_si.y=5")}},
    {QStringLiteral("3721搜索"),
     {QStringLiteral("http://s3721.test/search_result.htm?name=")},
     {QStringLiteral("&oid=5342855732&e=VE9LRU4%3D&pid=S_corvex_143752&fw=union")}},
    {QStringLiteral("新浪搜索"),
     {QStringLiteral("http://sina.test/cgi-bin/search/searchpfp.cgi?_pid=33725&_searchkey=")},
     {QStringLiteral("&fromlianmeng")}},
    {QStringLiteral("Google"),
     {QStringLiteral("http://g.test/search?hl=zh-CN&q="),
      QStringLiteral("http://ne.test:81/process4.jsp?ID=corvex&NO=0&searchurl=http%3A%2F%2F"
                     "nepage.test%2Fpsearch.php&q=")},
     {QStringLiteral("&btnG=Google%E6%90%9C%E7%B4%A2&lr="), QString()}},
};

// One row per input: the typed text and its expected percent-encoded forms in each charset.
struct EncodedWords {
    QString typed;
    QString gbk;
    QString utf8;
};

// Reserved query characters (&, #, +, %, =, /, ?) and spaces must come out percent-encoded in both
// charsets, spaces as %20 rather than +; the unreserved -._~ and letters and digits pass
// unchanged, and an empty text gives empty words. The first six rows are reused by the launch
// test.
const QList<EncodedWords> encodedWords = {
    {QStringLiteral("中文"), QStringLiteral("%D6%D0%CE%C4"), QStringLiteral("%E4%B8%AD%E6%96%87")},
    {QStringLiteral("a&b"), QStringLiteral("a%26b"), QStringLiteral("a%26b")},
    {QStringLiteral("c#d"), QStringLiteral("c%23d"), QStringLiteral("c%23d")},
    {QStringLiteral("e+f"), QStringLiteral("e%2Bf"), QStringLiteral("e%2Bf")},
    {QStringLiteral("50%"), QStringLiteral("50%25"), QStringLiteral("50%25")},
    {QStringLiteral(" two  spaces "), QStringLiteral("%20two%20%20spaces%20"),
     QStringLiteral("%20two%20%20spaces%20")},
    {QStringLiteral("汉字 x=1/2?"), QStringLiteral("%BA%BA%D7%D6%20x%3D1%2F2%3F"),
     QStringLiteral("%E6%B1%89%E5%AD%97%20x%3D1%2F2%3F")},
    // Not in GBK: the numeric character reference a browser's GBK form sends.
    {QStringLiteral("😀"), QStringLiteral("%26%23128512%3B"), QStringLiteral("%F0%9F%98%80")},
    {QStringLiteral("-._~Az9"), QStringLiteral("-._~Az9"), QStringLiteral("-._~Az9")},
    {QString(), QString(), QString()},
};

// The addresses a search opens: the first Google address in UTF-8, all others in GBK.
QStringList expectedAddresses(const EngineAddresses& engine, const EncodedWords& words) {
    QStringList addresses;
    for (qsizetype i = 0; i < engine.prefixes.size(); ++i) {
        // Only Google's first address takes UTF-8; its second prefix points at the first engine's
        // host, which reads GBK like the rest.
        const bool utf8 = engine.engine == QStringLiteral("Google") && i == 0;
        // For 百度搜索 and a&b this gives the bd.test prefix, then a%26b, then &_si.x=16&_si.y=5.
        addresses << engine.prefixes[i] + (utf8 ? words.utf8 : words.gbk) + engine.suffixes[i];
    }
    return addresses;
}

TEST(WebSearchTest, WordsArePercentEncodedInTheCharsetOfEachEngine) {
    for (const EngineAddresses& engine : engineAddresses) {
        for (const EncodedWords& words : encodedWords) {
            // Every engine is crossed with every word row; the streamed engine and words name the
            // failing pair.
            EXPECT_EQ(WebSearch::addresses(testHosts(), engine.engine, words.typed),
                      expectedAddresses(engine, words))
                << engine.engine.toStdString() << " / " << words.typed.toStdString();
        }
    }
}

// Matching is exact: a lower-case spelling, a leading space or an empty text each give an empty
// list.
TEST(WebSearchTest, AnEngineTextNotOfTheFiveBuildsNothing) {
    for (const QString& engine : {QStringLiteral("google"), QStringLiteral(" 网易搜索"), QString()})
        EXPECT_TRUE(WebSearch::addresses(testHosts(), engine, QStringLiteral("x")).isEmpty())
            << engine.toStdString();
}

TEST(WebSearchTest, TheFakeBrowserReceivesEachAddressExactly) {
    FakeBrowser fake; // before anything reads the XDG variables
    ScriptedDialogs dialogs;
    GioSchemeHandlers handlers;
    OpenGate gate;
    DefaultBrowser browser(dialogs, handlers, gate);
    const WebHosts hosts = testHosts();
    const WebSearch search(hosts, browser);

    const QList<EncodedWords> words = encodedWords.first(6); // 中文, a&b, c#d, e+f, 50%, spaces
    QStringList expected;
    for (const EngineAddresses& engine : engineAddresses) {
        for (const EncodedWords& w : words) {
            // One search per engine and word; Google searches give two addresses each, so expected
            // collects the whole list from expectedAddresses rather than one address per call.
            search.search(engine.engine, w.typed);
            expected << expectedAddresses(engine, w);
        }
    }

    QStringList received;
    for (const QStringList& start : fake.waitForLaunches(expected.size())) {
        // Each launch the fake records must hold exactly two arguments, --new-window and then the
        // address.
        ASSERT_EQ(start.size(), 2) << start.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(start[0], QStringLiteral("--new-window"));
        received << start[1];
    }
    // The order in which launches are recorded is not asserted here, so both lists are sorted
    // before comparing; the last test checks order separately.
    std::sort(received.begin(), received.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(received, expected);
    // None of the searches may have raised a message dialog.
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(WebSearchTest, DefaultTokenIsPercentEncodedBase64Of36Characters) {
    // The default WebHosts token, not the test one: it must be 36 characters and, after
    // percent-decoding, valid base64 with a non-empty result; AbortOnBase64DecodingErrors turns
    // any invalid character into an empty result, which fails the check.
    const QString token = WebHosts().token3721;
    EXPECT_EQ(token.size(), 36);
    EXPECT_FALSE(QByteArray::fromBase64(QByteArray::fromPercentEncoding(token.toLatin1()),
                                        QByteArray::AbortOnBase64DecodingErrors)
                     .isEmpty());
}

TEST(WebSearchTest, GoogleOpensTwoBrowsersGooglesFirst) {
    ScriptedDialogs dialogs;
    RecordingSchemeHandlers handlers;
    // Mapping the http scheme to a program makes the browser start through the recording handlers,
    // which keep every start in order.
    handlers.programs.insert(QStringLiteral("http"), QStringLiteral("web"));
    OpenGate gate;
    DefaultBrowser browser(dialogs, handlers, gate);
    const WebHosts hosts = testHosts();
    const WebSearch search(hosts, browser);

    search.search(QStringLiteral("Google"), QStringLiteral("搜索"));
    // An unknown engine must add no start, so exactly the two Google starts are recorded.
    search.search(QStringLiteral("Yahoo"), QStringLiteral("x"));
    ASSERT_EQ(handlers.starts.size(), 2);
    EXPECT_TRUE(handlers.starts[0].address.startsWith(QStringLiteral("http://g.test/")));
    EXPECT_TRUE(handlers.starts[1].address.contains(QStringLiteral("&NO=0&")));
    // The second address carries the words in GBK, 搜索 as %CB%D1%CB%F7, while the first is on the
    // Google host.
    EXPECT_TRUE(handlers.starts[1].address.endsWith(QStringLiteral("&q=%CB%D1%CB%F7")));
}

} // namespace
