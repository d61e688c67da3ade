#pragma once

#include "quicksave/DialogMode.h"

class MainWindow;

// Decides which of the program's windows is on the screen. Until the small window exists,
// switching to it minimises the main window.
class WindowSwitcher {
public:
    explicit WindowSwitcher(MainWindow& mainWindow) : mainWindow_(mainWindow) {}

    void showMainWindow();
    void switchToSmallWindow();
    // While the quick-save dialog is open the main window is hidden (adding, editing) or
    // disabled (the about box).
    void quickSaveOpened(DialogMode mode);
    // Enabled again; after adding or editing also shown.
    void quickSaveClosed(DialogMode mode);

private:
    MainWindow& mainWindow_;
};
