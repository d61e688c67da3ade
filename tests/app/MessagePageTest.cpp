/*
 * Tests MessagePage, which fetches a page through an HttpClient, decodes the body with a
 * PageDecoder, collects the page's link targets and, through Dialogs, warns when the page's last
 * link names a newer edition than the running one. Link extraction and edition comparison are
 * driven by tables of cases. Fetching runs against a client that answers synchronously.
 * PageDecoder's time limit is checked with a TestClock that advances by a set step on each
 * reading.
 */
#include "app/MessagePage.h"

#include "app/PageDecoder.h"
#include "platform/HttpClient.h"
#include "support/ScriptedDialogs.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

namespace {

// Answers every request at once with a fixed response.
class CannedHttpClient : public HttpClient {
public:
    // Calls done before returning, so fetch sees the response within the same call and no event
    // loop is needed.
    void getAsync(const QUrl& url, QObject*, Done done) override {
        requested << url;
        done(response);
    }
    Response response;
    QList<QUrl> requested;
};

// Members are built in declaration order, which matters here: decoder takes clock, and page takes
// http, decoder and dialogs, so each must be declared after what it uses.
class MessagePageTest : public ::testing::Test {
protected:
    TestClock clock;
    PageDecoder decoder{clock};
    CannedHttpClient http;
    ScriptedDialogs dialogs;
    MessagePage page{http, decoder, dialogs};
};

TEST_F(MessagePageTest, ListGoCollectsLinkTargetsLastLinkFirst) {
    struct Case {
        const char* name;
        QString html;
        QStringList urls;
    };
    // Expected links are in reverse page order. The unquoted cases show where a bare value ends.
    // It ends at the first blank, or at > when no blank follows. So in the "a blank after > wins"
    // case "3.2>new" is taken whole.
    const QList<Case> cases = {
        {"quoted",
         QStringLiteral("<p><a href=\"a.htm\">A</a> <a href=\"3.2\">new</a></p>"),
         {QStringLiteral("3.2"), QStringLiteral("a.htm")}},
        {"leading slash", QStringLiteral("<a href=\"/3.2\">new</a>"), {QStringLiteral("3.2")}},
        {"single quotes", QStringLiteral("<a href='3.2'>new</a>"), {QStringLiteral("3.2")}},
        {"unquoted, cut at a blank",
         QStringLiteral("<a href=3.2 target=_blank>new</a>"),
         {QStringLiteral("3.2")}},
        {"unquoted, cut at >", QStringLiteral("<a href=3.2>new</a>"), {QStringLiteral("3.2")}},
        {"unquoted, a blank after > wins",
         QStringLiteral("<a href=3.2>new one</a>"),
         {QStringLiteral("3.2>new")}},
        {"upper case", QStringLiteral("<A HREF=\"3.2\">NEW</A>"), {QStringLiteral("3.2")}},
        {"no links", QStringLiteral("<p>nothing here</p>"), {}},
        {"no blank before href", QStringLiteral("<a\nhref=\"3.2\">x</a>"), {}},
        {"no closing tag", QStringLiteral("<a href=\"3.2\">x"), {}},
        {"tabs and line ends after the first link",
         QStringLiteral(
             "<a href=\"1.htm\">1</a>\r\n<a\thref=\"2.htm\">2</a>\r\n<a\r\n href=\"3.1\">3</a>"),
         {QStringLiteral("3.1"), QStringLiteral("2.htm"), QStringLiteral("1.htm")}},
    };
    // The same page is reused, so each case overwrites pageText and extracts again; the equality
    // check requires that links then holds only this case's targets.
    for (const Case& c : cases) {
        page.pageText = c.html;
        page.extractLinks();
        EXPECT_EQ(page.links, c.urls) << c.name;
    }
}

TEST_F(MessagePageTest, EditionsCompareCharacterByCharacter) {
    struct Case {
        QString latest;
        QString edition;
        bool newer;
    };
    // As these cases show, "2.9" counts as newer than "3.1" while "3.0", "31" and "3.10" do not,
    // so this is not an ordinary version ordering; an empty latest is never newer.
    const QList<Case> cases = {
        {QStringLiteral("3.2"), QStringLiteral("3.1"), true},
        {QStringLiteral("3.1"), QStringLiteral("3.1"), false},
        {QStringLiteral("31"), QStringLiteral("3.1"), false},
        {QStringLiteral("2.9"), QStringLiteral("3.1"), true},
        {QStringLiteral("3.0"), QStringLiteral("3.1"), false},
        {QStringLiteral("4.0"), QStringLiteral("3.1"), true},
        {QStringLiteral("3.10"), QStringLiteral("3.1"), false},
        {QString(), QStringLiteral("3.1"), false},
        {QStringLiteral("3.1"), QStringLiteral("3."), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MessagePage::isNewerEdition(c.latest, c.edition), c.newer)
            << c.latest.toStdString() << " vs " << c.edition.toStdString();
    }
}

TEST_F(MessagePageTest, NoticeFollowsThePagesLastLink) {
    // The leading slash is dropped, as in the "leading slash" case, so the only link reads 3.2 and
    // is newer than 3.1.
    page.pageText = QStringLiteral("<a href=\"/3.2\">x</a>");
    page.extractLinks();
    page.checkEdition(QStringLiteral("3.1"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Vanelink已有新版本更新，\n\r请到我们的网站下载最新版本！"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("提示"));
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Exclamation);

    dialogs.messages.clear();
    // Links put the page's last link first, so here 3.1 is checked, matches the edition and raises
    // nothing; with links emptied, checkEdition stays silent as well.
    page.pageText = QStringLiteral("<a href=\"3.2\">x</a><a href=\"3.1\">y</a>");
    page.extractLinks();
    page.checkEdition(QStringLiteral("3.1"));
    page.links.clear();
    page.checkEdition(QStringLiteral("3.1"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(MessagePageTest, GetUrlDecodesAnyResponseAndRecordsFailures) {
    // The body mixes ASCII with two GBK pairs; fetch returns it decoded, marks the page fetched
    // and requests the given address exactly once.
    http.response = {true, QByteArray("<a href=\"3.1\">") + "\xb0\xe6\xb1\xbe" + "</a>", QString()};
    EXPECT_EQ(page.fetch(QStringLiteral("http://h.test/msg.htm")),
              QStringLiteral("<a href=\"3.1\">版本</a>"));
    EXPECT_TRUE(page.fetched);
    EXPECT_EQ(http.requested, QList<QUrl>{QUrl(QStringLiteral("http://h.test/msg.htm"))});

    // A failed request returns an empty string, turns fetched back off after the earlier success
    // and keeps the client's error text.
    http.response = {false, QByteArray(), QStringLiteral("Connection refused")};
    EXPECT_EQ(page.fetch(QStringLiteral("http://h.test/msg.htm")), QString());
    EXPECT_FALSE(page.fetched);
    EXPECT_EQ(page.errorText, QStringLiteral("Connection refused"));
}

TEST(PageDecoderTest, DecodesAsciiAndGbkPairs) {
    TestClock clock;
    const PageDecoder decoder(clock);
    // Bytes below 0x80 pass through one character each, carriage returns and line feeds included.
    EXPECT_EQ(decoder.decode("plain <a>\r\n"), QStringLiteral("plain <a>\r\n"));
    EXPECT_EQ(decoder.decode("\xc4\xe3\xba\xc3, ok"), QStringLiteral("你好, ok"));
    // A pair the code page lacks, and a lead byte the body ends on.
    EXPECT_EQ(decoder.decode("a\x81\x20z\xc4"), QStringLiteral("a\uFFFDz\uFFFD"));
    EXPECT_EQ(decoder.decode(QByteArray()), QString());
}

TEST(PageDecoderTest, StopsAfterAboutFiveSeconds) {
    using namespace std::chrono_literals;
    // A 100-character body, so a case whose clock never reaches the limit decodes all 100.
    const QByteArray body(100, 'x');
    struct Case {
        std::chrono::milliseconds start;
        std::chrono::milliseconds step;
        qsizetype decoded;
    };
    // One reading at the start, one after each character.
    const QList<Case> cases = {
        {0ms, 0ms, 100},
        {0ms, 1000ms, 5},          // 5 s > 4 after the fifth character
        {0ms, 100ms, 50},          // 5.0 s after the 50th
        {86'399'600ms, 100ms, 54}, // the start rounds up to 86400 s
    };
    // Each case gets a fresh clock because decoding advances it; a shared clock would carry time
    // from one case into the next.
    for (const Case& c : cases) {
        TestClock clock;
        clock.time = c.start;
        clock.step = c.step;
        EXPECT_EQ(PageDecoder(clock).decode(body).size(), c.decoded) << c.step.count();
    }
}

} // namespace
