#pragma once

class SkinnedWindow;

// The popup menus a window's buttons open over it.
class MenuPopups {
public:
    virtual ~MenuPopups() = default;

    virtual void popUpSaveMenu(SkinnedWindow& over) = 0;
    // The options menu of the main window, without the skin chooser.
    virtual void popUpOptionsMenu(SkinnedWindow& over) = 0;
    virtual void popUpSkinMenu(SkinnedWindow& over) = 0;
    // The options menu of the small window, with the skin chooser.
    virtual void popUpOptionsMenuWithSkinChooser(SkinnedWindow& over) = 0;
};
