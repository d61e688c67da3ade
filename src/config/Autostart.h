#pragma once

#include <QString>

class Registry;

// The "Linkvane" value of the Run key: present means the program starts with the session.
class Autostart {
public:
    // executablePath: the absolute path of the running executable.
    Autostart(Registry& registry, QString executablePath);

    // Whether the menu item starts checked: the value can be read.
    bool isOn() const;
    // The click on the menu item: a checked item removes the value, an unchecked one writes
    // it. Answers the new check state, whatever the registry made of the change.
    bool toggle(bool checked) const;
    // The value's data: the executable's path and five blanks.
    QString data() const;

private:
    Registry& registry_;
    QString executablePath_;
};
