#include "app/Application.h"
#include "app/DesktopServices.h"
#include "app/Program.h"
#include "interchange/BookmarkCommandLine.h"
#include "platform/ProgramEnd.h"
#include "platform/QtDialogs.h"

#include <QFileInfo>

int main(int argc, char** argv) {
    if (BookmarkCommandLine::isAsked(argc, argv)) {
        QCoreApplication commandLine(argc, argv);
        return BookmarkCommandLine(QCoreApplication::applicationDirPath())
            .run(commandLine.arguments());
    }
    QtDialogs dialogs;
    Application app(argc, argv, dialogs);
    DesktopServices desktop(dialogs);
    Program program(desktop.services(), QCoreApplication::applicationDirPath(),
                    QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    try {
        program.start();
    } catch (const ProgramEnd&) {
        return 1;
    }
    return app.exec();
}
