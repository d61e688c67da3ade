#include "Program.h"

#include "FileErrorReporter.h"
#include "StartupSequence.h"
#include "platform/FileError.h"

#include <QCoreApplication>

Program::Program(Dialogs& dialogs, const QString& programFolder, const QString& executableName)
    : dialogs_(dialogs), ini_(dialogs, programFolder), decoder_(clock_),
      registryBackend_(DesktopRegistryBackend::userConfigFolder()),
      context_(programFolder, dialogs, ini_), registry_(dialogs, registryBackend_),
      autostart_(registry_, programFolder, executableName), hosts_(WebHosts::load(programFolder)),
      messagePage_(http_, decoder_, dialogs),
      browser_(dialogs, registry_, launcher_, [this] { return messagePage_.MessagePageFetched; }),
      skins_(programFolder, ini_, dialogs), commands_(context_.library(), dialogs),
      mainWindow_(context_.buttonPress(), windowSystem_, http_),
      mainController_(mainWindow_, context_.library(), context_.options(), commands_, dialogs,
                      browser_, menus_,
                      {// The small window takes over here once it exists.
                       [this] { mainWindow_.showMinimized(); }, &QCoreApplication::quit}) {}

void Program::start() {
    try {
        StartupSequence(context_, messagePage_, hosts_, skins_, mainWindow_, menus_, autostart_,
                        windowSystem_)
            .run();
    } catch (const FileError& error) {
        FileErrorReporter(dialogs_).report(error);
    }
    mainWindow_.show();
}
