#pragma once

class MainWindow;

// Decides which of the program's windows is on the screen. Until the small window exists,
// switching to it minimises the main window.
class WindowSwitcher {
public:
    explicit WindowSwitcher(MainWindow& mainWindow) : mainWindow_(mainWindow) {}

    void showMainWindow();
    void switchToSmallWindow();

private:
    MainWindow& mainWindow_;
};
