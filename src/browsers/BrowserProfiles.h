#pragma once

#include "browsers/OpenPages.h"

#include <QList>
#include <QString>
#include <QStringList>

class DesktopModule;

// Where the browsers of one home keep their profiles: each browser's native, snap and
// flatpak installs, in the legacy layout under the home and in the XDG layout under the
// config folder. Folders that are one folder on the disk (a link, or XDG_CONFIG_HOME set to
// its default) are listed once, where they first appear.
class BrowserLocations {
public:
    // configHome is the value of XDG_CONFIG_HOME; when empty or relative, home's ".config".
    BrowserLocations(QString home, const QString& configHome);

    // The folders that hold a Firefox-family "profiles.ini".
    QStringList firefoxInstalls() const;
    // The user data folders of the Chromium family, each holding "Default", "Profile N" and,
    // while the browser runs, "SingletonLock".
    QStringList chromiumUserData() const;

    // The same folders once each, in the order given; a folder is known by its canonical
    // path when it exists, else by its absolute path.
    static QStringList onceEach(const QStringList& folders);

private:
    QString home_;
    QString configHome_;
};

// The Firefox-family profiles of one home folder: those listed in the profiles.ini of each
// install (BrowserLocations), and the open pages of the ones that are running. Nothing is
// written.
class FirefoxProfiles {
public:
    // configHome is the value of XDG_CONFIG_HOME (may be empty).
    FirefoxProfiles(const QString& home, const QString& configHome);

    // The profile folders, install by install, each profiles.ini in its own order; a folder
    // listed by several installs comes once.
    QStringList folders() const;
    // The open pages of every running profile, in the order of folders(), brought up to date
    // by the profile's history (BrowserHistory) read through desktop.
    QList<OpenPage> openPages(const DesktopModule& desktop) const;

    // True while the profile's "lock" link names a live process ("<address>:+<pid>").
    static bool isRunning(const QString& folder);

private:
    BrowserLocations locations_;
};

// The open pages of the running Chromium-family browsers (Chromium, Google Chrome, Brave,
// Microsoft Edge, Vivaldi), read from their profiles' session files in each user data folder
// (BrowserLocations) and brought up to date by the profile's history (BrowserHistory), read
// through the desktop module. Nothing is written.
class ChromiumProfiles {
public:
    static constexpr qint64 maxSessionBytes = qint64(128) << 20;

    // configHome is the value of XDG_CONFIG_HOME; when empty or relative, home's ".config".
    ChromiumProfiles(const QString& home, const QString& configHome);

    // By browser, profile ("Default", then "Profile N" by N), window and tab.
    QList<OpenPage> openPages(const DesktopModule& desktop) const;

    // The newest "Sessions/Session_<n>" of a profile folder (by n, else by modification
    // time), else its "Current Session"; empty when it has neither.
    static QString sessionFileOf(const QString& profileFolder);

private:
    BrowserLocations locations_;
};
