#include "browse/DefaultBrowser.h"

#include "config/Registry.h"
#include "support/MemoryRegistryBackend.h"
#include "support/RecordingProcessStarter.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

using Launch = DefaultBrowser::Launch;

TEST(DefaultBrowserLaunchTest, RewritesRegisteredCommandsAroundTheAddress) {
    const QString address = QStringLiteral("http://a.test/x y?q=\"1\";$(rm -rf ~)");
    struct Case {
        QString command;
        std::optional<Launch> launch;
    };
    const QList<Case> cases = {
        // A quoted program path: its switches and placeholder are dropped.
        {QStringLiteral("\"/opt/My Browser/b\" -nohome -url \"%1\""),
         Launch{QStringLiteral("/opt/My Browser/b"), {address}}},
        // Unquoted: the words before "%", then the address.
        {QStringLiteral("/usr/bin/b %1"), Launch{QStringLiteral("/usr/bin/b"), {address}}},
        {QStringLiteral("b --new-window \"%1\""),
         Launch{QStringLiteral("b"), {QStringLiteral("--new-window"), address}}},
        {QStringLiteral("'/opt/My Browser/b' -p 'a b' %1 --after"),
         Launch{QStringLiteral("/opt/My Browser/b"),
                {QStringLiteral("-p"), QStringLiteral("a b"), address}}},
        {QStringLiteral("b --url=%1"),
         Launch{QStringLiteral("b"), {QStringLiteral("--url=") + address}}},
        // Nothing for any other shape.
        {QStringLiteral("/usr/bin/b"), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("%1"), std::nullopt},
        {QStringLiteral("b%1"), std::nullopt},
        {QStringLiteral("\"/opt/b -url %1"), std::nullopt},
        {QStringLiteral("\"\" %1"), std::nullopt},
        {QStringLiteral("b 'open %1"), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DefaultBrowser::launchFor(c.command, address), c.launch)
            << c.command.toStdString();
    }
}

class DefaultBrowserTest : public ::testing::Test {
protected:
    void registerHandler(const QString& scheme, const QString& command) {
        backend.setValue(0x80000000, scheme + QStringLiteral("\\shell\\open\\command"), QString(),
                         RegistryBackend::Value{RegistryBackend::ValueType::String, command, 0});
    }

    ScriptedDialogs dialogs;
    MemoryRegistryBackend backend;
    Registry registry{dialogs, backend};
    RecordingProcessStarter starter;
    bool fetched = true;
    DefaultBrowser browser{dialogs, registry, starter, [this] { return fetched; }};
};

TEST_F(DefaultBrowserTest, StartsTheSchemesHandlerOncePerCall) {
    registerHandler(QStringLiteral("http"), QStringLiteral("\"/usr/bin/web\" -- \"%1\""));
    registerHandler(QStringLiteral("ftp"), QStringLiteral("ftpc %1"));
    browser.OpenInDefaultBrowser(QStringLiteral("http://a.test/"));
    browser.OpenInDefaultBrowser(QStringLiteral("http://a.test/"));
    browser.OpenInDefaultBrowser(QStringLiteral("ftp://f.test/x"));
    ASSERT_EQ(starter.starts.size(), 3);
    EXPECT_EQ(starter.starts[1].program, QStringLiteral("/usr/bin/web"));
    EXPECT_EQ(starter.starts[1].arguments, QStringList{QStringLiteral("http://a.test/")});
    EXPECT_EQ(starter.starts[2].program, QStringLiteral("ftpc"));
    EXPECT_EQ(starter.starts[2].arguments, QStringList{QStringLiteral("ftp://f.test/x")});
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DefaultBrowserTest, RefusesEverythingWithoutTheNetwork) {
    registerHandler(QStringLiteral("http"), QStringLiteral("web %1"));
    fetched = false;
    browser.OpenInDefaultBrowser(QStringLiteral("http://127.0.0.1:47315/"));
    browser.OpenInDefaultBrowser(QStringLiteral("no address"));
    EXPECT_TRUE(starter.starts.isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 2);
    for (const ScriptedDialogs::Shown& shown : dialogs.messages) {
        EXPECT_EQ(shown.text, QStringLiteral("不能连接网络，请检查后重启本软件！"));
        EXPECT_EQ(shown.title, QStringLiteral("提示"));
        EXPECT_EQ(shown.icon, Dialogs::Icon::Exclamation);
    }
}

TEST_F(DefaultBrowserTest, AnAddressWithoutColonIsReported) {
    registerHandler(QStringLiteral("http"), QStringLiteral("web %1"));
    browser.OpenInDefaultBrowser(QStringLiteral("www.example.test"));
    EXPECT_TRUE(starter.starts.isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("没有有效的URL连接"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Linkvane"));
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::None);
}

TEST_F(DefaultBrowserTest, ThePortsColonMakesTheHostTheScheme) {
    registerHandler(QStringLiteral("http"), QStringLiteral("web %1"));
    browser.OpenInDefaultBrowser(QStringLiteral("www.example.test:8080/index.htm"));
    EXPECT_TRUE(starter.starts.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    registerHandler(QStringLiteral("www.example.test"), QStringLiteral("odd %1"));
    browser.OpenInDefaultBrowser(QStringLiteral("www.example.test:8080/index.htm"));
    ASSERT_EQ(starter.starts.size(), 1);
    EXPECT_EQ(starter.starts[0].program, QStringLiteral("odd"));
}

TEST_F(DefaultBrowserTest, UnusableHandlersStartNothingSilently) {
    registerHandler(QStringLiteral("mms"), QStringLiteral("/usr/bin/player"));
    browser.OpenInDefaultBrowser(QStringLiteral("mms://m.test/a"));
    browser.OpenInDefaultBrowser(QStringLiteral("gopher://g.test/"));
    EXPECT_TRUE(starter.starts.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DefaultBrowserTest, AProgramThatCannotStartIsReported) {
    registerHandler(QStringLiteral("http"), QStringLiteral("/nowhere/web %1"));
    starter.succeeds = false;
    browser.OpenInDefaultBrowser(QStringLiteral("http://a.test/"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("/nowhere/web")));
}

} // namespace
