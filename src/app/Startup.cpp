/*
 * Runs the program's start-up in a fixed order. Startup holds the single steps over the
 * application context: option paths, skin and file names, switches, the data folder, save
 * leftovers and the remembered library. StartupSequence::run mixes these steps with the menus, the
 * main window's skin and window placement. The message page's fetch starts first and is awaited
 * only at the end, where the new-edition notice, the news and the network gate are settled from
 * it.
 */
#include "app/Startup.h"

#include "app/WindowSwitcher.h"
#include "browse/DefaultBrowser.h"
#include "config/Options.h"
#include "mainwindow/MainWindow.h"
#include "menus/MenuCommands.h"
#include "news/MessagePage.h"
#include "news/NewsRefresher.h"
#include "platform/Files.h"
#include "platform/TextFile.h"
#include "platform/UserInterface.h"
#include "shell/AppContext.h"
#include "shell/CommandGuard.h"
#include "skin/SkinLoader.h"

#include <QDir>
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
    // Leftovers of broken-off saves of Options.ini and me.tmp are removed from the program folder,
    // then me.tmp itself, then the data folder's leftovers.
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
    // Nothing is opened when the remembered name marks no library or when the data folder holds no
    // library files.
    if (Options::isNoLibrary(document.fileName()) || document.libraryFiles().isEmpty())
        return;
    // A remembered file that no longer exists falls back to the first listed file, which is also
    // written back as the remembered path.
    if (!document.dataFolder().exists(document.fileName())) {
        document.setFileName(document.libraryFiles().first());
        context_.options().setFilePath(document.fileName());
    }
    library.selection().setFileName(document.fileName());
    library.loadLibrary();
    if (!document.fileName().isEmpty())
        document.dataFolder().backUp(document.fileName());
}

StartupSequence::StartupSequence(AppContext& context, MessagePageFetch& messagePage,
                                 NetworkGate& gate, const WebHosts& hosts, const SkinLoader& skins,
                                 MainWindow& mainWindow, MenuCommands& menus,
                                 const Autostart& autostart, WindowSystem& windowSystem,
                                 NewsRefresher& news, WindowSwitcher& windows)
    : context_(context), messagePage_(messagePage), gate_(gate), hosts_(hosts), skins_(skins),
      mainWindow_(mainWindow), menus_(menus), autostart_(autostart), windowSystem_(windowSystem),
      news_(news), windows_(windows) {}

void StartupSequence::run() {
    Startup core(context_);
    // The deadline starts before anything else, so the wait for the message page at the end counts
    // against the whole start-up, not just the time after the last step.
    const QDeadlineTimer pageWait(messagePageWait);
    messagePage_.start(QUrl(hosts_.messagePageUrl()));
    core.setOptionsPath();
    // Skin names are listed before the skin name is read, because the skin menu shows both.
    context_.skinNames() = skins_.listSkins();
    core.readSkinName();
    menus_.showSkins(context_.skinNames(), context_.options().skinPath());
    menus_.showAutostart(autostart_.isOn());
    QDir(context_.programFolder()).mkpath(QStringLiteral("Skin"));
    core.readSkinFolderName();
    core.readFilePath();
    dressMainWindow();
    core.readSettings();
    menus_.showSettings(context_.options());
    // A data folder or library that cannot be set up is reported, and start-up goes on without it.
    reportingFileErrors([&core] { core.createDataFolder(); });
    core.removeSaveLeftovers();
    core.listLibraryFiles();
    reportingFileErrors([&core] { core.openRememberedLibrary(); });
    if (context_.options().isOn(Options::Switch::StayOnTop))
        windowSystem_.keepOnTop(&mainWindow_, true);
    if (context_.options().isOn(Options::Switch::StartInSmallWindow))
        windows_.switchToSmallWindow();
    // The wait ends at the deadline at the latest. whenKnown runs showNoticeAndNews when the
    // page's outcome is known, which may be after run returns.
    messagePage_.waitUntil(pageWait);
    messagePage_.whenKnown([this](const MessagePage& page) { showNoticeAndNews(page); });
    windows_.loadSmallWindow();
}

void StartupSequence::reportingFileErrors(const std::function<void()>& step) {
    try {
        step();
    } catch (const FileError& error) {
        FileErrorReporter(context_.dialogs()).report(error);
    }
}

void StartupSequence::dressMainWindow() {
    context_.skin() = skins_.load(context_.options().skinPath());
    mainWindow_.applySkin(context_.skin());
}

void StartupSequence::showNoticeAndNews(const MessagePage& page) {
    if (page.announcesNewerEdition(context_.options().edition()))
        context_.dialogs().message(
            QStringLiteral("Vanelink已有新版本更新，\n\r请到我们的网站下载最新版本！"),
            QStringLiteral("提示"), Dialogs::Icon::Exclamation);
    news_.settle(page);
    // The gate is told whether the page could be fetched.
    gate_.decide(page.isFetched());
}
