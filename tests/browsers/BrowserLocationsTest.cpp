/*
 * Checks that FirefoxProfiles and ChromiumProfiles find profile folders in each install layout
 * they search, given a home folder and an XDG_CONFIG_HOME value. Each case builds a fresh home
 * with one layout: a profiles.ini listing one relative profile for the Firefox family, or a
 * session file and a live SingletonLock for the Chromium family. The last test makes one profile
 * reachable through links and through two listings, and expects it once.
 */
#include "browsers/BrowserProfiles.h"
#include "support/ModuleBeside.h"
#include "support/SessionFileWriter.h"
#include "support/TempProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <gtest/gtest.h>

namespace {

// Where a layout puts its folder, relative to the home, and the XDG_CONFIG_HOME the browser
// ran with: "" for none, "~/" for a folder in the home, else the value itself.
struct Place {
    const char* layout;
    const char* folder;
    const char* configHome;
};

// Only the ~/ form is expanded, "~/xdg" becoming <home>/xdg; the empty value and any other value,
// a relative one included, are passed on unchanged.
QString configHomeOf(const TempProgramFolder& home, const Place& place) {
    const QString value = QString::fromLatin1(place.configHome);
    return value.startsWith(u"~/") ? home.file(value.sliced(2)) : value;
}

// A Firefox-family install listing one relative profile.
QString writeFirefoxInstall(const TempProgramFolder& home, const QString& install) {
    // IsRelative=1 makes Path resolve against the install folder, so the expected profile is
    // <install>/p.default.
    home.write(install + "/profiles.ini",
               "[General]\nVersion=2\n\n[Profile0]\nName=default\nIsRelative=1\nPath=p.default\n");
    return home.file(install + "/p.default");
}

// A running Chromium-family browser showing one page in its "Default" profile.
void writeRunningChromium(const TempProgramFolder& home, const QString& userData,
                          const QByteArray& address) {
    home.write(userData + "/Default/Current Session",
               SessionFileWriter().windowType(1).tab(1, 2, 0, address, "T").bytes());
    // Same live-lock link as in the history tests: this host's name and this process's id.
    ASSERT_TRUE(QFile::link(QSysInfo::machineHostName() + u'-' +
                                QString::number(QCoreApplication::applicationPid()),
                            home.file(userData + "/SingletonLock")));
}

} // namespace

// The "relative setting" case passes a relative XDG_CONFIG_HOME while the profile sits under
// .config, and the "legacy" case sets ~/xdg while the profile stays in .mozilla; both must still
// be found.
TEST(BrowserLocations, FirefoxFamilyProfilesAreFoundInEveryLayout) {
    const Place places[] = {
        {"XDG, default", ".config/mozilla/firefox", ""},
        {"XDG, set", "xdg/mozilla/firefox", "~/xdg"},
        {"XDG, relative setting", ".config/mozilla/firefox", "relative/config"},
        {"legacy", ".mozilla/firefox", "~/xdg"},
        {"snap, legacy", "snap/firefox/common/.mozilla/firefox", ""},
        {"snap, XDG", "snap/firefox/common/.config/mozilla/firefox", ""},
        {"flatpak, legacy", ".var/app/org.mozilla.firefox/.mozilla/firefox", ""},
        {"flatpak, XDG", ".var/app/org.mozilla.firefox/config/mozilla/firefox", ""},
        {"LibreWolf", ".librewolf", ""},
        {"LibreWolf flatpak", ".var/app/io.gitlab.librewolf-community/.librewolf", ""},
        {"Waterfox", ".waterfox", ""},
        {"Waterfox flatpak", ".var/app/net.waterfox.waterfox/.waterfox", ""},
        {"Floorp", ".floorp", ""},
        {"Floorp flatpak", ".var/app/one.ablaze.floorp/.floorp", ""},
    };
    for (const Place& place : places) {
        const TempProgramFolder home;
        // A fresh home per layout keeps one case from being satisfied by another's files.
        const QString profile = writeFirefoxInstall(home, QLatin1String(place.folder));
        // Joining with newlines makes an extra or repeated folder show in the failure message
        // instead of only a count.
        EXPECT_EQ(FirefoxProfiles(home.path(), configHomeOf(home, place)).folders().join(u'\n'),
                  profile)
            << place.layout;
    }
}

TEST(BrowserLocations, ChromiumFamilyUserDataIsFoundInEveryLayout) {
    const Place places[] = {
        {"Chromium, XDG default", ".config/chromium", ""},
        {"Chromium, XDG set", "xdg/chromium", "~/xdg"},
        {"Chrome", ".config/google-chrome", ""},
        {"Brave", "xdg/BraveSoftware/Brave-Browser", "~/xdg"},
        {"Edge", ".config/microsoft-edge", ""},
        {"Vivaldi", ".config/vivaldi", ""},
        {"Chromium snap", "snap/chromium/common/chromium", ""},
        {"Chromium flatpak", ".var/app/org.chromium.Chromium/config/chromium", ""},
        {"Chrome flatpak", ".var/app/com.google.Chrome/config/google-chrome", ""},
        {"Brave flatpak", ".var/app/com.brave.Browser/config/BraveSoftware/Brave-Browser", ""},
        {"Edge flatpak", ".var/app/com.microsoft.Edge/config/microsoft-edge", ""},
        {"Vivaldi flatpak", ".var/app/com.vivaldi.Vivaldi/config/vivaldi", ""},
    };
    for (const Place& place : places) {
        const TempProgramFolder home;
        writeRunningChromium(home, QLatin1String(place.folder), "http://shown.cn/");
        const QList<OpenPage> pages =
            ChromiumProfiles(home.path(), configHomeOf(home, place)).openPages(moduleBeside());
        // Every layout must give the one running tab: kind HTMLDocument for an http address, title
        // T.
        EXPECT_EQ(pages, (QList<OpenPage>{{"HTMLDocument", "T", "http://shown.cn/"}}))
            << place.layout;
    }
}

TEST(BrowserLocations, AProfileReachableFromSeveralPlacesIsListedOnce) {
    const TempProgramFolder home;
    const QString profile = writeFirefoxInstall(home, ".config/mozilla/firefox");
    // The legacy folder a link to the XDG one, and a second install listing the same
    // profile by its absolute path.
    ASSERT_TRUE(QFile::link(home.file(".config/mozilla/firefox"), home.file(".mozilla")));
    home.write(".librewolf/profiles.ini",
               "[Profile0]\nIsRelative=0\nPath=" + QFile::encodeName(profile) + "\n");

    // XDG_CONFIG_HOME set to its default names the same folder as leaving it unset.
    EXPECT_EQ(FirefoxProfiles(home.path(), home.file(".config")).folders(), QStringList{profile});

    writeRunningChromium(home, ".config/chromium", "http://once.cn/");
    ASSERT_TRUE(QFile::link(home.file(".config/chromium"), home.file("chromium-link")));
    // A second link to the running user data must not double its single tab.
    EXPECT_EQ(ChromiumProfiles(home.path(), home.file(".config")).openPages(moduleBeside()).size(),
              1);
}
