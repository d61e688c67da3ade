#include "MenuCommandSet.h"

#include "MenuCommands.h"
#include "MenuTree.h"
#include "browse/DefaultBrowser.h"
#include "config/WebHosts.h"
#include "mainwindow/MainWindow.h"
#include "quicksave/QuickSaveOpener.h"
#include "shell/AppContext.h"

#include <QAction>

MenuCommandSet::MenuCommandSet(const Parts& parts)
    : entries_(parts.context.library(), parts.context.dialogs(), parts.quickSave),
      settings_(parts.context.options(), parts.context.library(), parts.autostart,
                parts.windowSystem, parts.mainWindow, parts.news, parts.hosts,
                parts.context.skin()),
      skinChooser_(parts.context, parts.skins, parts.mainWindow, parts.news) {
    bindAll(parts);
}

void MenuCommandSet::bindAll(const Parts& parts) {
    using C = MenuCommand;
    using S = Options::Switch;
    MenuCommands& menus = parts.menus;
    MenuCommands* marks = &parts.menus;
    menus.bind(C::AddEntry, [this] { entries_.add(); });
    menus.bind(C::EditEntry, [this] { entries_.edit(); });
    menus.bind(C::DeleteEntry, [this] { entries_.remove(); });
    const std::pair<C, S> switches[] = {
        {C::ShowAllEntries, S::ShowAllEntries},
        {C::ShowNames, S::ShowNames},
        {C::MinimiseAfterBrowsing, S::SmallWindowAfterVisit},
        {C::StayOnTop, S::StayOnTop},
        {C::StartAsToolbar, S::StartInSmallWindow},
    };
    for (const auto& [command, setting] : switches)
        menus.bind(command, [this, setting] { settings_.toggle(setting); });
    menus.bind(C::Autostart, [this, marks] {
        // The item's mark has flipped already; the command goes by the mark it had.
        const bool wasChecked = !marks->isChecked(C::Autostart);
        marks->showAutostart(settings_.toggleAutostart(wasChecked));
    });
    menus.bind(C::RealNews, [this] { settings_.chooseNews(false); });
    menus.bind(C::EntertainmentNews, [this] { settings_.chooseNews(true); });
    const WebHosts* hosts = &parts.hosts;
    DefaultBrowser* browser = &parts.browser;
    menus.bind(C::OpenTarnwell, [=] { browser->open(hosts->secondSiteUrl()); });
    menus.bind(C::OpenForum, [=] { browser->open(hosts->forumPageUrl()); });
    menus.bind(C::OpenHomePage, [=] { browser->open(hosts->homePageUrl()); });
    QuickSaveOpener* quickSave = &parts.quickSave;
    menus.bind(C::About, [quickSave] { quickSave->open(DialogMode::About); });
    menus.bindSkinItems([this](int index) { skinChooser_.choose(index); });
}
