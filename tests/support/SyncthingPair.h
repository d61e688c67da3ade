/*
 * Starts two Syncthing instances that keep two test folders in step over loopback. The constructor
 * first generates a home for each side and reads its device ID. Once both IDs and both ports are
 * known, it writes each side's config.xml naming both devices and starts serve with HOME pointing
 * at that side's temporary home. isStarted() reports only whether both serve processes started,
 * not whether they have connected or synced.
 */
#pragma once

#include "ProcessGroup.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <array>
#include <memory>

// Two real Syncthing instances on loopback keeping one folder of each in step: homes made by
// "syncthing generate" in temporary folders, no discovery, relays, NAT or usage reports, the
// file-system watcher on with a one-second delay. Each is a child process of the test, ended
// by its process id when the pair goes.
class SyncthingPair {
public:
    static bool isInstalled() { return !QStandardPaths::findExecutable("syncthing").isEmpty(); }

    // folders: the two folders to keep in step; each gets Syncthing's folder marker.
    explicit SyncthingPair(const std::array<QString, 2>& folders) {
        std::array<QString, 2> ids;
        // Both ports are picked up front because each config lists the other side's listen address
        // as well as its own.
        std::array<quint16, 2> ports{freePort(), freePort()};
        // This loop must finish for both sides before any config is written, since each config
        // names both device IDs.
        for (int i = 0; i < 2; ++i) {
            QDir().mkpath(folders[i] + "/.stfolder");
            homes_[i] = std::make_unique<QTemporaryDir>();
            QProcess generate;
            generate.start("syncthing", {"generate", "--home=" + homes_[i]->path(),
                                         "--no-default-folder", "--skip-port-probing"});
            generate.waitForFinished(60000);
            ids[i] = deviceId(homes_[i]->path());
        }
        for (int i = 0; i < 2; ++i) {
            writeConfig(homes_[i]->path(), folders[i], ids, ports, i);
            instances_[i].setEnvironment(environment(homes_[i]->path()));
            // Stays true only when this start and the first side's start both succeeded: for i ==
            // 0 the earlier value is ignored, and for i == 1 it must already be true.
            started_ = instances_[i].start("syncthing",
                                           {"serve", "--home=" + homes_[i]->path(), "--no-browser",
                                            "--no-restart", "--no-upgrade"}) &&
                       (i == 0 || started_);
        }
    }

    bool isStarted() const { return started_; }

private:
    // HOME points at the temporary home so the child keeps its files out of the tester's own home;
    // the other two variables turn off Syncthing's upgrading and restarting.
    static QProcessEnvironment environment(const QString& home) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home);
        environment.insert("STNOUPGRADE", "1");
        environment.insert("STNORESTART", "1");
        return environment;
    }

    // Port 0 lets the system choose a free loopback port, and the probe stops listening when it
    // goes out of scope, leaving the number free. Returns 0 when listening fails.
    static quint16 freePort() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

    static QString deviceId(const QString& home) {
        QProcess ask;
        // The pattern matches eight groups of seven capitals or digits joined by hyphens; the
        // result is empty when the output holds none.
        ask.start("syncthing", {"serve", "--home=" + home, "--device-id"});
        ask.waitForFinished(60000);
        const QRegularExpressionMatch id = QRegularExpression("[A-Z0-9]{7}(-[A-Z0-9]{7}){7}")
                                               .match(QString::fromUtf8(ask.readAll()));
        return id.captured(0);
    }

    // Both configs list both devices and share folder id linkvane-data with both, so they differ
    // only in the folder path and the listen port of self.
    static void writeConfig(const QString& home, const QString& folder,
                            const std::array<QString, 2>& ids, const std::array<quint16, 2>& ports,
                            int self) {
        QString devices;
        QString folderDevices;
        for (int i = 0; i < 2; ++i) {
            devices += QString("<device id=\"%1\" name=\"side%2\" compression=\"metadata\" "
                               "introducer=\"false\"><address>tcp://127.0.0.1:%3</address>"
                               "<autoAcceptFolders>false</autoAcceptFolders></device>\n")
                           .arg(ids[i])
                           .arg(i)
                           .arg(ports[i]);
            folderDevices += QString("<device id=\"%1\"></device>").arg(ids[i]);
        }
        // %1 to %3 are filled in one call, then %4 with this side's own port; the folder path is
        // escaped because it lands in an XML attribute.
        const QString config =
            QString(
                "<configuration version=\"36\">\n"
                "<folder id=\"linkvane-data\" label=\"DataFile\" path=\"%1\" type=\"sendreceive\" "
                "rescanIntervalS=\"3600\" fsWatcherEnabled=\"true\" fsWatcherDelayS=\"1\" "
                "ignorePerms=\"false\" autoNormalize=\"true\">\n"
                "<filesystemType>basic</filesystemType>%2"
                "<minDiskFree unit=\"%\">0</minDiskFree><maxConflicts>10</maxConflicts>"
                "</folder>\n%3"
                "<gui enabled=\"false\" tls=\"false\"><address>127.0.0.1:0</address></gui>\n"
                "<options><listenAddress>tcp://127.0.0.1:%4</listenAddress>"
                "<globalAnnounceEnabled>false</globalAnnounceEnabled>"
                "<localAnnounceEnabled>false</localAnnounceEnabled>"
                "<relaysEnabled>false</relaysEnabled><natEnabled>false</natEnabled>"
                "<urAccepted>-1</urAccepted><autoUpgradeIntervalH>0</autoUpgradeIntervalH>"
                "<crashReportingEnabled>false</crashReportingEnabled>"
                "<startBrowser>false</startBrowser>"
                "<minHomeDiskFree unit=\"%\">0</minHomeDiskFree></options>\n"
                "</configuration>\n")
                .arg(folder.toHtmlEscaped(), folderDevices, devices)
                .arg(ports[self]);
        QFile file(home + "/config.xml");
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(config.toUtf8());
    }

    // Declared before instances_, so the processes are destroyed first and their homes are removed
    // afterwards.
    std::array<std::unique_ptr<QTemporaryDir>, 2> homes_;
    std::array<ProcessGroup, 2> instances_;
    bool started_ = false;
};
