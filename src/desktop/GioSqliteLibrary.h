#pragma once

#include "desktop/GioSchemeHandlers.h"
#include "platform/DesktopLibrary.h"

// The desktop module's library: scheme handlers and the autostart entry through GIO, browser
// databases through SQLite.
class GioSqliteLibrary : public DesktopLibrary {
public:
    SchemeHandlers& schemeHandlers() override;
    std::unique_ptr<AutostartEntry> autostartEntry(const QString& configFolder) override;
    std::unique_ptr<SqliteReader> sqliteSnapshot(const QString& path) override;

private:
    GioSchemeHandlers schemeHandlers_;
};
