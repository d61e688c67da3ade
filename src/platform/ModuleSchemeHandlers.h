#pragma once

#include "platform/SchemeHandlers.h"

// The desktop's default handlers for schemes, asked of the desktop module when an address
// is first opened; none while the module cannot be loaded.
class ModuleSchemeHandlers : public SchemeHandlers {
public:
    std::unique_ptr<SchemeHandler> defaultFor(const QString& scheme) override;
};
