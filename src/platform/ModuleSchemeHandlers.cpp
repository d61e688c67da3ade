#include "platform/ModuleSchemeHandlers.h"

#include "platform/DesktopLibrary.h"
#include "platform/DesktopModule.h"
#include "platform/SchemeHandler.h"

std::unique_ptr<SchemeHandler> ModuleSchemeHandlers::defaultFor(const QString& scheme) {
    DesktopLibrary* desktop = DesktopModule::library();
    return desktop ? desktop->schemeHandlers().defaultFor(scheme) : nullptr;
}
