#pragma once

#include "Skin.h"
#include "platform/UserInterface.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class Dialogs;
class IniFile;

// Lists the installed skins and reads one into memory. A skin.ini, picture or colour that
// cannot be used is reported by file or key, then the load throws Broken.
class SkinLoader {
public:
    static constexpr int maxSkins = 20;

    // A skin that cannot be used, already reported. At start-up it ends the program; a skin
    // chosen later leaves the current one on.
    class Broken : public ProgramEnd {};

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
    // The distinct picture files the values name, each by its cleaned path, and for every
    // slot the index of its file (-1 for a slot that is not a picture).
    struct PictureFiles {
        QStringList paths;
        QList<qsizetype> ofSlot;
    };
    static PictureFiles pictureFilesOf(const QString& folder, const QStringList& values);
    static QString iniPathOf(const QString& skinName, const QString& folder);
    static QList<std::pair<QString, QString>> iniKeys();
    [[noreturn]] void fail(const QString& text) const;

    QString programFolder_;
    const IniFile& ini_;
    Dialogs& dialogs_;
    // Spent by the next load; a cache of nothing else.
};
