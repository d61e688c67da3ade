#pragma once

#include <QObject>
#include <functional>

class AppContext;
class MainWindow;
class NewsRefresher;
class SkinLoader;
class WebHosts;
struct Skin;

// The skin chooser: loads the chosen installed skin, has every open skinned window put it
// on, remembers it in Options.ini and shows the news page again.
class SkinChooser : public QObject {
    Q_OBJECT

public:
    // messagePageFetched answers whether the start-up fetch of the message page succeeded.
    SkinChooser(AppContext& context, const SkinLoader& skins, MainWindow& mainWindow,
                NewsRefresher& news, const WebHosts& hosts,
                std::function<bool()> messagePageFetched);

    // Skin `index` of the installed skins (0 for the first).
    void choose(int index);

signals:
    // The current skin has been replaced: every open skinned window is dressed anew here
    // (the quick-save dialog keeps its dress until it next opens).
    void skinChanged(const Skin& skin);

private:
    AppContext& context_;
    const SkinLoader& skins_;
    MainWindow& mainWindow_;
    NewsRefresher& news_;
    const WebHosts& hosts_;
    std::function<bool()> messagePageFetched_;
};
