#pragma once

#include "config/Options.h"

#include <QObject>
#include <QString>

class AppContext;
class Autostart;
class DefaultBrowser;
class Dialogs;
class FindBoxOpener;
class Library;
class MainWindow;
class MenuCommands;
class NewsRefresher;
class QWidget;
class QuickSaveOpener;
class SkinLoader;
class WebHosts;
class WindowSystem;
struct Skin;

// The entry commands of the save menu: add and edit through the quick-save dialog, delete
// by address across the whole library file.
class EntryCommands {
public:
    EntryCommands(Library& library, Dialogs& dialogs, QuickSaveOpener& quickSave);

    // "增加网址": the dialog for adding, once the file has a category.
    void add();
    // "修改选中的网址": the dialog for editing the entry whose address the main window holds.
    void edit();
    // "删除选中的网址": after confirmation, every entry with the main window's address goes.
    void remove();

private:
    void notice(const QString& text);

    Library& library_;
    Dialogs& dialogs_;
    QuickSaveOpener& quickSave_;
};

// The option switches of the options menu, autostart, keeping the main window on top and the
// news channel. Each writes its setting through at once.
class SettingCommands {
public:
    SettingCommands(Options& options, Library& library, const Autostart& autostart,
                    WindowSystem& windowSystem, QWidget& mainWindow, NewsRefresher& news,
                    const WebHosts& hosts, const Skin& skin);

    // Turns a switch off when on, on otherwise. The URL list follows "显示全部网址" and
    // "中文网名显示"; the main window follows "窗体总在最上面".
    void toggle(Options::Switch which);
    // Removes the autostart entry when the item was checked, writes it otherwise; answers
    // the new mark.
    bool toggleAutostart(bool wasChecked);
    // "实事新闻" (false) or "娱乐新闻" (true): only a change of channel writes Set6 and
    // shows the channel's page in every news strip.
    void chooseNews(bool entertainment);

private:
    Options& options_;
    Library& library_;
    const Autostart& autostart_;
    WindowSystem& windowSystem_;
    QWidget& mainWindow_;
    NewsRefresher& news_;
    const WebHosts& hosts_;
    const Skin& skin_;
};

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
        FindBoxOpener& findBox;
    };

    explicit MenuCommandSet(const Parts& parts);

    SkinChooser& skinChooser() { return skinChooser_; }

private:
    void bindAll(const Parts& parts);

    EntryCommands entries_;
    SettingCommands settings_;
    SkinChooser skinChooser_;
};
