#pragma once

#include "config/Options.h"
#include "library/Library.h"

#include <QString>

class Dialogs;
class IniFile;

// The program's state: the program folder, the services it was given, the settings and the
// library. Built once in main() and handed to every controller and window.
class AppContext {
public:
    AppContext(QString programFolder, Dialogs& dialogs, IniFile& ini);

    const QString& programFolder() const { return programFolder_; }
    Dialogs& dialogs() { return dialogs_; }
    IniFile& ini() { return ini_; }
    Options& options() { return options_; }
    Library& library() { return library_; }

private:
    QString programFolder_;
    Dialogs& dialogs_;
    IniFile& ini_;
    Options options_;
    Library library_;
};
