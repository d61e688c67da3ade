#pragma once

#include "browsers/BrowserLocations.h"
#include "browsers/OpenPage.h"

#include <QList>
#include <QString>

class DesktopModule;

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
