/*
 * Switches the screen between the main window and the small window, hides or disables the main
 * window around the quick-save dialog, and raises the program's visible windows.
 */
#include "WindowSwitcher.h"

#include "mainwindow/MainWindow.h"
#include "small/SmallWindowHost.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

void WindowSwitcher::showMainWindow() {
    mainWindow_.show();
}

void WindowSwitcher::switchToSmallWindow() {
    // A window not yet placed on a screen may have none, so the primary screen is used then.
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

void WindowSwitcher::bringToFront() {
    // An open modal dialog is activated in preference to any window; without one, the first
    // visible window is.
    QWidget* active = QApplication::activeModalWidget();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
        if (!active)
            active = window;
    }
    if (active)
        active->activateWindow();
}
