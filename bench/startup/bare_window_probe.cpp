// The least a Qt Widgets program does to show a window: the baseline of start-up time and
// memory.
#include "ShownProbe.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(395, 420);
    return ShownProbe::showAndRun(app, window);
}
