#pragma once

#include "app/ModuleFailureMessage.h"
#include "app/PlatformServices.h"
#include "app/QtWindowSystem.h"
#include "browsers/OpenPages.h"
#include "platform/AutostartEntry.h"
#include "platform/Clock.h"
#include "platform/DesktopModule.h"
#include "platform/HttpClient.h"

// The real platform services of this desktop, beside the dialogs the application was given.
class DesktopServices {
public:
    explicit DesktopServices(Dialogs& dialogs) : dialogs_(dialogs) {}

    PlatformServices services() {
        return {dialogs_,        http_,         clock_,    autostartEntry_,
                schemeHandlers_, windowSystem_, openPages_};
    }

private:
    Dialogs& dialogs_;
    // Loaded when a service first needs it. Shared with the open pages, whose harvest may
    // outlive these services.
    std::shared_ptr<const DesktopModule> desktop_ = std::make_shared<const DesktopModule>(
        DesktopModule::pathForExecutable(), ModuleFailureMessage(dialogs_));
    QtHttpClient http_;
    SteadyClock clock_;
    ModuleAutostartEntry autostartEntry_{XdgAutostartFile::userConfigFolder(), *desktop_};
    ModuleSchemeHandlers schemeHandlers_{*desktop_};
    QtWindowSystem windowSystem_;
    std::shared_ptr<const BrowserSessions> openPages_ =
        std::make_shared<const BrowserSessions>(BrowserSessions::ofUser(desktop_));
};
