/*
 * Maps a click on the menu item onto the autostart entry, either turning it off or writing it with
 * the stored executable path.
 */
#include "Autostart.h"

#include "platform/AutostartEntry.h"

Autostart::Autostart(AutostartEntry& entry, QString executablePath)
    : entry_(entry), executablePath_(std::move(executablePath)) {}

bool Autostart::isOn() const {
    return entry_.isOn();
}

bool Autostart::toggle(bool checked) const {
    if (checked) {
        entry_.turnOff();
        return false;
    }
    entry_.turnOn(executablePath_);
    return true;
}
