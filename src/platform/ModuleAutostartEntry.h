#pragma once

#include "platform/AutostartEntry.h"

#include <memory>

class DesktopModule;

// The XDG autostart entry, read and written by the desktop module, which is loaded only when
// there is an entry to read or one is written. Off while the module cannot be loaded.
class ModuleAutostartEntry : public AutostartEntry {
public:
    // configFolder holds autostart/.
    ModuleAutostartEntry(QString configFolder, const DesktopModule& desktop);

    bool isOn() const override;
    bool turnOn(const QString& program) override;
    bool turnOff() override;

private:
    AutostartEntry* entry() const;

    QString configFolder_;
    const DesktopModule& desktop_;
    mutable std::unique_ptr<AutostartEntry> entry_;
};
