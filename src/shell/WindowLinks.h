#pragma once

// The small interfaces a window reaches another through, so that no window includes another
// window's folder.

class QWidget;
class SkinnedWindow;

// What the main window asks of whoever decides which window is on the screen.
class SmallWindowSwitch {
public:
    virtual ~SmallWindowSwitch() = default;

    // Hides the main window and shows the small one in its place.
    virtual void switchToSmallWindow() = 0;
};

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

// The find box, opened over the window that asked for it.
class FindBoxOpener {
public:
    virtual ~FindBoxOpener() = default;
    virtual void openFindBox(QWidget& over) = 0;
};
