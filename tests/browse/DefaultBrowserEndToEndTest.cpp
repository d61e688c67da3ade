#include "browse/DefaultBrowser.h"
#include "config/Registry.h"
#include "platform/DesktopRegistryBackend.h"
#include "platform/QtProcessStarter.h"
#include "support/ScriptedDialogs.h"
#include "support/XdgSandbox.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A fake browser registered for http through desktop entries: each start writes its
// arguments, NUL-separated, to a file of its own in launches/.
class FakeBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        launches = xdg.path(QStringLiteral("launches"));
        QDir(launches).removeRecursively();
        QDir().mkpath(launches);
        browserPath = xdg.path(QStringLiteral("fake browser/browser.sh"));
        xdg.write(QStringLiteral("fake browser/browser.sh"),
                  "#!/bin/sh\n"
                  "out=\"" +
                      QFile::encodeName(launches) +
                      "/$$\"\n"
                      "printf '%s\\0' \"$@\" > \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n",
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        xdg.write(QStringLiteral("data/applications/fakebrowser.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Fake Browser\n"
                  "Exec=\"" +
                      QFile::encodeName(browserPath) +
                      "\" --new-window %u\n"
                      "MimeType=x-scheme-handler/http;\n");
        xdg.write(QStringLiteral("config/mimeapps.list"),
                  "[Default Applications]\nx-scheme-handler/http=fakebrowser.desktop\n");
    }

    // The arguments of each start, once `count` starts have written them.
    QList<QStringList> waitForLaunches(int count) const {
        QDeadlineTimer deadline(10000);
        QStringList files;
        while (!deadline.hasExpired()) {
            files = QDir(launches).entryList({QStringLiteral("*[0-9]")}, QDir::Files);
            if (files.size() >= count)
                break;
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
        QList<QStringList> all;
        for (const QString& name : files) {
            QFile file(QDir(launches).filePath(name));
            file.open(QIODevice::ReadOnly);
            QStringList arguments;
            for (const QByteArray& argument : file.readAll().split('\0'))
                arguments << QString::fromUtf8(argument);
            arguments.removeLast(); // after the last NUL
            all << arguments;
        }
        return all;
    }

    const XdgSandbox& xdg = xdgSandbox(); // before anything reads the variables
    QString launches;
    QString browserPath;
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
    EXPECT_EQ(command, QLatin1Char('\'') + browserPath + QStringLiteral("' --new-window %1"));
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

    const QList<QStringList> starts = waitForLaunches(1);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0], (QStringList{QStringLiteral("--new-window"), address}));
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(FakeBrowserTest, OpeningTwiceStartsTwoBrowsers) {
    browser.OpenInDefaultBrowser(QStringLiteral("http://127.0.0.1:47315/"));
    browser.OpenInDefaultBrowser(QStringLiteral("http://127.0.0.1:47315/"));
    EXPECT_EQ(waitForLaunches(2).size(), 2);
}

} // namespace
