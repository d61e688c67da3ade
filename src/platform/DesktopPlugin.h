#pragma once

#include <QString>
#include <QtPlugin>
#include <memory>

class AutostartEntry;
class SchemeHandlers;
class SqliteReader;

// What the desktop module (GIO and SQLite) gives the program once it is loaded.
class DesktopFeatures {
public:
    virtual ~DesktopFeatures() = default;
    virtual SchemeHandlers& schemeHandlers() = 0;
    // The XDG autostart entry under configFolder.
    virtual std::unique_ptr<AutostartEntry> autostartEntry(const QString& configFolder) = 0;
    // A private snapshot of the SQLite database at path; null when it cannot be read.
    virtual std::unique_ptr<SqliteReader> sqliteSnapshot(const QString& path) = 0;
};

// The desktop module's root object, a Qt plugin: makes a new set of features for each owner.
class DesktopPlugin {
public:
    virtual ~DesktopPlugin() = default;
    virtual std::unique_ptr<DesktopFeatures> create() const = 0;
};

#define LinkvaneDesktopPlugin_iid "org.linkvane.DesktopPlugin/1"
Q_DECLARE_INTERFACE(DesktopPlugin, LinkvaneDesktopPlugin_iid)
