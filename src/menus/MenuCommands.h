#pragma once

#include <QObject>
#include <QStringList>

class MenuTree;
class Options;
class QMenu;
class SkinnedWindow;

// The menu tree at work: pops its menus up over a window and keeps the check marks
// showing the settings they mirror.
class MenuCommands : public QObject {
    Q_OBJECT

public:
    explicit MenuCommands(MenuTree& menus);

    void popUpSaveMenu(SkinnedWindow& over);
    // The options menu of the main window, without the skin chooser.
    void popUpOptionsMenu(SkinnedWindow& over);
    void popUpSkinMenu(SkinnedWindow& over);
    // The options menu of the small window, with the skin chooser.
    void popUpOptionsMenuWithSkinChooser(SkinnedWindow& over);

    // Checks every item that mirrors a setting as the setting stands.
    void showSettings(const Options& options);
    void showAutostart(bool on);
    void showSkins(const QStringList& skinNames, const QString& current);

private:
    void popUp(QMenu* menu, SkinnedWindow& over);

    MenuTree& menus_;
};
