#include "platform/DesktopModule.h"

#include "platform/DesktopLibrary.h"
#include "platform/SqliteReader.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QTextStream>

namespace {

// Beside the executable, or where an installed executable finds it: both fixed relative to
// the executable, never a search path.
QString modulePath() {
    const QString executableFolder =
        QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    const QString beside =
        executableFolder + QLatin1Char('/') + QLatin1String(DesktopModule::fileName);
    if (QFileInfo::exists(beside))
        return beside;
    return executableFolder + QStringLiteral("/" LINKVANE_MODULE_FROM_BIN "/") +
           QLatin1String(DesktopModule::fileName);
}

DesktopLibrary* load() {
    QLibrary module(modulePath());
    const auto entry =
        reinterpret_cast<DesktopLibraryEntry>(module.resolve(desktopLibraryEntryName));
    if (!entry) {
        QTextStream(stderr) << "linkvane: " << module.errorString() << Qt::endl;
        return nullptr;
    }
    return entry();
}

} // namespace

DesktopLibrary* DesktopModule::library() {
    // Loaded once, never unloaded: its objects live as long as the program.
    static DesktopLibrary* const loaded = load();
    return loaded;
}

std::unique_ptr<SqliteReader> DesktopModule::sqliteSnapshot(const QString& path) {
    DesktopLibrary* desktop = library();
    return desktop ? desktop->sqliteSnapshot(path) : nullptr;
}
