/*
 * Starts the Qt application under the desktop entry name and themed icon linkvane.
 */
#include "Application.h"

#include <QIcon>

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setDesktopFileName(QStringLiteral("linkvane"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("linkvane")));
}
