#pragma once

#include "support/ProcessGroup.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

// An Xvfb server on the first free display number from 90, for as long as the object lives.
// isRunning() is false when Xvfb is missing or no display could be started.
class VirtualDisplay {
public:
    VirtualDisplay() {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            return;
        for (int number = 90; number < 190 && !isRunning(); ++number) {
            if (QFileInfo::exists(lockFile(number)) || QFileInfo::exists(socketFile(number)))
                continue;
            server_.start(QStringLiteral("Xvfb"),
                          {QStringLiteral(":%1").arg(number), QStringLiteral("-screen"),
                           QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            // Fails when the server ended first (the number was taken meanwhile) or took too
            // long. The socket alone may be another server's that took the number first.
            if (server_.waitUntil([&] { return isServedBy(number, server_.processId()); }, 30000))
                name_ = QStringLiteral(":%1").arg(number);
            else
                server_.end();
        }
    }

    bool isRunning() const { return !name_.isEmpty(); }
    // The value of DISPLAY for clients.
    const QString& name() const { return name_; }

private:
    // True when display number answers and its lock file names the server process.
    static bool isServedBy(int number, qint64 server) {
        if (!QFileInfo::exists(socketFile(number)))
            return false;
        QFile lock(lockFile(number));
        return lock.open(QIODevice::ReadOnly) && lock.readAll().trimmed().toLongLong() == server;
    }
    static QString lockFile(int number) { return QStringLiteral("/tmp/.X%1-lock").arg(number); }
    static QString socketFile(int number) {
        return QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
    }

    ProcessGroup server_;
    QString name_;
};
