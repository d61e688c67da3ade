#pragma once

#include "Skin.h"

#include <QString>
#include <QStringList>

class Dialogs;
class IniFile;

// Lists the installed skins and reads one into memory. Pictures and colours that cannot be
// used are reported by file or key and end the program (ProgramEnd).
class SkinLoader {
public:
    static constexpr int maxSkins = 20;

    SkinLoader(QString programFolder, const IniFile& ini, Dialogs& dialogs);

    // The valid skins among the sub-folders of Skin, in name order,
    // at most 20. A missing Skin folder lists none.
    QStringList listSkins() const;

    // Program folder + "/Skin/" + name + "/".
    QString skinFolder(const QString& skinName) const;

    // Sets folder, then loadSettings, loadImages and loadColors.
    Skin load(const QString& skinName) const;

    // iniPath, the 61 values slots and newsIndex, each through the reporting read.
    void loadSettings(Skin& skin) const;
    // Every picture of the table, read afresh from disk, each file once (PictureFile's bounds).
    void loadImages(Skin& skin) const;
    // The three colour slots converted.
    void loadColors(Skin& skin) const;

private:
    [[noreturn]] void fail(const QString& text) const;

    QString programFolder_;
    const IniFile& ini_;
    Dialogs& dialogs_;
};
