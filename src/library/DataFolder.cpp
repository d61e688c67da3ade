#include "DataFolder.h"

#include "platform/FileError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString withExtension(const QString& name, const QString& extension) {
    return name.left(name.size() - 4) + extension;
}

void ensureFolder(const QString& path) {
    if (!QDir().mkpath(path))
        throw FileError(path, QStringLiteral("the folder cannot be created"));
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
    return QFileInfo(filePath(name)).isFile();
}

void DataFolder::create() const {
    ensureFolder(path());
}

QStringList DataFolder::libraryFileNames() const {
    const QStringList names =
        QDir(path()).entryList({QStringLiteral("*.wf3"), QStringLiteral("*.wfe")}, QDir::Files,
                               QDir::Name | QDir::IgnoreCase);
    return names.mid(0, MaxLibraryFiles);
}

QString DataFolder::backupPath(const QString& name) const {
    return programFolder_ + QStringLiteral("/Back/") + withExtension(name, QStringLiteral(".tmp"));
}

void DataFolder::backUp(const QString& name) const {
    ensureFolder(programFolder_ + QStringLiteral("/Back"));
    const QString source = filePath(withExtension(name, QStringLiteral(".wf3")));
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw FileError(source, in.errorString());
    const QByteArray bytes = in.readAll();
    const QString target = backupPath(name);
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw FileError(target, out.errorString());
}
