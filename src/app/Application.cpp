#include "Application.h"

Application::Application(int& argc, char** argv, Dialogs& dialogs)
    : QApplication(argc, argv), guard_(dialogs) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = true;
    guard_.run([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
