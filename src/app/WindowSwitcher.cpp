#include "WindowSwitcher.h"

#include "MainWindow.h"
#include "small/SmallWindowHost.h"

#include <QGuiApplication>
#include <QScreen>

void WindowSwitcher::showMainWindow() {
    mainWindow_.show();
}

void WindowSwitcher::switchToSmallWindow() {
    const QScreen* screen = mainWindow_.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    mainWindow_.hide();
    smallWindow_.show(*screen);
}

void WindowSwitcher::backToMainWindow() {
    smallWindow_.unload();
    mainWindow_.show();
}

void WindowSwitcher::loadSmallWindow() {
    smallWindow_.load();
}
