/*
 * Gives a test a temporary folder that is removed with the object, and reads and writes files by
 * paths relative to it.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A throw-away program folder for a test; files are written and read as raw bytes.
class TempProgramFolder {
public:
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.filePath(relative); }

    // Creates missing parent folders first; WriteOnly replaces any earlier content.
    void write(const QString& relative, const QByteArray& bytes) const {
        const QString full = file(relative);
        QDir().mkpath(QFileInfo(full).path());
        QFile f(full);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    // Yields empty bytes when the file cannot be opened.
    QByteArray read(const QString& relative) const {
        QFile f(file(relative));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    bool exists(const QString& relative) const { return QFileInfo::exists(file(relative)); }

private:
    QTemporaryDir dir_;
};
