#pragma once

#include "platform/UserInterface.h"

// Window services through Qt: the window system's own move loop where it offers one, the
// window following the mouse where it does not; the stay-on-top window hint.
class QtWindowSystem : public WindowSystem {
public:
    // On Wayland the compositor alone stacks windows: no program can keep one above others,
    // and setting the hint would only hide and show the window again. There keepOnTop does
    // nothing.
    explicit QtWindowSystem(bool windowsCanStayOnTop = onTopIsUpToThePrograms());

    void dragWindow(QWidget* window) override;
    void keepOnTop(QWidget* window, bool on) override;

    // False on Wayland.
    static bool onTopIsUpToThePrograms();

private:
    bool windowsCanStayOnTop_;
};
