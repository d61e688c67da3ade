/*
 * Gathers the pages open in one home's running browsers: each call builds fresh Firefox-family and
 * Chromium-family readers from the stored folders and appends the Chromium pages after the Firefox
 * ones.
 */
#include "browsers/BrowserSessions.h"

#include "browsers/ChromiumProfiles.h"
#include "browsers/FirefoxProfiles.h"

#include <QDir>

BrowserSessions::BrowserSessions(QString home, QString configHome,
                                 std::shared_ptr<const DesktopModule> desktop)
    : home_(std::move(home)), configHome_(std::move(configHome)), desktop_(std::move(desktop)) {}

BrowserSessions BrowserSessions::ofUser(std::shared_ptr<const DesktopModule> desktop) {
    // An unset XDG_CONFIG_HOME gives an empty string.
    return {QDir::homePath(), qEnvironmentVariable("XDG_CONFIG_HOME"), std::move(desktop)};
}

QList<OpenPage> BrowserSessions::openPages() const {
    QList<OpenPage> pages = FirefoxProfiles(home_, configHome_).openPages(*desktop_);
    pages += ChromiumProfiles(home_, configHome_).openPages(*desktop_);
    return pages;
}
