#include "MenuTree.h"

#include <QMenu>

MenuTree::MenuTree(QObject* parent) : QObject(parent) {
    for (const MenuRow& row : menuTable()) {
        const QString name = QString::fromLatin1(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        QMenu* holder = row.parent ? menu(row.parent) : nullptr;
        QAction* action = nullptr;
        switch (row.kind) {
        case MenuRow::Kind::Menu: {
            QMenu* popup = holder ? holder->addMenu(caption) : new QMenu(caption);
            if (!holder)
                popups_.append(popup);
            popup->setObjectName(name);
            menus_.insert(name, popup);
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
        if (row.command)
            commands_.insert(*row.command, action);
    }
}

MenuTree::~MenuTree() {
    qDeleteAll(popups_);
}

void MenuTree::setSkinItems(const QStringList& skinNames, const QString& current) {
    qDeleteAll(skinItems_);
    skinItems_.clear();
    for (const QString& name : skinNames) {
        QAction* action = skinMenu()->addAction(name);
        action->setObjectName(QStringLiteral("Mnu3Item"));
        action->setCheckable(true);
        action->setChecked(name == current);
        skinItems_.append(action);
    }
}

void MenuTree::checkSkinItem(int index) {
    for (int i = 0; i < skinItems_.size(); ++i)
        skinItems_[i]->setChecked(i == index);
}

void MenuTree::setSkinChooserInOptions(bool visible) {
    item(QStringLiteral("line0"))->setVisible(visible);
    skinMenu()->menuAction()->setVisible(visible);
}
