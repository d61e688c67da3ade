#pragma once

#include "platform/DesktopModule.h"

#include <memory>

// The desktop module the build copies beside the test executable, loaded on first use.
inline DesktopModule moduleBeside() {
    return DesktopModule(DesktopModule::pathForExecutable());
}

// The same, for an owner that shares it.
inline std::shared_ptr<const DesktopModule> sharedModuleBeside() {
    return std::make_shared<const DesktopModule>(DesktopModule::pathForExecutable());
}
