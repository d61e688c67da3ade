#include "WindowSwitcher.h"

#include "MainWindow.h"

void WindowSwitcher::showMainWindow() {
    mainWindow_.show();
}

void WindowSwitcher::switchToSmallWindow() {
    mainWindow_.showMinimized();
}
