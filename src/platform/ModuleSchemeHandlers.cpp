/*
 * Forwards each default-handler request to the desktop library, answering null whenever the module
 * yields no library.
 */
#include "platform/ModuleSchemeHandlers.h"

#include "platform/DesktopLibrary.h"
#include "platform/DesktopModule.h"
#include "platform/SchemeHandler.h"

ModuleSchemeHandlers::ModuleSchemeHandlers(const DesktopModule& desktop) : desktop_(desktop) {}

std::unique_ptr<SchemeHandler> ModuleSchemeHandlers::defaultFor(const QString& scheme) {
    DesktopLibrary* desktop = desktop_.library();
    return desktop ? desktop->schemeHandlers().defaultFor(scheme) : nullptr;
}
