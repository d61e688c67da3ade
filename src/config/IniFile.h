#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

class Dialogs;

// The program's only reader and writer of INI files (Options.ini, skin.ini). It scans
// characters the way the stored files expect: no trimming on read, a key search that runs
// on across line ends and headers, substring matching on write. Nothing is cached; every
// call reads the file afresh.
class IniFile {
public:
    IniFile(Dialogs& dialogs, QString programFolder);

    // The value; when the file, section or key is missing shows "读取配置文件出错" and
    // throws ProgramEnd.
    QString readValue(const QString& path, const QString& section, const QString& key) const;
    // readValue of each key, in order, from one read of the file.
    using Key = std::pair<QString, QString>;
    QStringList readValues(const QString& path, const QList<Key>& keys) const;
    // The same without a report: nothing when the file or any key is missing.
    static std::optional<QStringList> readValuesQuietly(const QString& path,
                                                        const QList<Key>& keys);
    // The value, or empty text when the file, section or key is missing.
    static QString readValueQuietly(const QString& path, const QString& section,
                                    const QString& key);
    // Rewrites the file with the key set (through "me.tmp" in the program folder). The key
    // line keeps its place; a missing key is appended at the end; a missing section leaves
    // the file as it was. Throws FileError.
    void writeValue(const QString& path, const QString& section, const QString& key,
                    const QString& value) const;

    // The scan behind both reads; nullopt when the value is not found.
    static std::optional<QString> scan(QStringView text, QStringView section, QStringView key);

private:
    Dialogs& dialogs_;
    QString programFolder_;
};
