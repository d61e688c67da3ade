/*
 * Checks MessagePage and PageDecoder. MessagePage::arrived reads link targets from page text,
 * newest last link first, and announcesNewerEdition compares the first of those targets with an
 * edition string through isNewerEdition. fromResponse builds a page from an HTTP response,
 * decoding the body with a PageDecoder on success and keeping only the error text on failure.
 * PageDecoder reads single bytes as ASCII and byte pairs as GBK, and stops once its clock shows
 * about five seconds have passed.
 */
#include "news/MessagePage.h"

#include "support/TestClock.h"

#include <gtest/gtest.h>

namespace {

// The cases fix the href scan: a leading slash is dropped; an unquoted value ends at the first
// blank if one follows, else at >; a link without a closing </a> is ignored. The very first link
// needs a plain blank before href, while later ones also accept a tab or line end.
TEST(MessagePageTest, ListGoCollectsLinkTargetsLastLinkFirst) {
    struct Case {
        const char* name;
        QString html;
        QStringList urls;
    };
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
    for (const Case& c : cases)
        EXPECT_EQ(MessagePage::arrived(c.html).links(), c.urls) << c.name;
}

// The rule is not numeric version order: 2.9 counts as newer than 3.1, while 3.10 and 31 do not,
// and an empty latest string is never newer.
TEST(MessagePageTest, EditionsCompareCharacterByCharacter) {
    struct Case {
        QString latest;
        QString edition;
        bool newer;
    };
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

// Only the page's last link counts, because links() lists it first: 3.2 followed by 3.1 is not
// newer, 3.1 followed by 3.2 is.
TEST(MessagePageTest, TheNewerEditionFollowsThePagesLastLink) {
    const struct {
        QString html;
        bool newer;
    } cases[] = {
        {QStringLiteral("<a href=\"/3.2\">x</a>"), true},
        {QStringLiteral("<a href=\"3.2\">x</a><a href=\"3.1\">y</a>"), false},
        {QStringLiteral("<a href=\"3.1\">x</a><a href=\"3.2\">y</a>"), true},
        {QStringLiteral("<p>no links</p>"), false},
        {QString(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MessagePage::arrived(c.html).announcesNewerEdition(QStringLiteral("3.1")),
                  c.newer)
            << c.html.toStdString();
    }
    // A failed page has no links, so it never announces a newer edition.
    EXPECT_FALSE(MessagePage::failed(QStringLiteral("Connection refused"))
                     .announcesNewerEdition(QStringLiteral("3.1")));
}

// The fourth field of each response is left empty here, so these cases do not depend on it.
TEST(MessagePageTest, AnyResponseIsDecodedAndAFailureKeepsItsDescription) {
    TestClock clock;
    const PageDecoder decoder(clock);
    const MessagePage page = MessagePage::fromResponse(
        {true, QByteArray("<a href=\"3.1\">") + "\xb0\xe6\xb1\xbe" + "</a>", QString(), {}},
        decoder);
    EXPECT_TRUE(page.isFetched());
    EXPECT_EQ(page.text(), QStringLiteral("<a href=\"3.1\">版本</a>"));
    EXPECT_EQ(page.links(), QStringList{QStringLiteral("3.1")});
    EXPECT_TRUE(page.errorText().isEmpty());

    // On failure the body is ignored even when it is not empty, and only the error text is kept.
    const MessagePage refused = MessagePage::fromResponse(
        {false, QByteArray("ignored"), QStringLiteral("Connection refused"), {}}, decoder);
    EXPECT_FALSE(refused.isFetched());
    EXPECT_TRUE(refused.text().isEmpty());
    EXPECT_TRUE(refused.links().isEmpty());
    EXPECT_EQ(refused.errorText(), QStringLiteral("Connection refused"));
}

// A GBK pair decodes to one character, and ASCII bytes, line ends included, pass through
// unchanged.
TEST(PageDecoderTest, DecodesAsciiAndGbkPairs) {
    TestClock clock;
    const PageDecoder decoder(clock);
    EXPECT_EQ(decoder.decode("plain <a>\r\n"), QStringLiteral("plain <a>\r\n"));
    EXPECT_EQ(decoder.decode("\xc4\xe3\xba\xc3, ok"), QStringLiteral("你好, ok"));
    // A pair the code page lacks, and a lead byte the body ends on.
    EXPECT_EQ(decoder.decode("a\x81\x20z\xc4"), QStringLiteral("a\uFFFDz\uFFFD"));
    // An empty body decodes to an empty string without reading past the start.
    EXPECT_EQ(decoder.decode(QByteArray()), QString());
}

// The decoded size shows how many characters were taken before the clock stopped the decoder.
TEST(PageDecoderTest, StopsAfterAboutFiveSeconds) {
    using namespace std::chrono_literals;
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
    for (const Case& c : cases) {
        TestClock clock;
        // A fresh TestClock for each case, so the readings of one case never carry into the next.
        clock.time = c.start;
        clock.step = c.step;
        EXPECT_EQ(PageDecoder(clock).decode(body).size(), c.decoded) << c.step.count();
    }
}

} // namespace
