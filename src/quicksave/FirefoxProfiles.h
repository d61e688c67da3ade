#pragma once

#include "quicksave/OpenPage.h"

#include <QList>
#include <QString>
#include <QStringList>

// The Firefox profiles of one home folder: those listed in the profiles.ini of the usual
// install, the snap and the flatpak, and the open pages of the ones that are running.
// Nothing is written.
class FirefoxProfiles {
public:
    explicit FirefoxProfiles(QString home);

    // The profile folders, install by install, each profiles.ini in its own order.
    QStringList folders() const;
    // The open pages of every running profile, in the order of folders().
    QList<OpenPage> openPages() const;

    // True while the profile's "lock" link names a live process ("<address>:+<pid>").
    static bool isRunning(const QString& folder);

private:
    QString home_;
};
