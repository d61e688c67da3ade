#pragma once

#include "config/Options.h"

class Autostart;
class Library;
class NewsRefresher;
class QWidget;
class WebHosts;
class WindowSystem;
struct Skin;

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
