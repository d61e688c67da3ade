#include "Application.h"

#include "platform/FileError.h"
#include "platform/ProgramEnd.h"

Application::Application(int& argc, char** argv, Dialogs& dialogs)
    : QApplication(argc, argv), reporter_(dialogs) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const FileError& error) {
        reporter_.report(error);
    } catch (const ProgramEnd&) {
        QCoreApplication::exit(0);
    }
    return true;
}
