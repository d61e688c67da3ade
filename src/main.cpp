/*
 * The program's entry point. When the command-line mode is asked for, it runs that mode under a
 * QCoreApplication and returns its result. Otherwise it prepares the program folder, claims the
 * single instance and starts the program. frontRequested on the instance object brings the windows
 * to the front.
 */
#include "app/DesktopServices.h"
#include "app/Program.h"
#include "interchange/ProgramCommandLine.h"
#include "platform/CommandLine.h"
#include "platform/Files.h"
#include "platform/ProgramFolder.h"
#include "platform/SingleInstance.h"
#include "platform/UserInterface.h"
#include "shell/CommandGuard.h"

int main(int argc, char** argv) {
    // This is checked before any application object exists, so the command-line mode never creates
    // the GUI application.
    if (ProgramCommandLine::isAsked(argc, argv)) {
        QCoreApplication commandLine(argc, argv);
        return ProgramCommandLine::run(
            ProgramFolder::Places::ofExecutableIn(QCoreApplication::applicationDirPath()),
            commandLine.arguments());
    }
    QtDialogs dialogs;
    PlatformCommandLine commandLine(argc, argv);
    Application app(commandLine.argc(), commandLine.argv());
    DesktopServices desktop(dialogs);
    QString programFolder;
    try {
        programFolder = ProgramFolder::prepare(
            ProgramFolder::Places::ofExecutableIn(QCoreApplication::applicationDirPath()));
    } catch (const FileError& error) {
        // A folder that cannot be prepared is reported in a dialog, and the program ends with 1
        // before the single-instance check.
        FileErrorReporter(dialogs).report(error);
        return 1;
    }
    SingleInstance instance(programFolder);
    // When the claim fails, this process exits with 0 without starting the program.
    if (!instance.claim())
        return 0;
    Program program(desktop.services(), programFolder, QCoreApplication::applicationFilePath());
    QObject::connect(&instance, &SingleInstance::frontRequested, &program.mainWindow(),
                     [&program] { program.windows().bringToFront(); });
    try {
        program.start();
    } catch (const ProgramEnd&) {
        return 1;
    }
    return app.exec();
}
