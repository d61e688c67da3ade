#include "Startup.h"

#include "config/Options.h"
#include "platform/TextFile.h"
#include "shell/AppContext.h"

#include <QFile>

Startup::Startup(AppContext& context) : context_(context) {}

void Startup::setOptionsPath() {
    context_.options().setOptionsPath(Options::pathIn(context_.programFolder()));
}

void Startup::readSkinName() {
    context_.options().readSkinPath();
}

void Startup::readSkinFolderName() {
    context_.options().readSkinPath();
}

void Startup::readFilePath() {
    context_.library().document().setFileName(context_.options().readFilePath());
}

void Startup::readSettings() {
    context_.options().readSwitches();
    context_.options().readEdition();
}

void Startup::createDataFolder() {
    context_.library().document().dataFolder().create();
}

void Startup::removeSaveLeftovers() {
    const QString& folder = context_.programFolder();
    TextFile::removeSaveLeftovers(folder,
                                  {QStringLiteral("Options.ini"), QStringLiteral("me.tmp")});
    QFile::remove(folder + QStringLiteral("/me.tmp"));
    context_.library().document().dataFolder().removeSaveLeftovers();
}

void Startup::listLibraryFiles() {
    LibraryDocument& document = context_.library().document();
    document.setLibraryFiles(document.dataFolder().libraryFileNames());
}

void Startup::openRememberedLibrary() {
    Library& library = context_.library();
    LibraryDocument& document = library.document();
    if (Options::isNoLibrary(document.fileName()) || document.libraryFiles().isEmpty())
        return;
    if (!document.dataFolder().exists(document.fileName())) {
        document.setFileName(document.libraryFiles().first());
        context_.options().setFilePath(document.fileName());
    }
    library.selection().setFileName(document.fileName());
    library.loadLibrary();
    if (!document.fileName().isEmpty())
        document.dataFolder().backUp(document.fileName());
}
