// The desktop module: a Qt plugin giving scheme handlers and the autostart entry through GIO,
// browser databases through SQLite.
#include "desktop/DesktopEntries.h"
#include "desktop/SqliteDatabase.h"
#include "platform/DesktopPlugin.h"

#include <QObject>

namespace {

class GioSqliteFeatures : public DesktopFeatures {
public:
    // The handlers are a member, so the reference stays good only while this features object
    // lives.
    SchemeHandlers& schemeHandlers() override { return schemeHandlers_; }

    std::unique_ptr<AutostartEntry> autostartEntry(const QString& configFolder) override {
        return std::make_unique<XdgAutostartEntry>(configFolder);
    }

    // Moves the copied database and its temporary folder out of the optional onto the heap; a
    // database that SqliteSnapshot::of refuses gives nullptr.
    std::unique_ptr<SqliteReader> sqliteSnapshot(const QString& path) override {
        std::optional<SqliteSnapshot> snapshot = SqliteSnapshot::of(path);
        if (!snapshot)
            return nullptr;
        return std::make_unique<SqliteSnapshot>(std::move(*snapshot));
    }

private:
    GioSchemeHandlers schemeHandlers_;
};

} // namespace

class GioSqlitePlugin : public QObject, public DesktopPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LinkvaneDesktopPlugin_iid)
    Q_INTERFACES(DesktopPlugin)

public:
    // Each call builds a new features object, with scheme handlers of its own.
    std::unique_ptr<DesktopFeatures> create() const override {
        return std::make_unique<GioSqliteFeatures>();
    }
};

#include "GioSqlitePlugin.moc"
