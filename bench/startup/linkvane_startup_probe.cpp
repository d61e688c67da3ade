// The program as main() starts it, on the program folder given as the first argument,
// ended by the probe once the main window is on the screen.
#include "ShownProbe.h"
#include "app/DesktopServices.h"
#include "app/Program.h"
#include "platform/UserInterface.h"

int main(int argc, char** argv) {
    QtDialogs dialogs;
    Application app(argc, argv);
    ShownProbe probe(QStringLiteral("frmMain"));
    app.installEventFilter(&probe);
    DesktopServices desktop(dialogs);
    Program program(desktop.services(), QString::fromLocal8Bit(argv[1]),
                    QStringLiteral("linkvane"));
    try {
        program.start();
    } catch (const ProgramEnd&) {
        return 1;
    }
    return app.exec();
}
