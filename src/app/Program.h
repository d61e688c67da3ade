#pragma once

#include "app/PlatformServices.h"
#include "app/Startup.h"
#include "app/WindowSwitcher.h"
#include "browse/DefaultBrowser.h"
#include "config/IniFile.h"
#include "config/Options.h"
#include "findbox/FindBoxHost.h"
#include "findbox/FindIndexKeeper.h"
#include "library/LibraryCommands.h"
#include "library/LibraryWatcher.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowController.h"
#include "menus/MenuCommandSet.h"
#include "menus/MenuCommands.h"
#include "menus/MenuTree.h"
#include "news/MessagePage.h"
#include "news/NewsRefresher.h"
#include "quicksave/QuickSaveOpener.h"
#include "shell/AppContext.h"
#include "shell/CommandGuard.h"
#include "skin/SkinLoader.h"
#include "small/SmallWindowHost.h"

// The running program: the application context, the windows and their controllers, built
// once over the platform services and wired together.
class Program {
public:
    Program(const PlatformServices& services, const QString& programFolder,
            const QString& executablePath);

    // Runs the start-up and shows the first window; the message page may still be on its
    // way. A file that cannot be written is reported and start-up goes on; throws ProgramEnd
    // when a setting or the skin cannot be read (the reason has been shown).
    void start();

    AppContext& context() { return context_; }
    MainWindow& mainWindow() { return mainWindow_; }
    MenuTree& menus() { return menus_; }
    // The message page, once its fetch has an outcome.
    const std::optional<MessagePage>& messagePage() const { return messagePage_.page(); }
    const WebHosts& hosts() const { return hosts_; }
    NewsRefresher& news() { return news_; }
    QuickSaveOpener& quickSave() { return quickSave_; }
    SmallWindowHost& smallWindow() { return smallWindow_; }
    FindBoxHost& findBox() { return findBox_; }
    FindIndexKeeper& findIndex() { return findIndex_; }
    WindowSwitcher& windows() { return windows_; }

private:
    PlatformServices services_;
    IniFile ini_;
    PageDecoder decoder_;
    AppContext context_;
    LibraryWatcher libraryWatcher_{context_.library()};
    CommandGuard guard_;
    Autostart autostart_;
    WebHosts hosts_;
    MessagePageFetch messagePage_;
    NetworkGate gate_;
    DefaultBrowser browser_;
    SkinLoader skins_;
    LibraryCommands commands_;
    MenuTree menus_;
    MainWindow mainWindow_;
    NewsRefresher news_;
    MenuCommands menuCommands_;
    FindIndexKeeper findIndex_;
    FindBoxHost findBox_;
    SmallWindowHost smallWindow_;
    WindowSwitcher windows_;
    MainWindowController mainController_;
    QuickSaveOpener quickSave_;
    MenuCommandSet menuCommandSet_;
    StartupSequence startup_;
};
