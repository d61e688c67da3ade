#pragma once

#include "platform/SchemeHandlers.h"

class DesktopModule;

// The desktop's default handlers for schemes, asked of the desktop module when an address
// is first opened; none while the module cannot be loaded.
class ModuleSchemeHandlers : public SchemeHandlers {
public:
    explicit ModuleSchemeHandlers(const DesktopModule& desktop);

    std::unique_ptr<SchemeHandler> defaultFor(const QString& scheme) override;

private:
    const DesktopModule& desktop_;
};
