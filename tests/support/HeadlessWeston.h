#pragma once

#include "support/ProcessGroup.h"

#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <string>
#include <sys/stat.h>

// A weston compositor on its headless back end for as long as the object lives, with a
// runtime folder and socket of its own, and with XWayland when asked. Stopped by its process
// id (its process group: XWayland and weston's helpers go with it). isRunning() is false when
// weston is missing or did not come up.
//
// Its clients get a session bus of their own, as in a desktop session: without one, Qt's
// accessibility bridge has libdbus fork the program to start a bus, and a child forked from a
// program whose threads are running can hang before it runs anything.
class HeadlessWeston {
public:
    explicit HeadlessWeston(bool withXWayland) {
        if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty() ||
            !runtime_.isValid())
            return;
        QFile::setPermissions(runtime_.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        server_.setEnvironment(environment);
        bus_.setEnvironment(environment);
        startSessionBus();
        QStringList arguments = {QStringLiteral("--backend=headless-backend.so"),
                                 QStringLiteral("--socket=") + socket(),
                                 QStringLiteral("--idle-time=0"), QStringLiteral("--no-config"),
                                 QStringLiteral("--log=") + logFile()};
        if (withXWayland) {
            makeX11SocketFolder();
            arguments << QStringLiteral("--xwayland");
        }
        if (!server_.start(QStringLiteral("weston"), arguments))
            return;
        running_ = server_.waitUntil(
            [&] {
                return QFileInfo::exists(runtime_.filePath(socket())) &&
                       (!withXWayland || !(xDisplay_ = loggedXDisplay()).isEmpty());
            },
            30000);
    }

    bool isRunning() const { return running_ && server_.isRunning(); }
    // What weston logged, to explain a start that failed.
    std::string log() const {
        const QByteArray text = logged();
        return text.isEmpty() ? "(weston wrote no log)" : text.toStdString();
    }
    qint64 processId() const { return server_.processId(); }
    // DISPLAY of XWayland, empty without it.
    const QString& xDisplay() const { return xDisplay_; }

    // The environment of a client of this compositor: the test's own, without a Qt platform
    // or XDG session choice, with the compositor's runtime folder and socket, and with
    // XWayland's display when it has one.
    QProcessEnvironment clientEnvironment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket());
        if (!xDisplay_.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), xDisplay_);
        if (!busAddress_.isEmpty())
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
        return environment;
    }

private:
    static QString socket() { return QStringLiteral("linkvane-test"); }
    QString logFile() const { return runtime_.filePath(QStringLiteral("weston.log")); }

    void startSessionBus() {
        const QString socketPath = runtime_.filePath(QStringLiteral("bus"));
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty() ||
            !bus_.start(QStringLiteral("dbus-daemon"),
                        {QStringLiteral("--session"), QStringLiteral("--nofork"),
                         QStringLiteral("--nopidfile"),
                         QStringLiteral("--address=unix:path=") + socketPath}))
            return;
        if (bus_.waitUntil([&socketPath] { return QFileInfo::exists(socketPath); }, 10000))
            busAddress_ = QStringLiteral("unix:path=") + socketPath;
    }

    // XWayland puts its socket in /tmp/.X11-unix, which a desktop system makes at boot and a
    // fresh one may not have yet: sticky and open to all, as the system makes it.
    static void makeX11SocketFolder() {
        const QByteArray folder = "/tmp/.X11-unix";
        if (::mkdir(folder.constData(), 01777) == 0)
            ::chmod(folder.constData(), 01777); // the umask took bits away
    }

    // Weston's log so far; empty when it wrote none.
    QByteArray logged() const {
        QFile log(logFile());
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    QString loggedXDisplay() const {
        static const QRegularExpression listening(QStringLiteral("listening on display (:\\d+)"));
        return listening.match(QString::fromUtf8(logged())).captured(1);
    }

    QTemporaryDir runtime_;
    ProcessGroup bus_;
    QString busAddress_;
    ProcessGroup server_;
    QString xDisplay_;
    bool running_ = false;
};
