#pragma once

#include <functional>

class AppContext;
class Autostart;
class MainWindow;
class MenuCommands;
class MessagePage;
class NewsRefresher;
class SkinLoader;
class WebHosts;
class WindowSwitcher;
class WindowSystem;

// The whole start-up in its order: the message page first, then the skins and the menus, the
// core settings and library steps with the dressing of the main window between them, the
// on-top placement, the small window when the settings start there, the new-edition notice
// and the news strip, and last the small window loaded so that it is always ready.
class StartupSequence {
public:
    StartupSequence(AppContext& context, MessagePage& messagePage, const WebHosts& hosts,
                    const SkinLoader& skins, MainWindow& mainWindow, MenuCommands& menus,
                    const Autostart& autostart, WindowSystem& windowSystem, NewsRefresher& news,
                    WindowSwitcher& windows);

    // Throws ProgramEnd when a setting or the skin cannot be read. A file error is reported
    // and the remaining steps still run.
    void run();

private:
    // Runs a step; a file error it meets is reported and start-up goes on.
    void reportingFileErrors(const std::function<void()>& step);
    void fetchMessagePage();
    void dressMainWindow();
    void showNoticeAndNews();

    AppContext& context_;
    MessagePage& messagePage_;
    const WebHosts& hosts_;
    const SkinLoader& skins_;
    MainWindow& mainWindow_;
    MenuCommands& menus_;
    const Autostart& autostart_;
    WindowSystem& windowSystem_;
    NewsRefresher& news_;
    WindowSwitcher& windows_;
};
