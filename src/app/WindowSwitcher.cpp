#include "WindowSwitcher.h"

#include "MainWindow.h"

void WindowSwitcher::showMainWindow() {
    mainWindow_.show();
}

void WindowSwitcher::switchToSmallWindow() {
    mainWindow_.showMinimized();
}

void WindowSwitcher::quickSaveOpened(DialogMode mode) {
    if (mode == DialogMode::About)
        mainWindow_.setEnabled(false);
    else
        mainWindow_.hide();
}

void WindowSwitcher::quickSaveClosed(DialogMode mode) {
    mainWindow_.setEnabled(true);
    if (mode != DialogMode::About)
        mainWindow_.show();
}
