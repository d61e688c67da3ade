#include "browse/DefaultBrowser.h"

#include "browse/NetworkGate.h"
#include "config/Registry.h"
#include "support/MemoryRegistryBackend.h"
#include "support/OpenGate.h"
#include "support/RecordingLauncher.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

class DefaultBrowserTest : public ::testing::Test {
protected:
    void registerHandler(const QString& scheme, const QString& command) {
        backend.setValue(0x80000000, scheme + QStringLiteral("\\shell\\open\\command"), QString(),
                         RegistryBackend::Value{RegistryBackend::ValueType::String, command, 0});
    }

    ScriptedDialogs dialogs;
    MemoryRegistryBackend backend;
    Registry registry{dialogs, backend};
    RecordingLauncher launcher;
    OpenGate gate;
    DefaultBrowser browser{dialogs, registry, launcher, gate};
};

TEST_F(DefaultBrowserTest, RegisteredCommandsThatNameAProgramStartTheHandler) {
    const QString address = QStringLiteral("http://a.test/x y?q=\"1\";$(rm -rf ~)");
    struct Case {
        QString command;
        std::optional<QString> program; // named when the start fails
    };
    const QList<Case> cases = {
        // A quoted program path, whatever follows it.
        {QStringLiteral("\"/opt/My Browser/b\" -nohome -url \"%1\""),
         QStringLiteral("/opt/My Browser/b")},
        {QStringLiteral("\"/opt/b\""), QStringLiteral("/opt/b")},
        // Unquoted: a placeholder somewhere, the program first.
        {QStringLiteral("/usr/bin/b %1"), QStringLiteral("/usr/bin/b")},
        {QStringLiteral("b --new-window \"%1\""), QStringLiteral("b")},
        {QStringLiteral("'/opt/My Browser/b' -p 'a b' %1 --after"),
         QStringLiteral("/opt/My Browser/b")},
        {QStringLiteral("b --url=%1"), QStringLiteral("b")},
        {QStringLiteral("sh -c 'b '%1"), QStringLiteral("sh")},
        // Literal percent signs before the placeholder.
        {QStringLiteral("b --title='100%' --class '50% Browser' %1"), QStringLiteral("b")},
        // Nothing for any other shape.
        {QStringLiteral("/usr/bin/b"), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("%1"), std::nullopt},
        {QStringLiteral("\"/opt/b -url %1"), std::nullopt},
        {QStringLiteral("\"\" %1"), std::nullopt},
        {QStringLiteral("b 'open %1"), std::nullopt},
    };
    launcher.succeeds = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        launcher.starts.clear();
        dialogs.messages.clear();
        registerHandler(QStringLiteral("http"), c.command);
        browser.open(address);
        if (!c.program) {
            EXPECT_TRUE(launcher.starts.isEmpty());
            EXPECT_TRUE(dialogs.messages.isEmpty());
            continue;
        }
        EXPECT_EQ(launcher.starts,
                  (QList<RecordingLauncher::Start>{{QStringLiteral("http"), address}}));
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("无法启动浏览器：\n\n") + *c.program);
    }
}

