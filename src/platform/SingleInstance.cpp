/*
 * Keeps one running copy per program folder through a local socket named by a hash of that
 * folder's path. claim() either reaches a running copy, asks it to come to the front and returns
 * false, or listens itself and returns true, after which each later start's connection emits
 * frontRequested. A socket folder not owned by this user or writable by others, or a listener of
 * another user, makes the start run alone with a logged reason.
 */
#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int connectMs = 2000;
constexpr int lockMs = 5000;

// Why the folder cannot hold the socket; empty for a folder of this user's that no other user
// can write into.
QString whyNotOurs(const QString& folder) {
    // lstat, not stat: a link in place of the folder is reported as not a folder instead of being
    // followed.
    struct stat info {};
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (!S_ISDIR(info.st_mode))
        return QStringLiteral("is not a folder");
    if (info.st_uid != ::geteuid())
        return QStringLiteral("belongs to user %1").arg(info.st_uid);
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return QStringLiteral("can be written by other users");
    return {};
}

// The user the process at the other end of a connected socket runs as, or -1.
qint64 peerUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return -1;
    return peer.uid;
}

// A line in the log (standard error) of why this start runs without its running copy.
void logStartingAlone(const QString& why) {
    std::fprintf(stderr, "linkvane: %s; starting without looking for a running copy\n",
                 why.toLocal8Bit().constData());
}

} // namespace

SingleInstance::SingleInstance(const QString& programFolder, QObject* parent)
    : QObject(parent), path_(socketPath(programFolder)) {}

QString SingleInstance::socketFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && whyNotOurs(runtime).isEmpty())
        return runtime;
    // Otherwise a folder in the temp folder named by the effective user id is used, as
    // linkvane-1000 for user 1000.
    return QDir::tempPath() + QStringLiteral("/linkvane-%1").arg(::geteuid());
}

QString SingleInstance::socketPath(const QString& programFolder) {
    const QFileInfo folder(programFolder);
    // Links to one folder share a socket; a folder that does not exist has no canonical path and
    // uses its absolute one.
    const QString name = folder.canonicalFilePath().isEmpty() ? folder.absoluteFilePath()
                                                              : folder.canonicalFilePath();
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(name), QCryptographicHash::Sha256).toHex();
    return socketFolder() + QStringLiteral("/linkvane-") + QString::fromLatin1(hash.left(32));
}

bool SingleInstance::claim() {
    // The folder is made with mode 0700 when missing; an existing one is left to whyNotOurs to
    // judge.
    const QString folder = QFileInfo(path_).path();
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    if (const QString why = whyNotOurs(folder); !why.isEmpty()) {
        logStartingAlone(folder + u' ' + why);
        return true;
    }
    // Two starts at once: the second looks only after the first listens.
    QLockFile lock(path_ + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    // The result is ignored, so after lockMs the start goes on unlocked; the lock is released when
    // lock leaves scope on return.
    lock.tryLock(lockMs);
    QLocalSocket running;
    running.connectToServer(path_);
    if (running.waitForConnected(connectMs)) {
        if (const qint64 user = peerUser(running); user != qint64(::geteuid())) {
            logStartingAlone(QStringLiteral("%1 is answered by user %2, not by a copy of ours")
                                 .arg(path_)
                                 .arg(user));
            return true;
        }
        // The running copy reads nothing: the connection itself raises frontRequested.
        running.write("front\n");
        running.waitForBytesWritten(connectMs);
        running.disconnectFromServer();
        return false;
    }
    // Nothing answered, so a socket file left by a copy that ended is removed before listening.
    QLocalServer::removeServer(path_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    // A failed listen still returns true: this copy runs, it just answers no later start.
    if (server_.listen(path_))
        answerLaterStarts();
    return true;
}

void SingleInstance::answerLaterStarts() {
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* later = server_.nextPendingConnection()) {
            // Each connection deletes itself once its peer disconnects; all pending ones are taken
            // in one pass.
            connect(later, &QLocalSocket::disconnected, later, &QObject::deleteLater);
            Q_EMIT frontRequested();
        }
    });
}
