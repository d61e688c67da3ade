/*
 * Checks MenuTree's fixed entries by object name, caption and checkability, and then its skin
 * submenu. setSkinItems rebuilds the submenu from a list of skin names and checks the one passed
 * as current. checkSkinItem moves that single check to an index. setSkinChooserInOptions shows or
 * hides the submenu together with the separator line0.
 */
#include "menus/MenuTree.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

TEST(MenuTree, EveryItemCarriesItsNameCaptionAndCheckKind) {
    struct Item {
        const char* name;
        QString caption;
        bool checkable;
    };
    // Captions are compared exactly, so a menu text changed in MenuTree must be changed here too;
    // checkable is true only for the option and news entries that act as switches.
    const Item items[] = {
        {"MnuSave", "保存", false},
        {"Mnu1Add", "增加网址", false},
        {"Mnu1Edit", "修改选中的网址", false},
        {"Mnu1Del", "删除选中的网址", false},
        {"Mnu1Find", "查找网址", false},
        {"MnuOpt", "选项", false},
        {"Mnu2List1", "显示全部网址", true},
        {"Mnu2List2", "中文网名显示", true},
        {"Mnu2Min", "浏览网址后主窗体最小化", true},
        {"Mnu2Auto", "随系统启动", true},
        {"Mnu2On", "窗体总在最上面", true},
        {"Mnu2Tool", "启动时切换到工具栏状态", true},
        {"MnuSkin", "换肤", false},
        {"Mnu2News", "订阅新闻", false},
        {"Mnu3Real", "实事新闻", true},
        {"Mnu3Ent", "娱乐新闻", true},
        {"Mnu2KV48", "Tarnwell－精品网址", false},
        {"Mnu2BBS", "Vanelink论坛", false},
        {"Mnu2Http", "Vanelink主页", false},
        {"Mnu2About", "关于", false},
    };
    MenuTree tree;
    for (const Item& expected : items) {
        // Each item is looked up by its object name, so renaming an action breaks this lookup
        // before any caption is compared.
        QAction* action = tree.item(expected.name);
        ASSERT_NE(action, nullptr) << expected.name;
        EXPECT_EQ(action->text(), expected.caption) << expected.name;
        EXPECT_EQ(action->isCheckable(), expected.checkable) << expected.name;
    }
    for (const char* separator : {"line0", "line1", "line2", "line3"})
        EXPECT_TRUE(tree.item(separator)->isSeparator()) << separator;
}

TEST(MenuTree, SkinItemsFollowTheInstalledSkinsAndCheckOnlyOne) {
    MenuTree tree;
    tree.setSkinItems({"海蓝", "琥珀"}, "琥珀");
    ASSERT_EQ(tree.skinItems().size(), 2);
    EXPECT_EQ(tree.skinMenu()->actions().size(), 2);
    // Entries are read by position in skinItems(), which follows the order of the names passed in;
    // the first entry carries the object name Mnu3Item.
    EXPECT_EQ(tree.skinItems()[0]->objectName(), "Mnu3Item");
    EXPECT_FALSE(tree.skinItems()[0]->isChecked());
    EXPECT_TRUE(tree.skinItems()[1]->isChecked());

    // Checking index 0 must uncheck index 1, so only one skin entry is ever checked after the
    // call.
    tree.checkSkinItem(0);
    EXPECT_TRUE(tree.skinItems()[0]->isChecked());
    EXPECT_FALSE(tree.skinItems()[1]->isChecked());

    // A second call replaces the entries instead of appending to them: two before, one after, and
    // the newly named current skin is the checked one.
    tree.setSkinItems({"海蓝"}, "海蓝");
    EXPECT_EQ(tree.skinMenu()->actions().size(), 1);
    EXPECT_TRUE(tree.skinItems()[0]->isChecked());
}

TEST(MenuTree, SkinChooserCanBeHiddenInsideTheOptionsMenu) {
    MenuTree tree;
    // Hiding the chooser also hides line0, the separator in front of it, so the options menu does
    // not end on a stray separator.
    tree.setSkinChooserInOptions(false);
    EXPECT_FALSE(tree.item("line0")->isVisible());
    EXPECT_FALSE(tree.skinMenu()->menuAction()->isVisible());
    tree.setSkinChooserInOptions(true);
    EXPECT_TRUE(tree.item("line0")->isVisible());
    EXPECT_TRUE(tree.skinMenu()->menuAction()->isVisible());
}
