#pragma once

#include <QObject>

class AppContext;
class MainWindow;
class NewsRefresher;
class SkinLoader;
struct Skin;

// The skin chooser: loads the chosen installed skin, has every open skinned window put it
// on, remembers it in Options.ini and shows the news page, or the status line, again. A skin
// that cannot be used is reported by the load and changes nothing.
class SkinChooser : public QObject {
    Q_OBJECT

public:
    SkinChooser(AppContext& context, const SkinLoader& skins, MainWindow& mainWindow,
                NewsRefresher& news);

    // Skin `index` of the installed skins (0 for the first).
    void choose(int index);

Q_SIGNALS:
    // The current skin has been replaced: every open skinned window is dressed anew here
    // (the quick-save dialog keeps its dress until it next opens).
    void skinChanged(const Skin& skin);

private:
    AppContext& context_;
    const SkinLoader& skins_;
    MainWindow& mainWindow_;
    NewsRefresher& news_;
};
