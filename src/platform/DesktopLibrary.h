#pragma once

#include <QString>
#include <memory>

class AutostartEntry;
class SchemeHandlers;
class SqliteReader;

// What the desktop module (GIO and SQLite) gives the program once it is loaded.
class DesktopLibrary {
public:
    virtual ~DesktopLibrary() = default;
    virtual SchemeHandlers& schemeHandlers() = 0;
    // The XDG autostart entry under configFolder.
    virtual std::unique_ptr<AutostartEntry> autostartEntry(const QString& configFolder) = 0;
    // A private snapshot of the SQLite database at path; null when it cannot be read.
    virtual std::unique_ptr<SqliteReader> sqliteSnapshot(const QString& path) = 0;
};

// The module's one exported function: a new library, owned by the caller.
using DesktopLibraryCreate = DesktopLibrary* (*)();
inline constexpr char desktopLibraryCreateName[] = "linkvaneCreateDesktopLibrary";
