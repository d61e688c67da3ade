#pragma once

#include "PlatformServices.h"
#include "platform/DesktopRegistryBackend.h"
#include "platform/GioLauncher.h"
#include "platform/QtHttpClient.h"
#include "platform/QtWindowSystem.h"
#include "platform/SteadyClock.h"
#include "quicksave/BrowserSessions.h"

// The real platform services of this desktop, beside the dialogs the application was given.
class DesktopServices {
public:
    explicit DesktopServices(Dialogs& dialogs) : dialogs_(dialogs) {}

    PlatformServices services() {
        return {dialogs_, http_, clock_, registryBackend_, launcher_, windowSystem_, openPages_};
    }

private:
    Dialogs& dialogs_;
    QtHttpClient http_;
    SteadyClock clock_;
    DesktopRegistryBackend registryBackend_{DesktopRegistryBackend::userConfigFolder()};
    GioLauncher launcher_;
    QtWindowSystem windowSystem_;
    BrowserSessions openPages_ = BrowserSessions::ofUser();
};
