#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace {

constexpr int connectMs = 2000;
constexpr int lockMs = 5000;

} // namespace

SingleInstance::SingleInstance(const QString& programFolder, QObject* parent)
    : QObject(parent), path_(socketPath(programFolder)) {}

QString SingleInstance::socketPath(const QString& programFolder) {
    const QFileInfo folder(programFolder);
    const QString name = folder.canonicalFilePath().isEmpty() ? folder.absoluteFilePath()
                                                              : folder.canonicalFilePath();
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(name), QCryptographicHash::Sha256).toHex();
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    return runtime + QStringLiteral("/linkvane-") + QString::fromLatin1(hash.left(32));
}

bool SingleInstance::claim() {
    // Two starts at once: the second looks only after the first listens.
    QLockFile lock(path_ + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    lock.tryLock(lockMs);
    QLocalSocket running;
    running.connectToServer(path_);
    if (running.waitForConnected(connectMs)) {
        running.write("front\n");
        running.waitForBytesWritten(connectMs);
        running.disconnectFromServer();
        return false;
    }
    QLocalServer::removeServer(path_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (server_.listen(path_))
        answerLaterStarts();
    return true;
}

void SingleInstance::answerLaterStarts() {
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* later = server_.nextPendingConnection()) {
            connect(later, &QLocalSocket::disconnected, later, &QObject::deleteLater);
            Q_EMIT frontRequested();
        }
    });
}
