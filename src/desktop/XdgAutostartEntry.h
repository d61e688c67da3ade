#pragma once

#include "platform/AutostartEntry.h"

// The XDG autostart entry <config folder>/autostart/linkvane.desktop, read back as the
// session reads it: through GIO, which passes over an entry whose program is not there, and
// off when it has no command, is hidden, is shown in no desktop of this session or holds an
// X-GNOME-Autostart-enabled that is not true.
class XdgAutostartEntry : public AutostartEntry {
public:
    // configFolder holds autostart/; XdgAutostartFile::userConfigFolder() is the user's.
    explicit XdgAutostartEntry(QString configFolder);

    bool isOn() const override;
    bool turnOn(const QString& program) override;
    bool turnOff() override;

private:
    QString folder() const;
    QString file() const;

    QString configFolder_;
};
