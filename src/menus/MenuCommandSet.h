#pragma once

#include "EntryCommands.h"
#include "SettingCommands.h"
#include "SkinChooser.h"

class AppContext;
class DefaultBrowser;
class MenuCommands;

// Every command of the popup menu tree, bound to its item.
class MenuCommandSet {
public:
    struct Parts {
        AppContext& context;
        MenuCommands& menus;
        QuickSaveOpener& quickSave;
        const Autostart& autostart;
        WindowSystem& windowSystem;
        MainWindow& mainWindow;
        const SkinLoader& skins;
        NewsRefresher& news;
        const WebHosts& hosts;
        DefaultBrowser& browser;
    };

    explicit MenuCommandSet(const Parts& parts);

    SkinChooser& skinChooser() { return skinChooser_; }

private:
    void bindAll(const Parts& parts);

    EntryCommands entries_;
    SettingCommands settings_;
    SkinChooser skinChooser_;
};
