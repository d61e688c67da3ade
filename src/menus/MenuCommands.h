#pragma once

#include "MenuTree.h"
#include "shell/WindowLinks.h"
#include "skin/SkinnedWindow.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class CommandGuard;
class MenuTree;
class Options;
class QMenu;

// The menu tree at work: pops its menus up over a window, runs the command of a chosen item
// and keeps the check marks showing the settings they mirror.
class MenuCommands : public QObject, public MenuPopups {
    Q_OBJECT

public:
    MenuCommands(MenuTree& menus, const CommandGuard& guard, const Options& options);

    void popUpSaveMenu(SkinnedWindow& over) override;
    // The options menu of the main window, without the skin chooser.
    void popUpOptionsMenu(SkinnedWindow& over) override;
    void popUpSkinMenu(SkinnedWindow& over) override;
    // The options menu of the small window, with the skin chooser.
    void popUpOptionsMenuWithSkinChooser(SkinnedWindow& over) override;

    // Choosing the command's item runs `command` through the guard; afterwards every mark
    // shows its setting again, also when the command failed.
    void bind(MenuCommand command, std::function<void()> run);
    // Choosing skin item i runs `choose` with i.
    void bindSkinItems(std::function<void(int)> choose);
    bool isChecked(MenuCommand command) const;
    // The window the last menu popped up over, while it lives.
    SkinnedWindow* poppedOver() const { return poppedOver_; }

    // Checks every item that mirrors a setting as the setting stands.
    void showSettings(const Options& options);
    void showAutostart(bool on);
    void showSkins(const QStringList& skinNames, const QString& current);

private:
    void popUp(QMenu* menu, SkinnedWindow& over);
    void bindSkinItem(int index);
    void showMarks();

    MenuTree& menus_;
    const CommandGuard& guard_;
    const Options& options_;
    std::function<void(int)> chooseSkin_;
    QPointer<SkinnedWindow> poppedOver_;
};
