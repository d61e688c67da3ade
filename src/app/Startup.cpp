#include "Startup.h"

#include "AppContext.h"
#include "platform/TextFile.h"

#include <QFile>

Startup::Startup(AppContext& context) : context_(context) {}

void Startup::setOptionsPath() {
    context_.options().setOptionsPath(context_.programFolder() + QStringLiteral("/Options.ini"));
}

void Startup::readSkinName() {
    context_.options().readSkinPath();
}

void Startup::fillLetterTable() {
    context_.library().FillLetterTable();
}

void Startup::readSkinFolderName() {
    context_.options().readSkinPath();
}

void Startup::readFilePath() {
    context_.library().setLibraryFileName(context_.options().readFilePath());
}

void Startup::readSettings() {
    context_.options().readSwitches();
    context_.options().readEdition();
}

void Startup::createDataFolder() {
    context_.library().dataFolder().create();
}

void Startup::removeSaveLeftovers() {
    const QString& folder = context_.programFolder();
    TextFile::removeSaveLeftovers(folder,
                                  {QStringLiteral("Options.ini"), QStringLiteral("me.tmp")});
    QFile::remove(folder + QStringLiteral("/me.tmp"));
    context_.library().dataFolder().removeSaveLeftovers();
}

void Startup::listLibraryFiles() {
    Library& library = context_.library();
    library.setLibraryFiles(library.dataFolder().libraryFileNames());
}

void Startup::openRememberedLibrary() {
    Library& library = context_.library();
    if (library.LibraryFileName() == QStringLiteral("NO") || library.LibraryFileCount() < 1)
        return;
    if (!library.dataFolder().exists(library.LibraryFileName())) {
        library.setLibraryFileName(library.LibraryFiles(1));
        context_.options().setFilePath(library.LibraryFileName());
    }
    library.setTxtFile(library.LibraryFileName());
    library.LoadLibrary();
    if (!library.LibraryFileName().isEmpty())
        library.dataFolder().backUp(library.LibraryFileName());
}
