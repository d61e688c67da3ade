#include "MenuCommands.h"

#include "MenuTree.h"
#include "skin/SkinnedWindow.h"

#include <QCursor>
#include <QMenu>

MenuCommands::MenuCommands(MenuTree& menus) : menus_(menus) {}

void MenuCommands::popUpSaveMenu(SkinnedWindow& over) {
    popUp(menus_.saveMenu(), over);
}

void MenuCommands::popUpOptionsMenu(SkinnedWindow& over) {
    menus_.setSkinChooserInOptions(false);
    popUp(menus_.optionsMenu(), over);
}

void MenuCommands::popUpOptionsMenuWithSkinChooser(SkinnedWindow& over) {
    menus_.setSkinChooserInOptions(true);
    popUp(menus_.optionsMenu(), over);
}

void MenuCommands::popUpSkinMenu(SkinnedWindow& over) {
    popUp(menus_.skinMenu(), over);
}

void MenuCommands::popUp(QMenu* menu, SkinnedWindow& over) {
    over.resetButtons();
    menu->popup(QCursor::pos());
}

void MenuCommands::showSettings(const Options& options) {
    for (const MenuRow& row : menuTable()) {
        if (row.mirrors) {
            menus_.item(QString::fromLatin1(row.name))
                ->setChecked(options.isOn(row.mirrors->setting) == row.mirrors->checkedWhenOn);
        }
    }
}

void MenuCommands::showAutostart(bool on) {
    menus_.action(MenuCommand::Autostart)->setChecked(on);
}

void MenuCommands::showSkins(const QStringList& skinNames, const QString& current) {
    menus_.setSkinItems(skinNames, current);
}
