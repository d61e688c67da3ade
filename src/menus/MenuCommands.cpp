/*
 * Pops the shared menus up at the cursor over a skinned window and remembers that window. It also
 * connects each menu item to its command, which runs through the CommandGuard. Once a command has
 * run, every check mark is set again from Options, whether or not the command succeeded. Skin
 * items are connected only after showSkins has built them, and they act only once bindSkinItems
 * has supplied the chooser.
 */
#include "MenuCommands.h"

#include "MenuTree.h"
#include "shell/CommandGuard.h"
#include "skin/SkinnedWindow.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

MenuCommands::MenuCommands(MenuTree& menus, const CommandGuard& guard, const Options& options)
    : menus_(menus), guard_(guard), options_(options) {}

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
    // A QPointer becomes null if the window is destroyed, so poppedOver() never returns a dangling
    // window.
    poppedOver_ = &over;
    menu->popup(QCursor::pos());
}

void MenuCommands::bind(MenuCommand command, std::function<void()> run) {
    // The lambda owns `run`. Because `this` is the connection context, the connection ends when
    // this object is destroyed.
    connect(menus_.action(command), &QAction::triggered, this, [this, run = std::move(run)] {
        guard_.run(run);
        showMarks();
    });
}

void MenuCommands::bindSkinItems(std::function<void(int)> choose) {
    chooseSkin_ = std::move(choose);
}

void MenuCommands::bindSkinItem(int index) {
    connect(menus_.skinItems().at(index), &QAction::triggered, this, [this, index] {
        // A skin item chosen before bindSkinItems has supplied a chooser only refreshes the marks.
        if (chooseSkin_)
            guard_.run([&] { chooseSkin_(index); });
        showMarks();
    });
}

bool MenuCommands::isChecked(MenuCommand command) const {
    return menus_.action(command)->isChecked();
}

// Qt flips a check item's mark as it is chosen: the marks are set again from what the
// settings hold once the command has run.
void MenuCommands::showMarks() {
    showSettings(options_);
    const QList<QAction*>& skins = menus_.skinItems();
    for (int i = 0; i < skins.size(); ++i)
        skins[i]->setChecked(skins[i]->text() == options_.skinPath());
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
    // setSkinItems deletes the old actions along with their connections, so each new item must be
    // connected again.
    for (int i = 0; i < menus_.skinItems().size(); ++i)
        bindSkinItem(i);
}
