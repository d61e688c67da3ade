#include "platform/DesktopModule.h"

#include "platform/DesktopLibrary.h"
#include "platform/SqliteReader.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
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

DesktopLibrary* DesktopModule::library() const {
    QString failure;
    std::call_once(loaded_, [this, &failure] {
        // Never unloaded: the library's objects and the types GIO registers live on.
        QLibrary module(path_);
        if (!module.load()) {
            failure = module.errorString();
            return;
        }
        const auto create =
            reinterpret_cast<DesktopLibraryCreate>(module.resolve(desktopLibraryCreateName));
        // QLibrary gives no reason for a missing symbol.
        if (!create) {
            failure = QStringLiteral("Cannot resolve symbol \"%1\" in %2")
                          .arg(QLatin1String(desktopLibraryCreateName), path_);
            return;
        }
        library_.reset(create());
    });
    // Told outside the load, so a box waiting for the user holds up no other thread.
    if (!failure.isEmpty()) {
        QTextStream(stderr) << "linkvane: " << failure << Qt::endl;
        if (failed_)
            failed_(path_, failure);
    }
    return library_.get();
}

std::unique_ptr<SqliteReader> DesktopModule::sqliteSnapshot(const QString& path) const {
    DesktopLibrary* desktop = library();
    return desktop ? desktop->sqliteSnapshot(path) : nullptr;
}
