#pragma once

#include <QString>
#include <QStringList>

// The folders under the program folder that hold library files ("DataFile") and the
// start-up backups ("Back").
class DataFolder {
public:
    static constexpr int maxLibraryFiles = 100;

    explicit DataFolder(QString programFolder);

    QString path() const;
    QString filePath(const QString& name) const;
    // True for a library file of that plain name (PlainName); any other name is missing.
    bool exists(const QString& name) const;
    // True when a plain name is already used in DataFile by a file, a folder or a link.
    bool isTaken(const QString& name) const;
    // Creates "DataFile" when it is missing. Throws FileError.
    void create() const;
    // Names matching "*.wf3" or "*.wfe", in name order, at most 100.
    QStringList libraryFileNames() const;
    // Copies "DataFile/<name>" to "Back/<base>.tmp", replacing an older copy; the name's last
    // four characters stand for the extension; a copy that already holds the same bytes is
    // left as it is. Throws FileError.
    void backUp(const QString& name) const;
    QString backupPath(const QString& name) const;
    // Copies "DataFile/<name>" to "Back/<name>", replacing an older copy: the file a
    // conversion writes over. Throws FileError.
    void keepReplaced(const QString& name) const;
    QString replacedPath(const QString& name) const;
    // Removes what saves cut short left in DataFile and Back.
    void removeSaveLeftovers() const;

private:
    QString backFolder() const;

    QString programFolder_;
};
