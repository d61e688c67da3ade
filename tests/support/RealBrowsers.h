#pragma once

#include "support/TempProgramFolder.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>
#include <unistd.h>

// How tests run firefox-esr and chromium in a temporary home: their environment, a quiet
// Firefox profile listed where a user's would be, Chromium's arguments.
namespace RealBrowsers {

// The environment of a browser living in home: its own HOME and XDG folders; display is
// the value of DISPLAY, none when empty.
inline QProcessEnvironment environment(const TempProgramFolder& home, const QString& display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.file(".config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.file(".cache"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.file(".local/share"));
    environment.insert(QStringLiteral("MOZ_CRASHREPORTER_DISABLE"), QStringLiteral("1"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (display.isEmpty())
        environment.remove(QStringLiteral("DISPLAY"));
    else
        environment.insert(QStringLiteral("DISPLAY"), display);
    return environment;
}

// A profile listed in the home's profiles.ini, quick to write its session, quiet at first
// start (no first-run pages, telemetry or updates), with further user.js lines; its folder.
inline QString firefoxProfile(const TempProgramFolder& home, const QByteArray& morePrefs = {}) {
    home.write(".mozilla/firefox/profiles.ini",
               "[General]\nStartWithLastProfile=1\nVersion=2\n\n"
               "[Profile0]\nName=test\nIsRelative=1\nPath=test.profile\nDefault=1\n");
    home.write(".mozilla/firefox/test.profile/user.js",
               "user_pref(\"browser.sessionstore.interval\", 500);\n"
               "user_pref(\"browser.sessionstore.resume_from_crash\", false);\n"
               "user_pref(\"browser.shell.checkDefaultBrowser\", false);\n"
               "user_pref(\"browser.startup.homepage_override.mstone\", \"ignore\");\n"
               "user_pref(\"browser.aboutwelcome.enabled\", false);\n"
               "user_pref(\"startup.homepage_welcome_url\", \"\");\n"
               "user_pref(\"datareporting.policy.dataSubmissionEnabled\", false);\n"
               "user_pref(\"datareporting.policy.firstRunURL\", \"\");\n"
               "user_pref(\"datareporting.healthreport.uploadEnabled\", false);\n"
               "user_pref(\"toolkit.telemetry.enabled\", false);\n"
               "user_pref(\"toolkit.telemetry.reportingpolicy.firstRun\", false);\n"
               "user_pref(\"app.update.auto\", false);\n"
               "user_pref(\"app.update.disabledForTesting\", true);\n"
               "user_pref(\"extensions.update.enabled\", false);\n"
               "user_pref(\"browser.search.update\", false);\n"
               "user_pref(\"network.captive-portal-service.enabled\", false);\n"
               "user_pref(\"browser.safebrowsing.update.enabled\", false);\n" +
                   morePrefs);
    return home.file(".mozilla/firefox/test.profile");
}

// Chromium quiet at first start, its user data where it keeps it by itself.
inline QStringList chromiumQuietArguments() {
    QStringList arguments{QStringLiteral("--no-first-run"),
                          QStringLiteral("--no-default-browser-check"),
                          QStringLiteral("--password-store=basic"),
                          QStringLiteral("--disable-background-networking"),
                          QStringLiteral("--disable-component-update"),
                          QStringLiteral("--disable-sync")};
    if (geteuid() == 0)
        arguments << QStringLiteral("--no-sandbox"); // its sandbox refuses to run as root
    return arguments;
}

// Chromium quiet at first start with its user data in userDataFolder.
inline QStringList chromiumArguments(const QString& userDataFolder) {
    return chromiumQuietArguments() << QStringLiteral("--user-data-dir=") + userDataFolder;
}

} // namespace RealBrowsers
