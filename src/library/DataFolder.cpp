/*
 * Maps library file names to paths under the program folder: library files sit in DataFile and
 * their copies in Back, each path joined as a string from the folder given at construction.
 * Listing, existence checks and backups all build on path(), filePath() and backFolder(), so both
 * folder names are fixed here alone. backUp writes the copy under the name with its extension
 * swapped for .tmp, while keepReplaced keeps the full name. Folders are created when a copy or
 * create() needs them, and a folder that cannot be made surfaces as FileError.
 */
#include "DataFolder.h"

#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Drops the last four characters whatever they are: "news.wf3" with ".tmp" becomes "news.tmp".
QString withExtension(const QString& name, const QString& extension) {
    return name.left(name.size() - 4) + extension;
}

void ensureFolder(const QString& path) {
    // mkpath also succeeds when the folder already exists, so this throws only when the folder
    // cannot be made.
    if (!QDir().mkpath(path))
        throw FileError(path, FileError::Reason::CannotCreateFolder);
}

} // namespace

DataFolder::DataFolder(QString programFolder) : programFolder_(std::move(programFolder)) {}

QString DataFolder::path() const {
    return programFolder_ + QStringLiteral("/DataFile");
}

QString DataFolder::filePath(const QString& name) const {
    return path() + u'/' + name;
}

bool DataFolder::exists(const QString& name) const {
    // A name PlainName turns down counts as missing without any look at the disk; a folder of that
    // name counts as missing too.
    return PlainName::isPlain(name) && QFileInfo(filePath(name)).isFile();
}

bool DataFolder::isTaken(const QString& name) const {
    const QFileInfo entry(filePath(name));
    // exists() follows a link, so a link that leads nowhere reports false; isSymLink() still marks
    // its name as taken.
    return entry.exists() || entry.isSymLink();
}

void DataFolder::create() const {
    ensureFolder(path());
}

QStringList DataFolder::libraryFileNames() const {
    // By their ends rather than by QDir's name filters, which compile a regular expression.
    QStringList names;
    for (const QString& name :
         QDir(path()).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase)) {
        // The cap counts kept names only, and since the listing is in case-insensitive name order,
        // the first 100 matches in that order are the ones returned.
        if (names.size() == maxLibraryFiles)
            break;
        if (name.endsWith(QStringLiteral(".wf3"), Qt::CaseInsensitive) ||
            name.endsWith(QStringLiteral(".wfe"), Qt::CaseInsensitive))
            names.append(name);
    }
    return names;
}

QString DataFolder::backFolder() const {
    return programFolder_ + QStringLiteral("/Back");
}

QString DataFolder::backupPath(const QString& name) const {
    return backFolder() + u'/' + withExtension(name, QStringLiteral(".tmp"));
}

QString DataFolder::replacedPath(const QString& name) const {
    return backFolder() + u'/' + name;
}

void DataFolder::removeSaveLeftovers() const {
    TextFile::removeSaveLeftovers(path(), {QStringLiteral("*.wf3")});
    TextFile::removeSaveLeftovers(backFolder(), {QStringLiteral("*.tmp")});
}

void DataFolder::backUp(const QString& name) const {
    ensureFolder(backFolder());
    // A backup that already holds the file's bytes is kept: no rewrite, no flush to disk.
    if (!TextFile::sameBytes(filePath(name), backupPath(name)))
        TextFile::copy(filePath(name), backupPath(name));
}

void DataFolder::keepReplaced(const QString& name) const {
    ensureFolder(backFolder());
    // Unlike backUp, this always copies, without comparing bytes first.
    TextFile::copy(filePath(name), replacedPath(name));
}
