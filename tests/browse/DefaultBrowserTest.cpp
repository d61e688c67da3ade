/*
 * Unit tests of DefaultBrowser that use RecordingSchemeHandlers, which records a (scheme, address)
 * pair for each start instead of launching anything, ScriptedDialogs, which collect each message
 * shown, and a network gate. They fix the order of checks in open: the gate comes before anything
 * about the address, then the address has to fit a program argument and contain a colon, and the
 * text before the first colon picks the handler. Failures show a dialog, while a scheme without a
 * handler is skipped silently. Opens made while the gate is undecided wait, and are replayed once
 * it is decided.
 */
#include "browse/DefaultBrowser.h"

#include "support/OpenGate.h"
#include "support/RecordingSchemeHandlers.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

class DefaultBrowserTest : public ::testing::Test {
protected:
    using Start = RecordingSchemeHandlers::Start;

    ScriptedDialogs dialogs;
    RecordingSchemeHandlers handlers;
    OpenGate gate;
    DefaultBrowser browser{dialogs, handlers, gate};
};

TEST_F(DefaultBrowserTest, TheSchemesHandlerGetsTheAddressAndAFailedStartNamesItsProgram) {
    // The handler gets the address as the caller wrote it; making it a URI is the desktop
    // side's part.
    const QString address = QStringLiteral("http://a.test/x y?q=\"1\";$(rm -rf ~)");
    // The program names include a path with a blank, a bare name, a shell and non-ASCII text; the
    // failure message must carry each of them verbatim.
    const QStringList programs = {QStringLiteral("/opt/My Browser/b"), QStringLiteral("/usr/bin/b"),
                                  QStringLiteral("b"), QStringLiteral("sh"),
                                  QStringLiteral("浏览器")};
    // With succeeds false every start fails, so each open must report exactly one message.
    handlers.succeeds = false;
    for (const QString& program : programs) {
        SCOPED_TRACE(program.toStdString());
        // Cleared on each pass so that the checks see only this program's start and message.
        handlers.starts.clear();
        dialogs.messages.clear();
        handlers.programs.insert(QStringLiteral("http"), program);
        browser.open(address);
        EXPECT_EQ(handlers.starts, (QList<Start>{{QStringLiteral("http"), address}}));
        ASSERT_EQ(dialogs.messages.size(), 1);
        // The message is the fixed text, a blank line, then the program name as configured.
        EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("无法启动浏览器：\n\n") + program);
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("提示"));
        EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Exclamation);
    }
}

// A program's argument holds at most 128 KiB: an address whose URI is longer than 64 KiB
// is refused as too long rather than reported as a browser that cannot start.
TEST_F(DefaultBrowserTest, AnAddressTooLongToHandToAProgramIsRefused) {
    handlers.programs.insert(QStringLiteral("http"), QStringLiteral("web"));
    const QString start = QStringLiteral("http://a.test/");
    const struct {
        const char* what;
        QString address;
        bool opened;
    } cases[] = {
        {"64 KiB", start + QString(65536 - start.size(), u'a'), true},
        {"one byte more", start + QString(65537 - start.size(), u'a'), false},
        {"10 MB", start + QString(10'000'000, u'a'), false},
        {"short, but long once encoded", start + QString(7300, u'中'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        handlers.starts.clear();
        dialogs.messages.clear();
        // open returns whether the address was handed to a handler.
        EXPECT_EQ(browser.open(c.address), c.opened);
        EXPECT_EQ(handlers.starts.size(), c.opened ? 1 : 0);
        if (c.opened) {
            EXPECT_TRUE(dialogs.messages.isEmpty());
        } else {
            // A refusal starts nothing and shows exactly one message, with the too-long text.
            ASSERT_EQ(dialogs.messages.size(), 1);
            EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("网址太长，无法打开！"));
            EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("提示"));
        }
    }
}

