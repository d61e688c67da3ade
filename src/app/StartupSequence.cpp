/*
 * Runs the program's start-up once, in a fixed order: the message page is fetched first, then the
 * skins, menus, settings and library are read and shown through Startup's core steps, with the
 * main window dressed in its skin between them. Two file steps are wrapped so that a file error is
 * reported and the rest still runs; a failure in any other step leaves run.
 */
#include "StartupSequence.h"

#include "AppContext.h"
#include "FileErrorReporter.h"
#include "MainWindow.h"
#include "MessagePage.h"
#include "NewsRefresher.h"
#include "Startup.h"
#include "WindowSwitcher.h"
#include "config/Autostart.h"
#include "config/WebHosts.h"
#include "menus/MenuCommands.h"
#include "platform/FileError.h"
#include "platform/WindowSystem.h"
#include "skin/SkinLabel.h"
#include "skin/SkinLoader.h"

#include <QDir>

StartupSequence::StartupSequence(AppContext& context, MessagePage& messagePage,
                                 const WebHosts& hosts, const SkinLoader& skins,
                                 MainWindow& mainWindow, MenuCommands& menus,
                                 const Autostart& autostart, WindowSystem& windowSystem,
                                 NewsRefresher& news, WindowSwitcher& windows)
    : context_(context), messagePage_(messagePage), hosts_(hosts), skins_(skins),
      mainWindow_(mainWindow), menus_(menus), autostart_(autostart), windowSystem_(windowSystem),
      news_(news), windows_(windows) {}

void StartupSequence::run() {
    Startup core(context_);
    // Fetched before anything else, so a failed fetch has already set the status line and stopped
    // the news when the later steps run.
    fetchMessagePage();
    messagePage_.extractLinks();
    core.setOptionsPath();
    // Listed before the skin name is read and before the menu shows the list with the current
    // skin.
    context_.skinNames() = skins_.listSkins();
    core.readSkinName();
    menus_.showSkins(context_.skinNames(), context_.options().skinPath());
    menus_.showAutostart(autostart_.isOn());
    QDir(context_.programFolder()).mkpath(QStringLiteral("Skin"));
    core.readSkinFolderName();
    core.readFilePath();
    // Needs the skin name read above, and comes before readSettings, so the window carries its
    // skin before the settings are read.
    dressMainWindow();
    core.readSettings();
    menus_.showSettings(context_.options());
    // Only this step and openRememberedLibrary report a file error and go on; an error in any
    // other step leaves run.
    reportingFileErrors([&core] { core.createDataFolder(); });
    core.removeSaveLeftovers();
    core.listLibraryFiles();
    reportingFileErrors([&core] { core.openRememberedLibrary(); });
    if (context_.options().isOn(Options::Switch::StayOnTop))
        windowSystem_.keepOnTop(&mainWindow_, true);
    if (context_.options().isOn(Options::Switch::StartInSmallWindow))
        windows_.switchToSmallWindow();
    showNoticeAndNews();
    windows_.loadSmallWindow();
}

void StartupSequence::reportingFileErrors(const std::function<void()>& step) {
    try {
        step();
    } catch (const FileError& error) {
        FileErrorReporter(context_.dialogs()).report(error);
    }
}

void StartupSequence::fetchMessagePage() {
    messagePage_.pageText = messagePage_.fetch(hosts_.messagePageUrl());
    if (messagePage_.fetched)
        return;
    mainWindow_.controls().statusLine->setText(messagePage_.errorText);
    news_.stop();
}

void StartupSequence::dressMainWindow() {
    context_.skin() = skins_.load(context_.options().skinPath());
    mainWindow_.applySkin(context_.skin());
}

void StartupSequence::showNoticeAndNews() {
    // After a failed fetch only the status line set in fetchMessagePage is shown: no edition check
    // and no news strip.
    if (!messagePage_.fetched) {
        mainWindow_.controls().statusLine->show();
        return;
    }
    messagePage_.checkEdition(context_.options().edition());
    const int newsKind = context_.options().value(Options::Switch::EntertainmentNews);
    news_.show(QUrl(hosts_.newsPageUrl(newsKind, context_.skin().newsIndex)));
    mainWindow_.controls().newsStrip->show();
}
