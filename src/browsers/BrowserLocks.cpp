/*
 * Tells whether a process id is alive, and whether a Chromium-family "SingletonLock" link names
 * this machine's host and such a live process.
 */
#include "browsers/BrowserLocks.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <cerrno>
#include <filesystem>
#include <signal.h>
#include <system_error>

bool isLiveProcess(int pid) {
    // Signal 0 only probes; EPERM still means the process exists.
    return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM);
}

bool SingletonLock::isHeld(const QString& userDataFolder) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(
        QFile::encodeName(QDir(userDataFolder).filePath(QStringLiteral("SingletonLock")))
            .toStdString(),
        error);
    if (error)
        return false;
    const QString name = QFile::decodeName(QByteArray::fromStdString(target.string()));
    // The last dash splits, so "my-host-4321" gives host "my-host" and id 4321.
    const qsizetype dash = name.lastIndexOf(u'-');
    if (dash <= 0 || name.left(dash) != QSysInfo::machineHostName())
        return false;
    bool isNumber = false;
    const int pid = name.mid(dash + 1).toInt(&isNumber);
    return isNumber && isLiveProcess(pid);
}
