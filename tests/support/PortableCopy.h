#pragma once

#include "TempProgramFolder.h"
#include "platform/DesktopModule.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

// The real executable and its desktop module copied into a test program folder: with the folder's
// Options.ini beside it, it is a portable copy that works on that folder.
class PortableCopy {
public:
    struct Finished {
        int exitCode = -1;
        QString output;
    };

    explicit PortableCopy(const TempProgramFolder& folder)
        : path_(folder.file(QStringLiteral("linkvane"))) {
        QFile::remove(path_);
        QFile::copy(QStringLiteral(LINKVANE_STAGE_DIR "/linkvane"), path_);
        const QString module = folder.file(QLatin1String(DesktopModule::fileName));
        QFile::remove(module);
        QFile::copy(QStringLiteral(LINKVANE_STAGE_DIR "/") + QLatin1String(DesktopModule::fileName),
                    module);
    }

    const QString& path() const { return path_; }

    // Environment of a run without a screen and without the network.
    static QProcessEnvironment environment() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }

    // Runs it to its end (at most timeoutMs).
    Finished run(const QStringList& arguments, int timeoutMs = 60000) const {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(path_, arguments);
        if (!process.waitForFinished(timeoutMs)) {
            process.kill();
            process.waitForFinished();
            return {-1, QString::fromUtf8(process.readAll())};
        }
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAll())};
    }

private:
    QString path_;
};
