#pragma once

#include "quicksave/QuickSaveDialog.h"
#include "shell/WindowLinks.h"

class MainWindow;
class SmallWindowHost;

// Decides which of the program's windows is on the screen: the main window, or the small
// window in its place.
class WindowSwitcher : public SmallWindowSwitch {
public:
    WindowSwitcher(MainWindow& mainWindow, SmallWindowHost& smallWindow)
        : mainWindow_(mainWindow), smallWindow_(smallWindow) {}

    void showMainWindow();
    // Hides the main window and shows the small one, loaded if needed, on the main window's
    // screen.
    void switchToSmallWindow() override;
    // While the quick-save dialog is open the main window is hidden (adding, editing) or
    // disabled (the about box).
    void quickSaveOpened(DialogMode mode);
    // Enabled again; after adding or editing also shown.
    void quickSaveClosed(DialogMode mode);
    // Unloads the small window and shows the main one.
    void backToMainWindow();
    // Loads the small window without showing it, so that it is ready.
    void loadSmallWindow();
    // Brings back the program's visible windows, minimised ones and dialogs included, raises
    // them and activates the one the user works in (an open dialog before the window under it).
    static void bringToFront();

private:
    MainWindow& mainWindow_;
    SmallWindowHost& smallWindow_;
};
