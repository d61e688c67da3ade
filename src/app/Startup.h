#pragma once

#include <chrono>
#include <functional>

class AppContext;
class Autostart;
class MainWindow;
class MenuCommands;
class MessagePage;
class MessagePageFetch;
class NetworkGate;
class NewsRefresher;
class SkinLoader;
class WebHosts;
class WindowSwitcher;
class WindowSystem;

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

// The whole start-up in its order: the message page first, then the skins and the menus, the
// core settings and library steps with the dressing of the main window between them, the
// on-top placement, the small window when the settings start there, the new-edition notice
// and the news strip, and last the small window loaded so that it is always ready.
//
// The message page is fetched in the background while the other steps run, and awaited for
// at most a second after it was asked for: a page that comes later, or a fetch that fails
// later, has its notice, news or status line and the decision on opening addresses then.
class StartupSequence {
public:
    static constexpr std::chrono::milliseconds messagePageWait{1000};

    StartupSequence(AppContext& context, MessagePageFetch& messagePage, NetworkGate& gate,
                    const WebHosts& hosts, const SkinLoader& skins, MainWindow& mainWindow,
                    MenuCommands& menus, const Autostart& autostart, WindowSystem& windowSystem,
                    NewsRefresher& news, WindowSwitcher& windows);

    // Throws ProgramEnd when a setting or the skin cannot be read. A file error is reported
    // and the remaining steps still run.
    void run();

private:
    // Runs a step; a file error it meets is reported and start-up goes on.
    void reportingFileErrors(const std::function<void()>& step);
    void dressMainWindow();
    // The new-edition notice, then the news or the status line; then addresses may open, or
    // are refused.
    void showNoticeAndNews(const MessagePage& page);

    AppContext& context_;
    MessagePageFetch& messagePage_;
    NetworkGate& gate_;
    const WebHosts& hosts_;
    const SkinLoader& skins_;
    MainWindow& mainWindow_;
    MenuCommands& menus_;
    const Autostart& autostart_;
    WindowSystem& windowSystem_;
    NewsRefresher& news_;
    WindowSwitcher& windows_;
};
