#pragma once

#include "config/Options.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <optional>
#include <span>

class QAction;
class QMenu;

// What a menu item does when chosen.
enum class MenuCommand {
    AddEntry,
    EditEntry,
    DeleteEntry,
    FindEntry,
    ShowAllEntries,
    ShowNames,
    MinimiseAfterBrowsing,
    Autostart,
    StayOnTop,
    StartAsToolbar,
    RealNews,
    EntertainmentNews,
    OpenTarnwell,
    OpenForum,
    OpenHomePage,
    About,
};

// The setting a check item mirrors: checked when the setting is on, or when it is off.
struct MirroredSetting {
    Options::Switch setting;
    bool checkedWhenOn;
};

// One row of the popup menu tree, in the order the items appear.
struct MenuRow {
    enum class Kind { Menu, Item, Separator };

    Kind kind;
    const char* parent; // the menu holding it; nullptr for a popup of its own
    const char* name;
    const char* caption;
    std::optional<MenuCommand> command;
    bool checkable;
    std::optional<MirroredSetting> mirrors;
};

// The whole menu tree shared by the main window and the small window.
std::span<const MenuRow> menuTable();

// The popup menu tree built from the menu table, shared by the main window and the small
// window. Every row is a QAction (or a QMenu for the popups) named as the row.
class MenuTree : public QObject {
    Q_OBJECT

public:
    explicit MenuTree(QObject* parent = nullptr);
    ~MenuTree() override;

    QMenu* saveMenu() const { return menu("MnuSave"); }
    QMenu* optionsMenu() const { return menu("MnuOpt"); }
    QMenu* skinMenu() const { return menu("MnuSkin"); }

    // The item of a command.
    QAction* action(MenuCommand command) const { return commands_.value(command); }
    // The item of the given name (items, separators and the popups' own actions).
    QAction* item(const QString& name) const { return items_.value(name); }
    // One `Mnu3Item` per installed skin, in order; the one named `current` is checked.
    void setSkinItems(const QStringList& skinNames, const QString& current);
    const QList<QAction*>& skinItems() const { return skinItems_; }
    void checkSkinItem(int index);

    // `line0` and `MnuSkin` inside `MnuOpt`: hidden for the main window, shown for the small one.
    void setSkinChooserInOptions(bool visible);

private:
    QMenu* menu(const char* name) const { return menus_.value(QString::fromLatin1(name)); }

    QHash<QString, QMenu*> menus_;
    QList<QMenu*> popups_;
    QHash<QString, QAction*> items_;
    QHash<MenuCommand, QAction*> commands_;
    QList<QAction*> skinItems_;
};
