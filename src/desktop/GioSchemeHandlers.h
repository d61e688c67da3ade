#pragma once

#include "platform/SchemeHandlers.h"

// The desktop's default handlers for schemes, from GIO (x-scheme-handler/<scheme> in the
// XDG folders' mimeapps.list and desktop entries). GIO passes over an entry whose command
// cannot be read or whose program is not there.
class GioSchemeHandlers : public SchemeHandlers {
public:
    std::unique_ptr<SchemeHandler> defaultFor(const QString& scheme) override;
};
