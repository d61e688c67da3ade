#pragma once

#include <QString>

// The folder that holds Options.ini, Web.ini, DataFile, Back, Skin and "me.tmp". A copy with an
// Options.ini beside its executable is portable and keeps them there. An installed copy keeps
// them in the user's data folder, filled from the installed defaults at its first start.
namespace ProgramFolder {

struct Places {
    QString executableFolder;
    // <prefix>/share/linkvane for an executable in <prefix>/bin.
    QString installedDefaults;
    // $XDG_DATA_HOME/linkvane when XDG_DATA_HOME is absolute, else ~/.local/share/linkvane.
    QString userFolder;

    static Places ofExecutableIn(const QString& executableFolder);
};

// The folder to use. A user folder without an Options.ini is seeded first: every file of
// the defaults that it lacks is copied, Options.ini last, so a seed cut short completes at
// the next start and nothing already there is ever overwritten. Neither portable nor
// installed: the executable's folder, whose missing settings start-up reports. Throws
// FileError when a folder or file of the seed cannot be made.
QString prepare(const Places& places);

} // namespace ProgramFolder
