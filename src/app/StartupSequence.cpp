#include "StartupSequence.h"

#include "AppContext.h"
#include "FileErrorReporter.h"
#include "MainWindow.h"
#include "MessagePage.h"
#include "NewsView.h"
#include "Startup.h"
#include "config/Autostart.h"
#include "config/WebHosts.h"
#include "menus/MenuTree.h"
#include "platform/FileError.h"
#include "platform/WindowSystem.h"
#include "skin/SkinLoader.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTimer>

StartupSequence::StartupSequence(AppContext& context, MessagePage& messagePage,
                                 const WebHosts& hosts, const SkinLoader& skins,
                                 MainWindow& mainWindow, MenuTree& menus,
                                 const Autostart& autostart, WindowSystem& windowSystem)
    : context_(context), messagePage_(messagePage), hosts_(hosts), skins_(skins),
      mainWindow_(mainWindow), menus_(menus), autostart_(autostart), windowSystem_(windowSystem) {}

void StartupSequence::run() {
    Startup core(context_);
    fetchMessagePage();
    messagePage_.ListGo();
    core.setOptionsPath();
    context_.skinNames() = skins_.ListSkins();
    core.readSkinName();
    buildSkinMenu();
    menus_.item(QStringLiteral("Mnu2Auto"))->setChecked(autostart_.isOn());
    QDir(context_.programFolder()).mkpath(QStringLiteral("Skin"));
    core.readSkinFolderName();
    core.readFilePath();
    dressMainWindow();
    core.readSettings();
    checkOptionItems();
    reportingFileErrors([&core] { core.createDataFolder(); });
    core.removeSaveLeftovers();
    core.listLibraryFiles();
    reportingFileErrors([&core] { core.openRememberedLibrary(); });
    if (context_.options().isOn(Options::Switch::Set3))
        windowSystem_.KeepOnTop(&mainWindow_, true);
    showNoticeAndNews();
}

void StartupSequence::reportingFileErrors(const std::function<void()>& step) {
    try {
        step();
    } catch (const FileError& error) {
        FileErrorReporter(context_.dialogs()).report(error);
    }
}

void StartupSequence::fetchMessagePage() {
    messagePage_.MessagePageText = messagePage_.GetURL(hosts_.messagePageUrl());
    if (messagePage_.MessagePageFetched)
        return;
    mainWindow_.findChild<QLabel*>(QStringLiteral("LabMsg"))->setText(messagePage_.errorText);
    mainWindow_.findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
}

void StartupSequence::buildSkinMenu() {
    menus_.setSkinItems(context_.skinNames(), context_.options().skinPath());
}

void StartupSequence::dressMainWindow() {
    context_.skin() = skins_.load(context_.options().skinPath());
    mainWindow_.ApplyMainSkin(context_.skin());
}

void StartupSequence::checkOptionItems() {
    const Options& options = context_.options();
    const auto check = [this, &options](const char* item, Options::Switch setting) {
        menus_.item(QString::fromLatin1(item))->setChecked(options.isOn(setting));
    };
    check("Mnu2List1", Options::Switch::Set1);
    check("Mnu2List2", Options::Switch::Set2);
    check("Mnu2On", Options::Switch::Set3);
    check("Mnu2Tool", Options::Switch::Set4);
    check("Mnu2Min", Options::Switch::Set5);
    const bool entertainment = options.isOn(Options::Switch::Set6);
    menus_.item(QStringLiteral("Mnu3Ent"))->setChecked(entertainment);
    menus_.item(QStringLiteral("Mnu3Real"))->setChecked(!entertainment);
}

void StartupSequence::showNoticeAndNews() {
    if (!messagePage_.MessagePageFetched) {
        mainWindow_.findChild<QLabel*>(QStringLiteral("LabMsg"))->show();
        return;
    }
    messagePage_.checkEdition(context_.options().edition());
    const int newsKind = context_.options().value(Options::Switch::Set6);
    mainWindow_.WebBro()->navigate(
        QUrl(hosts_.newsPageUrl(newsKind, context_.skin().SkinNewsIndex)));
    mainWindow_.findChild<QWidget*>(QStringLiteral("PicMsg"))->show();
    mainWindow_.findChild<QTimer*>(QStringLiteral("Timer1"))->start();
}