TEST_F(DefaultBrowserTest, StartsTheSchemesHandlerOncePerCall) {
    registerHandler(QStringLiteral("http"), QStringLiteral("\"/usr/bin/web\" -- \"%1\""));
    registerHandler(QStringLiteral("ftp"), QStringLiteral("ftpc %1"));
    browser.open(QStringLiteral("http://a.test/"));
    browser.open(QStringLiteral("http://a.test/"));
    browser.open(QStringLiteral("ftp://f.test/x"));
    using Start = RecordingLauncher::Start;
    EXPECT_EQ(launcher.starts,
              (QList<Start>{{QStringLiteral("http"), QStringLiteral("http://a.test/")},
                            {QStringLiteral("http"), QStringLiteral("http://a.test/")},
                            {QStringLiteral("ftp"), QStringLiteral("ftp://f.test/x")}}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DefaultBrowserTest, RefusesEverythingWithoutTheNetwork) {
    registerHandler(QStringLiteral("http"), QStringLiteral("web %1"));
    NetworkGate closed;
    closed.decide(false);
    DefaultBrowser refusing(dialogs, registry, launcher, closed);
    refusing.open(QStringLiteral("http://127.0.0.1:47315/"));
    refusing.open(QStringLiteral("no address"));
    EXPECT_TRUE(launcher.starts.isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 2);
    for (const ScriptedDialogs::Shown& shown : dialogs.messages) {
        EXPECT_EQ(shown.text, QStringLiteral("不能连接网络，请检查后重启本软件！"));
        EXPECT_EQ(shown.title, QStringLiteral("提示"));
        EXPECT_EQ(shown.icon, Dialogs::Icon::Exclamation);
    }
}

TEST_F(DefaultBrowserTest, AnAddressWithoutColonIsReported) {
    registerHandler(QStringLiteral("http"), QStringLiteral("web %1"));
    browser.open(QStringLiteral("www.example.test"));
    EXPECT_TRUE(launcher.starts.isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("没有有效的URL连接"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Linkvane"));
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::None);
}

TEST_F(DefaultBrowserTest, ThePortsColonMakesTheHostTheScheme) {
    registerHandler(QStringLiteral("http"), QStringLiteral("web %1"));
    browser.open(QStringLiteral("www.example.test:8080/index.htm"));
    EXPECT_TRUE(launcher.starts.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    registerHandler(QStringLiteral("www.example.test"), QStringLiteral("odd %1"));
    browser.open(QStringLiteral("www.example.test:8080/index.htm"));
    EXPECT_EQ(launcher.starts, (QList<RecordingLauncher::Start>{
                                   {QStringLiteral("www.example.test"),
                                    QStringLiteral("www.example.test:8080/index.htm")}}));
}

TEST_F(DefaultBrowserTest, UnusableHandlersStartNothingSilently) {
    registerHandler(QStringLiteral("mms"), QStringLiteral("/usr/bin/player"));
    browser.open(QStringLiteral("mms://m.test/a"));
    browser.open(QStringLiteral("gopher://g.test/"));
    EXPECT_TRUE(launcher.starts.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DefaultBrowserTest, AProgramThatCannotStartIsReported) {
    registerHandler(QStringLiteral("http"), QStringLiteral("/nowhere/web %1"));
    launcher.succeeds = false;
    browser.open(QStringLiteral("http://a.test/"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("/nowhere/web")));
}

TEST_F(DefaultBrowserTest, AddressesOpenedBeforeTheGateIsDecidedWaitForTheDecision) {
    registerHandler(QStringLiteral("http"), QStringLiteral("web %1"));
    const QStringList addresses = {QStringLiteral("http://a.test/1"), QStringLiteral("no address"),
                                   QStringLiteral("http://a.test/2")};
    using Start = RecordingLauncher::Start;
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open);
        launcher.starts.clear();
        dialogs.messages.clear();
        NetworkGate undecided;
        DefaultBrowser waiting(dialogs, registry, launcher, undecided);
        for (const QString& address : addresses)
            waiting.open(address);
        EXPECT_TRUE(launcher.starts.isEmpty());
        EXPECT_TRUE(dialogs.messages.isEmpty());

        undecided.decide(open);
        if (open) {
            EXPECT_EQ(launcher.starts, (QList<Start>{{QStringLiteral("http"), addresses[0]},
                                                     {QStringLiteral("http"), addresses[2]}}));
            ASSERT_EQ(dialogs.messages.size(), 1);
            EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("没有有效的URL连接"));
        } else {
            EXPECT_TRUE(launcher.starts.isEmpty());
            ASSERT_EQ(dialogs.messages.size(), 3);
            for (const ScriptedDialogs::Shown& shown : dialogs.messages)
                EXPECT_EQ(shown.text, QStringLiteral("不能连接网络，请检查后重启本软件！"));
        }
        // Decided once: later opens follow the decision at once.
        undecided.decide(!open);
        waiting.open(addresses[0]);
        EXPECT_EQ(launcher.starts.size(), open ? 3 : 0);
    }
}

} // namespace
