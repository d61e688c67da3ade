#pragma once

#include "config/Options.h"

#include <optional>
#include <span>

// What a menu item does when chosen.
enum class MenuCommand {
    AddEntry,
    EditEntry,
    DeleteEntry,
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
