#pragma once

#include <QString>

// Whether a process of this id runs on this machine (one owned by another user counts).
bool isLiveProcess(int pid);

// The "SingletonLock" link a Chromium-family browser keeps in its user data folder while it
// runs; its target is "<host name>-<process id>".
namespace SingletonLock {

// True when the folder's lock names this host and a live process.
bool isHeld(const QString& userDataFolder);

} // namespace SingletonLock
