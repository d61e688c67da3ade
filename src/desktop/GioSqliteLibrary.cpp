/*
 * Serves one scheme-handler set owned by the library, a new autostart entry per call, and heap
 * copies of SQLite snapshots.
 */
#include "desktop/GioSqliteLibrary.h"

#include "desktop/SqliteSnapshot.h"
#include "desktop/XdgAutostartEntry.h"

SchemeHandlers& GioSqliteLibrary::schemeHandlers() {
    return schemeHandlers_;
}

std::unique_ptr<AutostartEntry> GioSqliteLibrary::autostartEntry(const QString& configFolder) {
    return std::make_unique<XdgAutostartEntry>(configFolder);
}

std::unique_ptr<SqliteReader> GioSqliteLibrary::sqliteSnapshot(const QString& path) {
    std::optional<SqliteSnapshot> snapshot = SqliteSnapshot::of(path);
    if (!snapshot)
        return nullptr;
    // Null when the snapshot could not be made.
    return std::make_unique<SqliteSnapshot>(std::move(*snapshot));
}
