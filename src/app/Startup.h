#pragma once

class AppContext;

// The core start-up steps, one function each, so that the start-up sequence can place the
// skin, menu and network steps between them.
class Startup {
public:
    explicit Startup(AppContext& context);

    // OptionsPath: the program folder followed by "/Options.ini".
    void setOptionsPath();
    // Reads "SkinPath": the current skin name.
    void readSkinName();
    // Reads "SkinPath" again, for the skin folder.
    void readSkinFolderName();
    // Reads "FilePath" into the library document's file name.
    void readFilePath();
    // Reads "Set1" to "Set5", the news kind "Set6", then "Edition".
    void readSettings();
    void createDataFolder();
    // Removes what saves cut short by a crash left behind: the copies beside library files,
    // backups and Options.ini, and the INI writer's "me.tmp".
    void removeSaveLeftovers();
    // Lists the library files of DataFile in name order, at most 100.
    void listLibraryFiles();
    // Opens the remembered file, or the first listed one (then remembered in FilePath), and
    // backs it up. Nothing when FilePath is "NO" or no library file exists.
    void openRememberedLibrary();

private:
    AppContext& context_;
};
