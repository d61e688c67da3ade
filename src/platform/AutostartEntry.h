#pragma once

#include <QString>

// The desktop's entry that starts a program with the user's session.
class AutostartEntry {
public:
    virtual ~AutostartEntry() = default;
    // Whether the session starts what the entry names.
    virtual bool isOn() const = 0;
    // Writes the entry starting program (an absolute path); false when it cannot be written.
    virtual bool turnOn(const QString& program) = 0;
    // Removes the entry; false when there was none or it cannot be removed.
    virtual bool turnOff() = 0;
};

// Where the XDG autostart entry of the program lies.
namespace XdgAutostartFile {

// $XDG_CONFIG_HOME when set to an absolute path, else ~/.config.
QString userConfigFolder();
// The folder of autostart entries under configFolder.
QString folderIn(const QString& configFolder);
// <configFolder>/autostart/linkvane.desktop.
QString in(const QString& configFolder);
// Whether there is an entry to read: a plain file, as a FIFO or a device there is none.
// Reading an entry through GIO starts its worker thread and pages in much of the library, a
// cost every start would pay for nothing.
bool isThere(const QString& configFolder);

} // namespace XdgAutostartFile
