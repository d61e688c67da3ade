#pragma once

#include "platform/SchemeHandler.h"

#include <memory>

// The desktop's choice of program for each address scheme ("http", "ftp", ...).
class SchemeHandlers {
public:
    virtual ~SchemeHandlers() = default;
    // The scheme's default handler; null when the desktop has none that names a program.
    virtual std::unique_ptr<SchemeHandler> defaultFor(const QString& scheme) = 0;
};
