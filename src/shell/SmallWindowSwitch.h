#pragma once

// What the main window asks of whoever decides which window is on the screen.
class SmallWindowSwitch {
public:
    virtual ~SmallWindowSwitch() = default;

    // Hides the main window and shows the small one in its place.
    virtual void switchToSmallWindow() = 0;
};
