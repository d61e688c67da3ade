#include "MenuTree.h"

#include <QMenu>

MenuTree::MenuTree(QObject* parent)
    : QObject(parent), mnuSave_(new QMenu(QStringLiteral("保存"))),
      mnuOpt_(new QMenu(QStringLiteral("选项"))) {
    mnuSave_->setObjectName(QStringLiteral("MnuSave"));
    mnuSave_->menuAction()->setObjectName(QStringLiteral("MnuSave"));
    addItem(mnuSave_, QStringLiteral("Mnu1Add"), QStringLiteral("增加网址"), false);
    addItem(mnuSave_, QStringLiteral("Mnu1Edit"), QStringLiteral("修改选中的网址"), false);
    addItem(mnuSave_, QStringLiteral("Mnu1Del"), QStringLiteral("删除选中的网址"), false);

    mnuOpt_->setObjectName(QStringLiteral("MnuOpt"));
    mnuOpt_->menuAction()->setObjectName(QStringLiteral("MnuOpt"));
    addItem(mnuOpt_, QStringLiteral("Mnu2List1"), QStringLiteral("显示全部网址"), true);
    addItem(mnuOpt_, QStringLiteral("Mnu2List2"), QStringLiteral("中文网名显示"), true);
    addItem(mnuOpt_, QStringLiteral("Mnu2Min"), QStringLiteral("浏览网址后主窗体最小化"), true);
    addItem(mnuOpt_, QStringLiteral("Mnu2Auto"), QStringLiteral("随系统启动"), true);
    addItem(mnuOpt_, QStringLiteral("Mnu2On"), QStringLiteral("窗体总在最上面"), true);
    addItem(mnuOpt_, QStringLiteral("Mnu2Tool"), QStringLiteral("启动时切换到工具栏状态"), true);
    addSeparator(mnuOpt_, QStringLiteral("line0"));
    mnuSkin_ = addSubmenu(mnuOpt_, QStringLiteral("MnuSkin"), QStringLiteral("换肤"));
    addSeparator(mnuOpt_, QStringLiteral("line1"));
    mnu2News_ = addSubmenu(mnuOpt_, QStringLiteral("Mnu2News"), QStringLiteral("订阅新闻"));
    addItem(mnu2News_, QStringLiteral("Mnu3Real"), QStringLiteral("实事新闻"), true);
    addItem(mnu2News_, QStringLiteral("Mnu3Ent"), QStringLiteral("娱乐新闻"), true);
    addSeparator(mnuOpt_, QStringLiteral("line2"));
    addItem(mnuOpt_, QStringLiteral("Mnu2KV48"), QStringLiteral("Tarnwell－精品网址"), false);
    addItem(mnuOpt_, QStringLiteral("Mnu2BBS"), QStringLiteral("Vanelink论坛"), false);
    addItem(mnuOpt_, QStringLiteral("Mnu2Http"), QStringLiteral("Vanelink主页"), false);
    addSeparator(mnuOpt_, QStringLiteral("line3"));
    addItem(mnuOpt_, QStringLiteral("Mnu2About"), QStringLiteral("关于"), false);
}

MenuTree::~MenuTree() {
    delete mnuSave_;
    delete mnuOpt_;
}

QAction* MenuTree::addItem(QMenu* menu, const QString& name, const QString& caption,
                           bool checkable) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setCheckable(checkable);
    return action;
}

QAction* MenuTree::addSeparator(QMenu* menu, const QString& name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(name);
    return separator;
}

QMenu* MenuTree::addSubmenu(QMenu* menu, const QString& name, const QString& caption) {
    QMenu* submenu = menu->addMenu(caption);
    submenu->setObjectName(name);
    submenu->menuAction()->setObjectName(name);
    return submenu;
}

QAction* MenuTree::item(const QString& name) const {
    for (QMenu* menu : {mnuSave_, mnuOpt_}) {
        if (menu->menuAction()->objectName() == name)
            return menu->menuAction();
        if (auto* action = menu->findChild<QAction*>(name))
            return action;
    }
    return nullptr;
}

void MenuTree::setSkinItems(const QStringList& skinNames, const QString& current) {
    qDeleteAll(skinItems_);
    skinItems_.clear();
    for (const QString& name : skinNames) {
        QAction* action = addItem(mnuSkin_, QStringLiteral("Mnu3Item"), name, true);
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
    mnuSkin_->menuAction()->setVisible(visible);
}
