/*
 * Builds the paths of the program's XDG autostart entry and tells whether a plain file lies there.
 */
#include "AutostartEntry.h"

#include <QDir>
#include <QFileInfo>

QString XdgAutostartFile::userConfigFolder() {
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An empty or relative value is ignored, as the XDG base directory spec requires.
    if (QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.config");
}

QString XdgAutostartFile::folderIn(const QString& configFolder) {
    return configFolder + QStringLiteral("/autostart");
}

QString XdgAutostartFile::in(const QString& configFolder) {
    return folderIn(configFolder) + QStringLiteral("/linkvane.desktop");
}

bool XdgAutostartFile::isThere(const QString& configFolder) {
    return QFileInfo(in(configFolder)).isFile();
}
