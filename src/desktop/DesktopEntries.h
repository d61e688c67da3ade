#pragma once

#include "platform/AutostartEntry.h"
#include "platform/SchemeHandlers.h"

// The desktop entries the program reads and writes through GIO: the handlers of address
// schemes, and the program's own autostart entry.

// The desktop's default handlers for schemes, from GIO (x-scheme-handler/<scheme> in the
// XDG folders' mimeapps.list and desktop entries). GIO passes over an entry whose command
// cannot be read or whose program is not there.
class GioSchemeHandlers : public SchemeHandlers {
public:
    std::unique_ptr<SchemeHandler> defaultFor(const QString& scheme) override;
};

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
