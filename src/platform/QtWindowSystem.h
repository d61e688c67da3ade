#pragma once

#include "WindowSystem.h"

// Window services through Qt: the window system's own move loop where it offers one, the
// window following the mouse where it does not; the stay-on-top window hint.
class QtWindowSystem : public WindowSystem {
public:
    void dragWindow(QWidget* window) override;
    void keepOnTop(QWidget* window, bool on) override;
};
