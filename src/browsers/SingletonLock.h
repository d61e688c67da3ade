#pragma once

#include <QString>

// The "SingletonLock" link a Chromium-family browser keeps in its user data folder while it
// runs; its target is "<host name>-<process id>".
class SingletonLock {
public:
    // True when the folder's lock names this host and a live process.
    static bool isHeld(const QString& userDataFolder);
};
