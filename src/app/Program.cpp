#include "Program.h"

#include "FileErrorReporter.h"
#include "StartupSequence.h"
#include "platform/FileError.h"

Program::Program(const PlatformServices& services, const QString& programFolder,
                 const QString& executablePath)
    : services_(services), ini_(services.dialogs, programFolder), decoder_(services.clock),
      context_(programFolder, services.dialogs, ini_), guard_(services.dialogs),
      registry_(services.dialogs, services.registryBackend), autostart_(registry_, executablePath),
      hosts_(WebHosts::load(programFolder)),
      messagePage_(services.http, decoder_, services.dialogs),
      browser_(services.dialogs, registry_, services.launcher,
               [this] { return messagePage_.fetched; }),
      skins_(programFolder, ini_, services.dialogs),
      commands_(context_.library(), services.dialogs),
      mainWindow_(context_.buttonPress(), services.windowSystem, services.http),
      windows_(mainWindow_), menuCommands_(menus_),
      mainController_(mainWindow_, context_.library(), context_.options(), commands_,
                      services.dialogs, browser_, menuCommands_, windows_, guard_) {
    news_.addView(mainWindow_.controls().news);
}

void Program::start() {
    try {
        StartupSequence(context_, messagePage_, hosts_, skins_, mainWindow_, menuCommands_,
                        autostart_, services_.windowSystem, news_)
            .run();
    } catch (const FileError& error) {
        FileErrorReporter(services_.dialogs).report(error);
    }
    windows_.showMainWindow();
}