TEST_F(DefaultBrowserTest, StartsTheSchemesHandlerOncePerCall) {
    handlers.programs.insert(QStringLiteral("http"), QStringLiteral("/usr/bin/web"));
    handlers.programs.insert(QStringLiteral("ftp"), QStringLiteral("ftpc"));
    browser.open(QStringLiteral("http://a.test/"));
    browser.open(QStringLiteral("http://a.test/"));
    // Each call starts its scheme's handler once, in call order; equal addresses are not merged.
    browser.open(QStringLiteral("ftp://f.test/x"));
    EXPECT_EQ(handlers.starts,
              (QList<Start>{{QStringLiteral("http"), QStringLiteral("http://a.test/")},
                            {QStringLiteral("http"), QStringLiteral("http://a.test/")},
                            {QStringLiteral("ftp"), QStringLiteral("ftp://f.test/x")}}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DefaultBrowserTest, RefusesEverythingWithoutTheNetwork) {
    handlers.programs.insert(QStringLiteral("http"), QStringLiteral("web"));
    // A gate decided closed makes every open show the network message, even "no address", which
    // would otherwise get the no-URL message.
    NetworkGate closed;
    closed.decide(false);
    DefaultBrowser refusing(dialogs, handlers, closed);
    refusing.open(QStringLiteral("http://127.0.0.1:47315/"));
    refusing.open(QStringLiteral("no address"));
    EXPECT_TRUE(handlers.starts.isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 2);
    for (const ScriptedDialogs::Shown& shown : dialogs.messages) {
        EXPECT_EQ(shown.text, QStringLiteral("不能连接网络，请检查后重启本软件！"));
        EXPECT_EQ(shown.title, QStringLiteral("提示"));
        EXPECT_EQ(shown.icon, Dialogs::Icon::Exclamation);
    }
}

TEST_F(DefaultBrowserTest, AnAddressWithoutColonIsReported) {
    handlers.programs.insert(QStringLiteral("http"), QStringLiteral("web"));
    // Without a colon there is no scheme; the message uses the title Linkvane and no icon, unlike
    // the other messages.
    browser.open(QStringLiteral("www.example.test"));
    EXPECT_TRUE(handlers.starts.isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("没有有效的URL连接"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Linkvane"));
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::None);
}

TEST_F(DefaultBrowserTest, ThePortsColonMakesTheHostTheScheme) {
    handlers.programs.insert(QStringLiteral("http"), QStringLiteral("web"));
    browser.open(QStringLiteral("www.example.test:8080/index.htm"));
    EXPECT_TRUE(handlers.starts.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // Once a handler is registered under the host name, the same address starts it, and the whole
    // address is passed unchanged.
    handlers.programs.insert(QStringLiteral("www.example.test"), QStringLiteral("odd"));
    browser.open(QStringLiteral("www.example.test:8080/index.htm"));
    EXPECT_EQ(handlers.starts, (QList<Start>{{QStringLiteral("www.example.test"),
                                              QStringLiteral("www.example.test:8080/index.htm")}}));
}

TEST_F(DefaultBrowserTest, SchemesWithoutAHandlerStartNothingSilently) {
    handlers.programs.insert(QStringLiteral("http"), QStringLiteral("web"));
    browser.open(QStringLiteral("mms://m.test/a"));
    browser.open(QStringLiteral("gopher://g.test/"));
    // A leading colon gives an empty scheme, which has no handler, so it is skipped silently like
    // mms and gopher.
    browser.open(QStringLiteral(":no scheme"));
    EXPECT_TRUE(handlers.starts.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DefaultBrowserTest, AProgramThatCannotStartIsReported) {
    handlers.programs.insert(QStringLiteral("http"), QStringLiteral("/nowhere/web"));
    handlers.succeeds = false;
    browser.open(QStringLiteral("http://a.test/"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("/nowhere/web")));
}

TEST_F(DefaultBrowserTest, AddressesOpenedBeforeTheGateIsDecidedWaitForTheDecision) {
    handlers.programs.insert(QStringLiteral("http"), QStringLiteral("web"));
    const QStringList addresses = {QStringLiteral("http://a.test/1"), QStringLiteral("no address"),
                                   QStringLiteral("http://a.test/2")};
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open);
        handlers.starts.clear();
        dialogs.messages.clear();
        NetworkGate undecided;
        // While the gate is undecided, opens are held: nothing starts and no message appears.
        DefaultBrowser waiting(dialogs, handlers, undecided);
        for (const QString& address : addresses)
            waiting.open(address);
        EXPECT_TRUE(handlers.starts.isEmpty());
        EXPECT_TRUE(dialogs.messages.isEmpty());

        // Deciding replays the held opens in order: when open, two http starts and one no-URL
        // message for "no address"; when closed, three network messages.
        undecided.decide(open);
        if (open) {
            EXPECT_EQ(handlers.starts, (QList<Start>{{QStringLiteral("http"), addresses[0]},
                                                     {QStringLiteral("http"), addresses[2]}}));
            ASSERT_EQ(dialogs.messages.size(), 1);
            EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("没有有效的URL连接"));
        } else {
            EXPECT_TRUE(handlers.starts.isEmpty());
            ASSERT_EQ(dialogs.messages.size(), 3);
            for (const ScriptedDialogs::Shown& shown : dialogs.messages)
                EXPECT_EQ(shown.text, QStringLiteral("不能连接网络，请检查后重启本软件！"));
        }
        // Decided once: later opens follow the decision at once.
        undecided.decide(!open);
        // The first decision stands despite decide(!open): when open, the starts grow from 2 to 3;
        // when closed, they stay at 0.
        waiting.open(addresses[0]);
        EXPECT_EQ(handlers.starts.size(), open ? 3 : 0);
    }
}

} // namespace
