#pragma once

#include "platform/Launcher.h"

// Launcher through GIO: the scheme's default application, started by GIO's own launcher,
// which expands the field codes of its desktop entry.
class GioLauncher : public Launcher {
public:
    bool openWithSchemeHandler(const QString& scheme, const QString& address) override;
};
