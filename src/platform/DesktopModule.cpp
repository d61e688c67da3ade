#include "platform/DesktopModule.h"

#include "platform/AutostartEntry.h"
#include "platform/DesktopPlugin.h"
#include "platform/SchemeHandlers.h"
#include "platform/SqliteReader.h"

#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>
#include <QTextStream>

// Beside the executable, or where an installed executable finds it: both fixed relative to
// the executable, never a search path.
QString DesktopModule::pathForExecutable() {
    const QString executableFolder =
        QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    const QString beside = executableFolder + QLatin1Char('/') + QLatin1String(fileName);
    if (QFileInfo::exists(beside))
        return beside;
    return executableFolder + QStringLiteral("/" LINKVANE_MODULE_FROM_BIN "/") +
           QLatin1String(fileName);
}

DesktopModule::DesktopModule(QString path, Failure failed)
    : path_(std::move(path)), failed_(std::move(failed)) {}

DesktopModule::~DesktopModule() = default;

DesktopFeatures* DesktopModule::features() const {
    QString failure;
    std::call_once(loaded_, [this, &failure] {
        // Never unloaded: the features' objects and the types GIO registers live on.
        QPluginLoader module(path_);
        QObject* root = module.instance();
        const auto* plugin = qobject_cast<DesktopPlugin*>(root);
        // The loader gives no reason for a plugin of another kind.
        if (!plugin) {
            failure =
                root
                    ? QStringLiteral("it is not a %1").arg(QLatin1String(LinkvaneDesktopPlugin_iid))
                    : module.errorString();
            return;
        }
        features_ = plugin->create();
    });
    // Told outside the load, so a box waiting for the user holds up no other thread.
    if (!failure.isEmpty()) {
        QTextStream(stderr) << "linkvane: Cannot load library " << path_ << ": " << failure
                            << Qt::endl;
        if (failed_)
            failed_(path_, failure);
    }
    return features_.get();
}

std::unique_ptr<SqliteReader> DesktopModule::sqliteSnapshot(const QString& path) const {
    DesktopFeatures* desktop = features();
    return desktop ? desktop->sqliteSnapshot(path) : nullptr;
}

ModuleAutostartEntry::ModuleAutostartEntry(QString configFolder, const DesktopModule& desktop)
    : configFolder_(std::move(configFolder)), desktop_(desktop) {}

bool ModuleAutostartEntry::isOn() const {
    // Without an entry the module is not loaded at all.
    if (!XdgAutostartFile::isThere(configFolder_))
        return false;
    AutostartEntry* desktopEntry = entry();
    return desktopEntry && desktopEntry->isOn();
}

bool ModuleAutostartEntry::turnOn(const QString& program) {
    AutostartEntry* desktopEntry = entry();
    return desktopEntry && desktopEntry->turnOn(program);
}

bool ModuleAutostartEntry::turnOff() {
    return QFile::remove(XdgAutostartFile::in(configFolder_));
}

AutostartEntry* ModuleAutostartEntry::entry() const {
    if (!entry_) {
        if (DesktopFeatures* desktop = desktop_.features())
            entry_ = desktop->autostartEntry(configFolder_);
    }
    return entry_.get();
}

ModuleSchemeHandlers::ModuleSchemeHandlers(const DesktopModule& desktop) : desktop_(desktop) {}

std::unique_ptr<SchemeHandler> ModuleSchemeHandlers::defaultFor(const QString& scheme) {
    DesktopFeatures* desktop = desktop_.features();
    return desktop ? desktop->schemeHandlers().defaultFor(scheme) : nullptr;
}
