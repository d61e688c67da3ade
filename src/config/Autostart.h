#pragma once

#include <QString>

class AutostartEntry;

// The menu's switch of the desktop's autostart entry for the running executable.
class Autostart {
public:
    // executablePath: the absolute path of the running executable.
    Autostart(AutostartEntry& entry, QString executablePath);

    // Whether the menu item starts checked: the session starts what the entry names.
    bool isOn() const;
    // The click on the menu item: a checked item removes the entry, an unchecked one writes
    // it. Answers the new check state, whatever the desktop made of the change; the next
    // start reads the entry back.
    bool toggle(bool checked) const;

private:
    AutostartEntry& entry_;
    QString executablePath_;
};
