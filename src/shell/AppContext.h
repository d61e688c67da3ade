#pragma once

#include "config/Options.h"
#include "library/Library.h"
#include "skin/Skin.h"
#include "skin/SkinControls.h"

#include <QString>

class Dialogs;
class IniFile;

// The program's state: the program folder, the services it was given, the settings, the
// library and the current skin. Built once by Program and handed to every controller and
// window.
class AppContext {
public:
    AppContext(QString programFolder, Dialogs& dialogs, IniFile& ini)
        : programFolder_(std::move(programFolder)), dialogs_(dialogs), ini_(ini), options_(ini),
          library_(DataFolder(programFolder_), options_, dialogs) {}

    const QString& programFolder() const { return programFolder_; }
    Dialogs& dialogs() { return dialogs_; }
    IniFile& ini() { return ini_; }
    Options& options() { return options_; }
    Library& library() { return library_; }
    // The current skin, replaced as a whole when another skin is applied.
    Skin& skin() { return skin_; }
    // The installed skins, listed once at start-up.
    QStringList& skinNames() { return skinNames_; }
    ButtonPressFlag& buttonPress() { return buttonPress_; }

private:
    QString programFolder_;
    Dialogs& dialogs_;
    IniFile& ini_;
    Options options_;
    Library library_;
    Skin skin_;
    QStringList skinNames_;
    ButtonPressFlag buttonPress_;
};
