#pragma once

#include "platform/AutostartEntry.h"
#include "platform/SchemeHandlers.h"

#include <QString>
#include <functional>
#include <memory>
#include <mutex>

class DesktopFeatures;
class SqliteReader;

// The module holding what needs GIO and SQLite (liblinkvane-desktop.so, a Qt plugin), loaded
// on first use, so a start that does not need them does not load those libraries. Once loaded
// it stays loaded until the program ends.
class DesktopModule {
public:
    static constexpr char fileName[] = "liblinkvane-desktop.so";

    // Told the path tried and the loader's reason when the module cannot be loaded, once, on
    // the thread of the first use.
    using Failure = std::function<void(const QString& path, const QString& reason)>;

    // Where this executable finds the module: beside it, or, installed, in its library folder.
    static QString pathForExecutable();

    explicit DesktopModule(QString path, Failure failed = {});
    ~DesktopModule();
    DesktopModule(const DesktopModule&) = delete;
    DesktopModule& operator=(const DesktopModule&) = delete;

    // This owner's features, the module loaded by the first call from any thread; null when
    // it cannot be loaded, after a line on the error output naming the file and the reason.
    DesktopFeatures* features() const;
    // A private snapshot of the SQLite database at path; null when it cannot be read or the
    // module cannot be loaded.
    std::unique_ptr<SqliteReader> sqliteSnapshot(const QString& path) const;

private:
    QString path_;
    Failure failed_;
    mutable std::once_flag loaded_;
    mutable std::unique_ptr<DesktopFeatures> features_;
};

// The XDG autostart entry, read and written by the desktop module, which is loaded only when
// there is an entry to read or one is written. Off while the module cannot be loaded.
class ModuleAutostartEntry : public AutostartEntry {
public:
    // configFolder holds autostart/.
    ModuleAutostartEntry(QString configFolder, const DesktopModule& desktop);

    bool isOn() const override;
    bool turnOn(const QString& program) override;
    bool turnOff() override;

private:
    AutostartEntry* entry() const;

    QString configFolder_;
    const DesktopModule& desktop_;
    mutable std::unique_ptr<AutostartEntry> entry_;
};

// The desktop's default handlers for schemes, asked of the desktop module when an address
// is first opened; none while the module cannot be loaded.
class ModuleSchemeHandlers : public SchemeHandlers {
public:
    explicit ModuleSchemeHandlers(const DesktopModule& desktop);

    std::unique_ptr<SchemeHandler> defaultFor(const QString& scheme) override;

private:
    const DesktopModule& desktop_;
};
