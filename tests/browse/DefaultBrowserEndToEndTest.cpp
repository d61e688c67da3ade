#include "browse/DefaultBrowser.h"
#include "config/Registry.h"
#include "platform/DesktopRegistryBackend.h"
#include "platform/QtProcessStarter.h"
#include "support/FakeBrowser.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class FakeBrowserTest : public ::testing::Test {
protected:
    FakeBrowser fake; // before anything reads the XDG variables
    ScriptedDialogs dialogs;
    DesktopRegistryBackend backend{DesktopRegistryBackend::userConfigFolder()};
    Registry registry{dialogs, backend};
    QtProcessStarter starter;
    DefaultBrowser browser{dialogs, registry, starter, [] { return true; }};
};

TEST_F(FakeBrowserTest, TheRegistryAnswersTheDesktopsHandler) {
    const QString command =
        registry
            .QueryRegistryValue(RegistryBackend::ClassesRoot,
                                QStringLiteral("http\\shell\\open\\command\\"), QString())
            .toString();
    EXPECT_EQ(command, QLatin1Char('\'') + fake.path() + QStringLiteral("' --new-window %1"));
    EXPECT_FALSE(registry
                     .QueryRegistryValue(RegistryBackend::ClassesRoot,
                                         QStringLiteral("nothing\\shell\\open\\command\\"),
                                         QString())
                     .isValid());
}

TEST_F(FakeBrowserTest, TheAddressArrivesAsOneArgumentAndRunsNothing) {
    const QString marker = xdgSandbox().path(QStringLiteral("ran"));
    QFile::remove(marker);
    const QString address = QStringLiteral("http://127.0.0.1:47315/a b?q=\"x\"&w='y';touch ") +
                            marker + QStringLiteral(";$(touch ") + marker +
                            QStringLiteral(")`touch ") + marker + QStringLiteral("` 汉字 %u");
    browser.OpenInDefaultBrowser(address);

    const QList<QStringList> starts = fake.waitForLaunches(1);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0], (QStringList{QStringLiteral("--new-window"), address}));
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(FakeBrowserTest, OpeningTwiceStartsTwoBrowsers) {
    browser.OpenInDefaultBrowser(QStringLiteral("http://127.0.0.1:47315/"));
    browser.OpenInDefaultBrowser(QStringLiteral("http://127.0.0.1:47315/"));
    EXPECT_EQ(fake.waitForLaunches(2).size(), 2);
}

} // namespace
