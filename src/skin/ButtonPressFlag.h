#pragma once

// The one pressed flag shared by every skinned button of the program: true from a press on
// any skinned button until the next release on any. Owned by the application context.
struct ButtonPressFlag {
    bool pressed = false;
};
