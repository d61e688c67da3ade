/*
 * Builds the popup menu tree once, walking the row table from top to bottom. Each row becomes a
 * QMenu, an item or a separator inside the menu named by its parent. The same objects are indexed
 * by row name and by command, which is how the rest of the menu code finds them. The tree owns
 * only its top-level popups, while nested menus and items belong to their holder menus. Skin items
 * are the one part built later, from a list of names.
 */
#include "MenuTree.h"

#include <QMenu>

namespace {

using Kind = MenuRow::Kind;
using Command = MenuCommand;
using Switch = Options::Switch;

// Each Item or Separator row needs its parent Menu row earlier in the table. The constructor looks
// the parent up among the menus built so far, and adding to a missing holder would dereference
// null.
const MenuRow rows[] = {
    {Kind::Menu, nullptr, "MnuSave", "保存", {}, false, {}},
    {Kind::Item, "MnuSave", "Mnu1Add", "增加网址", Command::AddEntry, false, {}},
    {Kind::Item, "MnuSave", "Mnu1Edit", "修改选中的网址", Command::EditEntry, false, {}},
    {Kind::Item, "MnuSave", "Mnu1Del", "删除选中的网址", Command::DeleteEntry, false, {}},
    {Kind::Item, "MnuSave", "Mnu1Find", "查找网址", Command::FindEntry, false, {}},
    {Kind::Menu, nullptr, "MnuOpt", "选项", {}, false, {}},
    {Kind::Item, "MnuOpt", "Mnu2List1", "显示全部网址", Command::ShowAllEntries, true,
     MirroredSetting{Switch::ShowAllEntries, true}},
    {Kind::Item, "MnuOpt", "Mnu2List2", "中文网名显示", Command::ShowNames, true,
     MirroredSetting{Switch::ShowNames, true}},
    {Kind::Item, "MnuOpt", "Mnu2Min", "浏览网址后主窗体最小化", Command::MinimiseAfterBrowsing,
     true, MirroredSetting{Switch::SmallWindowAfterVisit, true}},
    {Kind::Item, "MnuOpt", "Mnu2Auto", "随系统启动", Command::Autostart, true, {}},
    {Kind::Item, "MnuOpt", "Mnu2On", "窗体总在最上面", Command::StayOnTop, true,
     MirroredSetting{Switch::StayOnTop, true}},
    {Kind::Item, "MnuOpt", "Mnu2Tool", "启动时切换到工具栏状态", Command::StartAsToolbar, true,
     MirroredSetting{Switch::StartInSmallWindow, true}},
    {Kind::Separator, "MnuOpt", "line0", "", {}, false, {}},
    {Kind::Menu, "MnuOpt", "MnuSkin", "换肤", {}, false, {}},
    {Kind::Separator, "MnuOpt", "line1", "", {}, false, {}},
    {Kind::Menu, "MnuOpt", "Mnu2News", "订阅新闻", {}, false, {}},
    {Kind::Item, "Mnu2News", "Mnu3Real", "实事新闻", Command::RealNews, true,
     MirroredSetting{Switch::EntertainmentNews, false}},
    {Kind::Item, "Mnu2News", "Mnu3Ent", "娱乐新闻", Command::EntertainmentNews, true,
     MirroredSetting{Switch::EntertainmentNews, true}},
    {Kind::Separator, "MnuOpt", "line2", "", {}, false, {}},
    {Kind::Item, "MnuOpt", "Mnu2KV48", "Tarnwell－精品网址", Command::OpenTarnwell, false, {}},
    {Kind::Item, "MnuOpt", "Mnu2BBS", "Vanelink论坛", Command::OpenForum, false, {}},
    {Kind::Item, "MnuOpt", "Mnu2Http", "Vanelink主页", Command::OpenHomePage, false, {}},
    {Kind::Separator, "MnuOpt", "line3", "", {}, false, {}},
    {Kind::Item, "MnuOpt", "Mnu2About", "关于", Command::About, false, {}},
};

} // namespace

std::span<const MenuRow> menuTable() {
    return rows;
}

MenuTree::MenuTree(QObject* parent) : QObject(parent) {
    for (const MenuRow& row : menuTable()) {
        const QString name = QString::fromLatin1(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        // A null parent marks a top-level popup; only Menu rows may have one.
        QMenu* holder = row.parent ? menu(row.parent) : nullptr;
        QAction* action = nullptr;
        switch (row.kind) {
        case MenuRow::Kind::Menu: {
            // Top-level menus have no Qt parent, so they are kept in popups_ and deleted by the
            // destructor. Menus made by addMenu belong to their holder.
            QMenu* popup = holder ? holder->addMenu(caption) : new QMenu(caption);
            if (!holder)
                popups_.append(popup);
            popup->setObjectName(name);
            menus_.insert(name, popup);
            // The menu's own action is registered like an item, so its row name can also reach it
            // through item().
            action = popup->menuAction();
            break;
        }
        case MenuRow::Kind::Item:
            action = holder->addAction(caption);
            action->setCheckable(row.checkable);
            break;
        case MenuRow::Kind::Separator:
            action = holder->addSeparator();
            break;
        }
        action->setObjectName(name);
        items_.insert(name, action);
        // Rows without a command stay out of commands_, and action() returns null for them.
        if (row.command)
            commands_.insert(*row.command, action);
    }
}

MenuTree::~MenuTree() {
    // Deleting the top-level popups also deletes the nested menus and actions they own.
    qDeleteAll(popups_);
}

void MenuTree::setSkinItems(const QStringList& skinNames, const QString& current) {
    // Deleting an action removes it from the skin menu and ends its connections, so a repeated
    // call leaves no stale items behind.
    qDeleteAll(skinItems_);
    skinItems_.clear();
    for (const QString& name : skinNames) {
        QAction* action = skinMenu()->addAction(name);
        action->setObjectName(QStringLiteral("Mnu3Item"));
        action->setCheckable(true);
        // Every item whose name equals `current` is checked. If none match, none is checked.
        action->setChecked(name == current);
        skinItems_.append(action);
    }
}

void MenuTree::checkSkinItem(int index) {
    // An index outside the list, such as -1, unchecks every skin item.
    for (int i = 0; i < skinItems_.size(); ++i)
        skinItems_[i]->setChecked(i == index);
}

void MenuTree::setSkinChooserInOptions(bool visible) {
    // The separator and the skin submenu are shown or hidden together, so the options menu never
    // shows a stray line.
    item(QStringLiteral("line0"))->setVisible(visible);
    skinMenu()->menuAction()->setVisible(visible);
}
