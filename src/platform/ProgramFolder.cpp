/*
 * Chooses the folder for settings and data at start-up and seeds a user folder from installed
 * defaults. Places derives three candidate folders from the executable's folder and the
 * environment; prepare tests each for Options.ini; seed walks the defaults tree, making folders
 * and copying the files the user folder lacks.
 */
#include "ProgramFolder.h"

#include "platform/Files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

const QString settingsFile = QStringLiteral("Options.ini");

bool holdsSettings(const QString& folder) {
    return QFileInfo::exists(folder + QLatin1Char('/') + settingsFile);
}

void makeFolder(const QString& path) {
    if (!QDir().mkpath(path))
        throw FileError(path, FileError::Reason::CannotCreateFolder);
}

// Copies source to target unless target exists; the copy is writable by its owner whatever
// the installed file's mode.
void copyMissing(const QString& source, const QString& target) {
    if (QFileInfo::exists(target))
        return;
    QFile file(source);
    if (!file.copy(target))
        throw FileError::ofLastCall(target);
    // Without WriteOwner a copy of a read-only default could not be saved over later.
    QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
}

void seed(const QString& defaults, const QString& folder) {
    makeFolder(folder);
    const QDir from(defaults);
    QDirIterator entries(defaults, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        const QString relative = from.relativeFilePath(entry.filePath());
        // Only the top-level Options.ini is skipped; one in a subfolder has a longer relative path
        // and is copied in the walk.
        if (relative == settingsFile)
            continue;
        const QString target = folder + QLatin1Char('/') + relative;
        if (entry.isDir())
            makeFolder(target);
        else
            copyMissing(entry.filePath(), target);
    }
    copyMissing(from.filePath(settingsFile), folder + QLatin1Char('/') + settingsFile);
}

} // namespace

ProgramFolder::Places ProgramFolder::Places::ofExecutableIn(const QString& executableFolder) {
    const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
    const QString dataHome = QDir::isAbsolutePath(configured)
                                 ? configured
                                 : QDir::homePath() + QStringLiteral("/.local/share");
    // LINKVANE_DEFAULTS_FROM_BIN is a string literal joined to the slash at compile time;
    // cleanPath resolves any dot segments in it.
    return {executableFolder,
            QDir::cleanPath(executableFolder + QStringLiteral("/" LINKVANE_DEFAULTS_FROM_BIN)),
            dataHome + QStringLiteral("/linkvane")};
}

QString ProgramFolder::prepare(const Places& places) {
    // A portable copy, or one with no defaults to seed from, uses the executable's folder.
    if (holdsSettings(places.executableFolder) || !holdsSettings(places.installedDefaults))
        return places.executableFolder;
    if (!holdsSettings(places.userFolder))
        seed(places.installedDefaults, places.userFolder);
    return places.userFolder;
}
