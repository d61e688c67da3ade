#pragma once

#include <QString>
#include <QStringList>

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
