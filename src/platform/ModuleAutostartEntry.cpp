/*
 * Fronts the desktop library's autostart entry, touching the library only when a regular entry
 * file exists or one is to be written; turning off needs only the file's removal, so it works
 * without the library.
 */
#include "platform/ModuleAutostartEntry.h"

#include "platform/DesktopLibrary.h"
#include "platform/DesktopModule.h"
#include "platform/XdgAutostartFile.h"

#include <QFile>
#include <QFileInfo>

ModuleAutostartEntry::ModuleAutostartEntry(QString configFolder, const DesktopModule& desktop)
    : configFolder_(std::move(configFolder)), desktop_(desktop) {}

bool ModuleAutostartEntry::isOn() const {
    // Without an entry the module is not loaded at all; a FIFO or a device there is no entry
    // either.
    if (!QFileInfo(XdgAutostartFile::in(configFolder_)).isFile())
        return false;
    AutostartEntry* desktopEntry = entry();
    return desktopEntry && desktopEntry->isOn();
}

bool ModuleAutostartEntry::turnOn(const QString& program) {
    AutostartEntry* desktopEntry = entry();
    return desktopEntry && desktopEntry->turnOn(program);
}

bool ModuleAutostartEntry::turnOff() {
    return QFile::remove(XdgAutostartFile::in(configFolder_));
}

// The library's entry is made once and kept in entry_; while the module yields no library, null
// comes back and the next call tries again.
AutostartEntry* ModuleAutostartEntry::entry() const {
    if (!entry_) {
        if (DesktopLibrary* desktop = desktop_.library())
            entry_ = desktop->autostartEntry(configFolder_);
    }
    return entry_.get();
}
