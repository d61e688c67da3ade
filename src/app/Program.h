#pragma once

#include "AppContext.h"
#include "MainWindow.h"
#include "MainWindowController.h"
#include "MessagePage.h"
#include "PageDecoder.h"
#include "browse/DefaultBrowser.h"
#include "config/Autostart.h"
#include "config/IniFile.h"
#include "config/Registry.h"
#include "config/WebHosts.h"
#include "library/LibraryCommands.h"
#include "menus/MenuTree.h"
#include "platform/DesktopRegistryBackend.h"
#include "platform/GioLauncher.h"
#include "platform/QtHttpClient.h"
#include "platform/QtWindowSystem.h"
#include "platform/SteadyClock.h"
#include "skin/SkinLoader.h"

class Dialogs;

// The running program: the desktop's services, the application context, the windows and
// their controllers, built once and wired together.
class Program {
public:
    Program(Dialogs& dialogs, const QString& programFolder, const QString& executableName);

    // Runs the start-up and shows the first window. A file that cannot be written is
    // reported and start-up goes on; throws ProgramEnd when a setting or the skin cannot be
    // read (the reason has been shown).
    void start();

private:
    Dialogs& dialogs_;
    IniFile ini_;
    QtHttpClient http_;
    SteadyClock clock_;
    PageDecoder decoder_;
    DesktopRegistryBackend registryBackend_;
    GioLauncher launcher_;
    QtWindowSystem windowSystem_;

    AppContext context_;
    Registry registry_;
    Autostart autostart_;
    WebHosts hosts_;
    MessagePage messagePage_;
    DefaultBrowser browser_;
    SkinLoader skins_;
    LibraryCommands commands_;
    MenuTree menus_;
    MainWindow mainWindow_;
    MainWindowController mainController_;
};
