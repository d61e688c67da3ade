#include "Application.h"

#include <QIcon>

Application::Application(int& argc, char** argv, Dialogs& dialogs)
    : QApplication(argc, argv), guard_(dialogs) {
    // The installed desktop entry and icon theme name: the desktop matches the windows to
    // the menu entry and shows its icon.
    setDesktopFileName(QStringLiteral("linkvane"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("linkvane")));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = true;
    guard_.run([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
