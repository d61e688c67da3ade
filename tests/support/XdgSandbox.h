/*
 * Points the XDG config, data and data-dirs variables at fresh subfolders of one temporary folder,
 * set once per process through xdgSandbox(), and writes test files into them.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Temporary XDG folders for the whole test process. The desktop's registries (GIO) read
// these variables once, so every test that reaches them calls xdgSandbox() first.
class XdgSandbox {
public:
    XdgSandbox() {
        for (const char* folder : {"config", "data", "data-dirs"})
            QDir().mkpath(path(QLatin1String(folder)));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(path(QStringLiteral("data"))));
        // XDG_DATA_DIRS replaces the system list too, so only the sandbox's data folders are
        // searched.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(path(QStringLiteral("data-dirs"))));
    }

    QString path(const QString& relative) const { return dir_.filePath(relative); }
    QString configHome() const { return path(QStringLiteral("config")); }

    // Creates parent folders, replaces any content, then sets the permissions, owner read and
    // write unless told otherwise.
    void write(const QString& relative, const QByteArray& bytes,
               QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner) const {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        file.setPermissions(permissions);
    }

private:
    QTemporaryDir dir_;
};

inline const XdgSandbox& xdgSandbox() {
    // A function-local static is built on the first call only, so the variables are set once and
    // stay for the whole process.
    static const XdgSandbox sandbox;
    return sandbox;
}
