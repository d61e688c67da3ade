#include "app/AppContext.h"
#include "app/Application.h"
#include "app/FileErrorReporter.h"
#include "app/LoadedLibraryWindow.h"
#include "app/Startup.h"
#include "config/IniFile.h"
#include "platform/FileError.h"
#include "platform/ProgramEnd.h"
#include "platform/QtDialogs.h"

int main(int argc, char** argv) {
    QtDialogs dialogs;
    Application app(argc, argv, dialogs);
    IniFile ini(dialogs, QCoreApplication::applicationDirPath());
    AppContext context(QCoreApplication::applicationDirPath(), dialogs, ini);
    try {
        Startup(context).runCore();
    } catch (const ProgramEnd&) {
        return 0;
    } catch (const FileError& error) {
        FileErrorReporter(dialogs).report(error);
    }
    LoadedLibraryWindow window(context.library());
    window.show();
    return app.exec();
}
