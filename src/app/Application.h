#pragma once

#include <QApplication>

// The Qt application, named by the installed desktop entry and its icon theme name: the
// desktop matches the windows to the menu entry and shows its icon. Exceptions never cross
// its dispatch: every command slot goes through CommandGuard.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
};
