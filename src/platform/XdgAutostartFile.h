#pragma once

#include <QString>

// Where the XDG autostart entry of the program lies.
class XdgAutostartFile {
public:
    // $XDG_CONFIG_HOME when set to an absolute path, else ~/.config.
    static QString userConfigFolder();
    // The folder of autostart entries under configFolder.
    static QString folderIn(const QString& configFolder);
    // <configFolder>/autostart/linkvane.desktop.
    static QString in(const QString& configFolder);
};
