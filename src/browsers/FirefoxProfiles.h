#pragma once

#include "browsers/BrowserLocations.h"
#include "browsers/OpenPage.h"

#include <QList>
#include <QString>
#include <QStringList>

class DesktopModule;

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
