#pragma once

class QWidget;

// Window services for the frameless skinned windows.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // Starts an interactive move of the window from the pressed point; it follows the mouse
    // until the button is released. Does nothing for a maximised window.
    virtual void dragWindow(QWidget* window) = 0;
    // Keeps the window above all others, or makes it an ordinary window again, without
    // changing its position, size or visibility.
    virtual void keepOnTop(QWidget* window, bool on) = 0;
};
