/*
 * Tests how ChromiumProfiles finds the open pages of Chromium-family browsers inside a temporary
 * home. The fixture writes session files built by SessionFileWriter and plants SingletonLock
 * symlinks whose target reads "host-pid". Each test then checks which profiles' pages come back
 * and in what order. In these tests a browser's pages appear only when its user-data folder holds
 * a lock naming a live process on this host, and the pid of a process that has already exited
 * serves as a dead owner. sessionFileOf and SingletonLock::isHeld are also checked on their own.
 */
#include "browsers/BrowserLocks.h"
#include "browsers/BrowserProfiles.h"
#include "support/ModuleBeside.h"
#include "support/SessionFileWriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a session with one window of type 1 holding one tab whose title is its own address, so a
// test can recognise each page by address alone.
QByteArray sessionOf(const QByteArray& address) {
    SessionFileWriter file;
    file.windowType(1).tab(1, 2, 0, address, QString::fromLatin1(address));
    return file.bytes();
}

class ChromiumProfilesTest : public ::testing::Test {
protected:
    // Every path resolves inside home_, a temporary directory removed with the fixture, so no test
    // touches the real home.
    QString path(const QString& relative) const { return home_.filePath(relative); }

    // Parent folders are made first because QFile does not create them. The modification time is
    // set after the write and flush so that writing cannot overwrite it, and the newest-session
    // test depends on these times.
    void write(const QString& relative, const QByteArray& bytes,
               const QDateTime& modified = QDateTime::currentDateTime()) const {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.flush();
        file.setFileTime(modified, QFileDevice::FileModificationTime);
    }

    // The lock is a symlink, not a file, and the lock check reads its target text "host-pid". With
    // the default host the lock counts as one made on this machine.
    void lock(const QString& userData, qint64 pid,
              const QString& host = QSysInfo::machineHostName()) const {
        QDir().mkpath(path(userData));
        ASSERT_TRUE(QFile::link(host + u'-' + QString::number(pid),
                                path(userData + QStringLiteral("/SingletonLock"))));
    }

    // Starts a short-lived process and waits for it to end, so the returned pid no longer names a
    // running process. EXPECT is used here because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    static qint64 deadPid() {
        QProcess process;
        process.start(QStringLiteral("true"), {});
        EXPECT_TRUE(process.waitForStarted());
        const qint64 pid = process.processId();
        EXPECT_TRUE(process.waitForFinished());
        return pid;
    }

    static QStringList addressesOf(const QList<OpenPage>& pages) {
        QStringList addresses;
        for (const OpenPage& page : pages)
            addresses.append(page.address);
        return addresses;
    }

    QTemporaryDir home_;
    // The test's own pid stays alive for the whole test, so a lock naming it counts as held.
    const qint64 ownPid_ = QCoreApplication::applicationPid();
};

// Chromium's profiles come back as Default, then Profile 2, then Profile 10, which is numeric
// order rather than text order, and System Profile is left out. Browsers then follow in a fixed
// order, Chrome before Brave, although Brave's lock is written first.
TEST_F(ChromiumProfilesTest, RunningBrowsersListTheirProfilesInOrder) {
    const QString config = QStringLiteral("xdg");
    lock("xdg/chromium", ownPid_);
    write("xdg/chromium/Profile 10/Current Session", sessionOf("http://ten.cn/"));
    write("xdg/chromium/Profile 2/Current Session", sessionOf("http://two.cn/"));
    write("xdg/chromium/Default/Current Session", sessionOf("http://default.cn/"));
    write("xdg/chromium/System Profile/Current Session", sessionOf("http://system.cn/"));
    lock("xdg/BraveSoftware/Brave-Browser", ownPid_);
    write("xdg/BraveSoftware/Brave-Browser/Default/Current Session", sessionOf("http://brave.cn/"));
    lock("xdg/google-chrome", ownPid_);
    write("xdg/google-chrome/Default/Current Session", sessionOf("http://chrome.cn/"));

    // The first argument is the home and the second the config home; here the config home is an
    // absolute folder inside the temporary directory.
    const QList<OpenPage> pages =
        ChromiumProfiles(path(""), path(config)).openPages(moduleBeside());
    EXPECT_EQ(addressesOf(pages),
              QStringList({"http://default.cn/", "http://two.cn/", "http://ten.cn/",
                           "http://chrome.cn/", "http://brave.cn/"}));
    EXPECT_EQ(pages[0].kind, "HTMLDocument");
    EXPECT_EQ(pages[0].title, "http://default.cn/");
}

