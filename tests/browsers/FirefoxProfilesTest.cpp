/*
 * Tests FirefoxProfiles, which finds profile folders from the profiles.ini files of the usual,
 * snap and flatpak installs under a home, decides from a profile's lock symlink whether it is
 * running, and lists the session pages of running profiles only. FirefoxHome lays out the three
 * ini files and the profile folders they name. lockWith plants a symlink lock, and writeSession
 * writes a compressed recovery session with one tab.
 */
#include "browsers/BrowserProfiles.h"
#include "support/ModuleBeside.h"
#include "support/MozLz4File.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A home with a usual install listing a relative and an absolute profile, a snap install
// with one relative profile, and an absolute profile folder outside the installs.
class FirefoxHome {
public:
    // Profile1 comes before Profile0 in the file, and some lines end in CRLF. ProfileX and
    // Profile2, which has no Path, are absent from the expected folders, and the Install section
    // is not a profile.
    FirefoxHome() {
        home_.write(".mozilla/firefox/profiles.ini",
                    "[General]\nStartWithLastProfile=1\nVersion=2\n\n"
                    "[Profile1]\nName=second\nIsRelative=1\nPath=ab12.second\n\n"
                    "[Profile0]\r\nName=first\r\nIsRelative=0\r\nPath=" +
                        QFile::encodeName(absoluteFolder()) +
                        "\r\nDefault=1\r\n\n"
                        "[ProfileX]\nIsRelative=1\nPath=not-a-profile\n\n"
                        "[Profile2]\nName=no path\nIsRelative=1\n\n"
                        "[Install4F96D1932A9F858E]\nDefault=ab12.second\nLocked=1\n");
        home_.write("snap/firefox/common/.mozilla/firefox/profiles.ini",
                    "[Profile0]\nName=snap\nIsRelative=1\nPath=cd34.snap\n");
        home_.write(".var/app/org.mozilla.firefox/.mozilla/firefox/profiles.ini",
                    "[Profile0]\nName=flatpak\nIsRelative=1\nPath=ef56.flatpak\n");
    }

    QString relativeFolder() const { return home_.file(".mozilla/firefox/ab12.second"); }
    QString absoluteFolder() const { return home_.file("elsewhere/first"); }
    QString snapFolder() const {
        return home_.file("snap/firefox/common/.mozilla/firefox/cd34.snap");
    }

    QString flatpakFolder() const {
        return home_.file(".var/app/org.mozilla.firefox/.mozilla/firefox/ef56.flatpak");
    }

    QString path() const { return home_.path(); }

private:
    TempProgramFolder home_;
};

// A raw symlink is made so that its target can be any text; isRunning reads that text and never
// needs it to exist as a file.
void lockWith(const QString& folder, const QByteArray& target) {
    QDir().mkpath(folder);
    ASSERT_EQ(symlink(target.constData(), QFile::encodeName(folder + "/lock").constData()), 0);
}

// Builds the lock target in the form host, ":+", pid.
QByteArray lockOf(qint64 pid) {
    return "127.0.1.1:+" + QByteArray::number(pid);
}

// The returned pid belongs to a process that has already ended.
qint64 endedProcess() {
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForStarted();
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}

void writeSession(const QString& folder, const QString& address) {
    QDir().mkpath(folder + "/sessionstore-backups");
    QFile file(folder + "/sessionstore-backups/recovery.jsonlz4");
    file.open(QIODevice::WriteOnly);
    file.write(mozLz4File(R"({"windows": [{"tabs": [{"entries": [{"url": ")" + address.toUtf8() +
                          R"(", "title": "T"}]}]}]})"));
}

} // namespace

// The usual install's profiles come first in file order, relative before absolute, then snap, then
// flatpak. An empty second argument is enough here.
TEST(FirefoxProfiles, ListsTheProfileSectionsOfEachInstallInFileOrder) {
    const FirefoxHome home;
    EXPECT_EQ(FirefoxProfiles(home.path(), {}).folders(),
              (QStringList{home.relativeFolder(), home.absoluteFolder(), home.snapFolder(),
                           home.flatpakFolder()}));
}

TEST(FirefoxProfiles, AHomeWithoutProfilesListsNothing) {
    TempProgramFolder empty;
    EXPECT_TRUE(FirefoxProfiles(empty.path(), {}).folders().isEmpty());
    EXPECT_TRUE(FirefoxProfiles(empty.path(), {}).openPages(moduleBeside()).isEmpty());
}

// Only a lock naming a live positive pid exactly counts. Pid 0, pid -1, a missing pid, a missing
// ":+" marker, trailing text, a plain file in place of the symlink and a missing lock all read as
// not running.
TEST(FirefoxProfiles, RunsWhileTheLockNamesALiveProcess) {
    TempProgramFolder root;
    const qint64 ended = endedProcess();
    ASSERT_GT(ended, 0);
    root.write("plain/lock", lockOf(getpid()));
    const struct {
        const char* name;
        QByteArray target;
        bool running;
    } cases[] = {
        {"this process", lockOf(getpid()), true},
        {"ended process", lockOf(ended), false},
        {"process group", lockOf(0), false},
        {"negative", lockOf(-1), false},
        {"no process id", "127.0.1.1:+", false},
        {"no marker", QByteArray::number(getpid()), false},
        {"trailing text", lockOf(getpid()) + "x", false},
    };
    for (const auto& c : cases) {
        const QString folder = root.file(QString::fromUtf8(c.name));
        lockWith(folder, c.target);
        EXPECT_EQ(FirefoxProfiles::isRunning(folder), c.running) << c.name;
    }
    EXPECT_FALSE(FirefoxProfiles::isRunning(root.file("plain"))) << "lock is a file";
    EXPECT_FALSE(FirefoxProfiles::isRunning(root.file("missing"))) << "no lock";
}

// The absolute profile has a session but its lock names an ended process, and the flatpak profile
// has no lock, so only second and snap are listed, in folders() order.
TEST(FirefoxProfiles, ListsThePagesOfTheRunningProfilesInProfileOrder) {
    const FirefoxHome home;
    writeSession(home.relativeFolder(), "https://second.example/");
    writeSession(home.absoluteFolder(), "https://first.example/");
    writeSession(home.snapFolder(), "https://snap.example/");
    lockWith(home.relativeFolder(), lockOf(getpid()));
    lockWith(home.absoluteFolder(), lockOf(endedProcess()));
    lockWith(home.snapFolder(), lockOf(getpid()));

    const QList<OpenPage> expected = {
        {"HTMLDocument", "T", "https://second.example/"},
        {"HTMLDocument", "T", "https://snap.example/"},
    };
    EXPECT_EQ(FirefoxProfiles(home.path(), {}).openPages(moduleBeside()), expected);
}
