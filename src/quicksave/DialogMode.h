#pragma once

// What the quick-save dialog is opened for.
enum class DialogMode {
    AddEntry = 1,
    EditEntry = 2,
    About = 3,
};
