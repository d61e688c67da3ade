#pragma once

#include "browse/WebSearch.h"

#include <QPointer>
#include <functional>

class AppContext;
class CommandGuard;
class FindBoxOpener;
class HttpClient;
class MenuPopups;
class NewsRefresher;
class QScreen;
class SmallWindow;
class SmallWindowController;
class WebHosts;
class WindowSystem;

// The small window's life: built (loaded) on demand with its controller, shown at the top
// of a screen, dressed again for another skin, and unloaded by its back button. Whether it
// searches lives here, so it outlives the window.
class SmallWindowHost {
public:
    struct Services {
        AppContext& context;
        WindowSystem& windowSystem;
        HttpClient& http;
        const WebHosts& hosts;
        NewsRefresher& news;
        DefaultBrowser& browser;
        MenuPopups& menus;
        FindBoxOpener& findBox;
        const CommandGuard& guard;
    };

    // backToMainWindow runs when the strip's back button is clicked.
    SmallWindowHost(const Services& services, std::function<void()> backToMainWindow);
    ~SmallWindowHost();

    // Builds the strip, once until the next unload: height, skin, news, on top, boxes filled.
    void load();
    // Loads the strip if needed and shows it; a freshly loaded strip goes to the top of the
    // given screen, a shown one stays where the user moved it.
    void show(const QScreen& screen);
    // Hides the strip now and destroys it once the event that asked for it has been handled.
    void unload();

    // The strip while it is loaded, else nullptr.
    SmallWindow* window() const;
    bool searchMode() const { return searchMode_; }

    // Dresses a loaded strip with the current skin again (the skin chooser); its height stays.
    void applySkin();

private:
    Services services_;
    std::function<void()> backToMainWindow_;
    WebSearch search_;
    bool searchMode_ = false;
    QPointer<SmallWindow> window_;
    SmallWindowController* controller_ = nullptr;
    bool placed_ = false;
};
