// The least a Qt Widgets program does to show a window: the baseline of start-up time and
// memory.
#include "ShownProbe.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ShownProbe probe{QString()};
    app.installEventFilter(&probe);
    QWidget window;
    window.resize(395, 420);
    window.show();
    return app.exec();
}