// Three ways to lose a browser: chromium's lock names a dead pid, vivaldi has no lock at all, and
// edge's lock names another host. An empty config home falls back to the home's .config.
TEST_F(ChromiumProfilesTest, BrowserWithoutALiveLockListsNothing) {
    lock(".config/chromium", deadPid());
    write(".config/chromium/Default/Current Session", sessionOf("http://dead.cn/"));
    write(".config/vivaldi/Default/Current Session", sessionOf("http://unlocked.cn/"));
    lock(".config/microsoft-edge", ownPid_, QStringLiteral("elsewhere"));
    write(".config/microsoft-edge/Default/Current Session", sessionOf("http://other.cn/"));
    EXPECT_TRUE(ChromiumProfiles(path(""), {}).openPages(moduleBeside()).isEmpty());
}

// Both an empty and a relative config home resolve to home/.config, so vivaldi's page is found in
// each case.
TEST_F(ChromiumProfilesTest, EmptyOrRelativeConfigHomeMeansHomeConfig) {
    lock(".config/vivaldi", ownPid_);
    write(".config/vivaldi/Default/Current Session", sessionOf("http://v.cn/"));
    for (const QString& configHome : {QString(), QStringLiteral("relative/config")}) {
        EXPECT_EQ(addressesOf(ChromiumProfiles(path(""), configHome).openPages(moduleBeside())),
                  QStringList({"http://v.cn/"}))
            << configHome.toStdString();
    }
}

// Default's session is unreadable, yet Profile 1 of the same browser is still listed.
TEST_F(ChromiumProfilesTest, UnreadableSessionDropsOnlyItsProfile) {
    lock(".config/chromium", ownPid_);
    write(".config/chromium/Default/Current Session", "garbage");
    write(".config/chromium/Profile 1/Current Session", sessionOf("http://ok.cn/"));
    EXPECT_EQ(addressesOf(ChromiumProfiles(path(""), {}).openPages(moduleBeside())),
              QStringList({"http://ok.cn/"}));
}

// A numbered Sessions/Session_ file wins by highest number even when it is the oldest, and a
// numbered file beats an unnumbered one. Among unnumbered files the newest modification time wins.
// Tabs_ files and "Last Session" never count, and "Current Session" is chosen only when no
// Session_ file exists.
TEST_F(ChromiumProfilesTest, NewestSessionFileIsChosen) {
    const QDateTime now = QDateTime::currentDateTime();
    struct File {
        QString name;
        int ageInSeconds;
    };
    struct Case {
        const char* what;
        QList<File> files;
        QString chosen; // empty: none
    };
    const Case cases[] = {
        {"highest number, though oldest",
         {{"Sessions/Session_13300000000000000", 10},
          {"Sessions/Session_13400000000000000", 500},
          {"Sessions/Session_9", 0},
          {"Current Session", 0}},
         "Sessions/Session_13400000000000000"},
        {"numbers beat other names",
         {{"Sessions/Session_new", 0}, {"Sessions/Session_5", 100}},
         "Sessions/Session_5"},
        {"without numbers, the newest",
         {{"Sessions/Session_a", 100}, {"Sessions/Session_b", 5}, {"Sessions/Session_c", 50}},
         "Sessions/Session_b"},
        {"tab files are not sessions",
         {{"Sessions/Tabs_13400000000000000", 0}, {"Current Session", 0}},
         "Current Session"},
        {"nothing", {{"Sessions/Tabs_1", 0}, {"Last Session", 0}}, ""},
    };
    // Each case gets its own profile folder, so files left by earlier cases cannot compete.
    int profile = 0;
    for (const Case& c : cases) {
        const QString folder = QStringLiteral("profile%1/").arg(++profile);
        for (const File& file : c.files)
            write(folder + file.name, "SNSS", now.addSecs(-file.ageInSeconds));
        EXPECT_EQ(ChromiumProfiles::sessionFileOf(path(folder)),
                  c.chosen.isEmpty() ? QString() : path(folder + c.chosen))
            << c.what;
    }
}

// Only the lock naming the test's own live pid on this host is held. A dead pid, another host, a
// target that is not "host-pid", a plain file in place of the symlink, and a missing lock all read
// as not held.
TEST_F(ChromiumProfilesTest, SingletonLockIsHeldByALiveProcessOfThisHost) {
    lock("own", ownPid_);
    lock("dead", deadPid());
    lock("other host", ownPid_, QStringLiteral("elsewhere"));
    QDir().mkpath(path("garbage"));
    ASSERT_TRUE(QFile::link(QStringLiteral("nonsense"), path("garbage/SingletonLock")));
    write("plain file/SingletonLock", "x");
    QDir().mkpath(path("none"));
    const struct {
        const char* folder;
        bool held;
    } cases[] = {
        {"own", true},   {"dead", false},       {"other host", false},
        {"none", false}, {"plain file", false}, {"garbage", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SingletonLock::isHeld(path(c.folder)), c.held) << c.folder;
}

} // namespace
