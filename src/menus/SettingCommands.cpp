/*
 * Applies the options menu's choices to Options, writing each setting and then carrying its
 * visible effect. Showing all entries or names rebuilds the URL list, staying on top changes the
 * main window, and a change of news channel loads that channel's page. Autostart is handed
 * straight to Autostart.
 */
#include "SettingCommands.h"

#include "config/Autostart.h"
#include "config/WebHosts.h"
#include "library/Library.h"
#include "news/NewsRefresher.h"
#include "platform/WindowSystem.h"
#include "skin/Skin.h"

#include <QUrl>

SettingCommands::SettingCommands(Options& options, Library& library, const Autostart& autostart,
                                 WindowSystem& windowSystem, QWidget& mainWindow,
                                 NewsRefresher& news, const WebHosts& hosts, const Skin& skin)
    : options_(options), library_(library), autostart_(autostart), windowSystem_(windowSystem),
      mainWindow_(mainWindow), news_(news), hosts_(hosts), skin_(skin) {}

void SettingCommands::toggle(Options::Switch which) {
    // The new value is the inverse of the stored one, so the menu's own check state plays no part.
    const bool on = !options_.isOn(which);
    options_.setSwitch(which, on);
    switch (which) {
    case Options::Switch::ShowAllEntries:
    case Options::Switch::ShowNames:
        library_.urlList().rebuild();
        break;
    case Options::Switch::StayOnTop:
        windowSystem_.keepOnTop(&mainWindow_, on);
        break;
    default:
        break;
    }
}

bool SettingCommands::toggleAutostart(bool wasChecked) {
    return autostart_.toggle(wasChecked);
}

void SettingCommands::chooseNews(bool entertainment) {
    // Choosing the channel already set writes nothing and reloads no page.
    if (options_.isOn(Options::Switch::EntertainmentNews) == entertainment)
        return;
    options_.setSwitch(Options::Switch::EntertainmentNews, entertainment);
    // Channel index 1 means entertainment and 0 means real news; the current skin's news index
    // goes with it.
    news_.navigate(QUrl(hosts_.newsPageUrl(entertainment ? 1 : 0, skin_.newsIndex)));
}
