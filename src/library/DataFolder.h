#pragma once

#include <QString>
#include <QStringList>

// The folders under the program folder that hold library files ("DataFile") and the
// start-up backups ("Back").
class DataFolder {
public:
    static constexpr int MaxLibraryFiles = 100;

    explicit DataFolder(QString programFolder);

    QString path() const;
    QString filePath(const QString& name) const;
    bool exists(const QString& name) const;
    // Creates "DataFile" when it is missing. Throws FileError.
    void create() const;
    // Names matching "*.wf3" or "*.wfe", in name order, at most 100.
    QStringList libraryFileNames() const;
    // Copies "DataFile/<base>.wf3" to "Back/<base>.tmp", replacing an older copy; the name's
    // last four characters stand for the extension. Throws FileError.
    void backUp(const QString& name) const;
    QString backupPath(const QString& name) const;

private:
    QString programFolder_;
};
