/*
 * Owns the program's long-lived parts and wires them together. Members are built in their
 * declaration order in the header, so while being built a member may use only the members declared
 * above it. The constructor body then connects the quick-save dialog to the window switcher, a
 * newly chosen skin to the three skinned windows, Ctrl+F to the find box, and the library watcher
 * to the find index. start() runs the start-up sequence, shows a window and schedules the
 * find-index build.
 */
#include "Program.h"

#include "config/Options.h"
#include "platform/Files.h"
#include "shell/CommandGuard.h"
#include "skin/SkinControls.h"
#include "small/SmallWindow.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTimer>
#include <chrono>

namespace {

constexpr std::chrono::milliseconds findIndexDelay{500};

} // namespace

Program::Program(const PlatformServices& services, const QString& programFolder,
                 const QString& executablePath)
    : services_(services), ini_(services.dialogs, programFolder), decoder_(services.clock),
      context_(programFolder, services.dialogs, ini_), guard_(services.dialogs),
      autostart_(services.autostartEntry, executablePath), hosts_(WebHosts::load(programFolder)),
      messagePage_(services.http, decoder_),
      browser_(services.dialogs, services.schemeHandlers, gate_),
      skins_(programFolder, ini_, services.dialogs),
      commands_(context_.library(), services.dialogs),
      mainWindow_(context_.buttonPress(), services.windowSystem, services.http),
      news_(context_, hosts_), menuCommands_(menus_, guard_, context_.options()),
      findIndex_(context_.library().document().dataFolder()),
      findBox_(context_, findIndex_, browser_, guard_),
      smallWindow_({context_, services.windowSystem, services.http, hosts_, news_, browser_,
                    menuCommands_, findBox_, guard_},
                   [this] { windows_.backToMainWindow(); }),
      windows_(mainWindow_, smallWindow_),
      mainController_(mainWindow_, context_.library(), context_.options(), commands_,
                      services.dialogs, browser_, menuCommands_, windows_, guard_),
      quickSave_(context_, services.windowSystem, services.openPages, guard_),
      menuCommandSet_({context_, menuCommands_, quickSave_, autostart_, services.windowSystem,
                       mainWindow_, skins_, news_, hosts_, browser_, findBox_}),
      startup_(context_, messagePage_, gate_, hosts_, skins_, mainWindow_, menuCommands_,
               autostart_, services.windowSystem, news_, windows_) {
    // The main window's news strip and status line join the refresher here, before start() runs.
    news_.addStrip(mainWindow_.controls().newsStrip, mainWindow_.controls().news);
    news_.setStatusLine(mainWindow_.controls().statusLine);
    QObject::connect(&quickSave_, &QuickSaveOpener::opened, &mainWindow_,
                     [this](DialogMode mode) { windows_.quickSaveOpened(mode); });
    QObject::connect(&quickSave_, &QuickSaveOpener::closed, &mainWindow_,
                     [this](DialogMode mode) { windows_.quickSaveClosed(mode); });
    // Every open skinned window puts a newly chosen skin on here.
    QObject::connect(&menuCommandSet_.skinChooser(), &SkinChooser::skinChanged, &mainWindow_,
                     &MainWindow::applySkin);
    QObject::connect(&menuCommandSet_.skinChooser(), &SkinChooser::skinChanged, &mainWindow_,
                     [this] { smallWindow_.applySkin(); });
    QObject::connect(&menuCommandSet_.skinChooser(), &SkinChooser::skinChanged, &mainWindow_,
                     [this] { findBox_.applySkin(); });
    // The shortcut is owned by the main window, so Ctrl+F opens the find box while that window is
    // active.
    QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), &mainWindow_),
                     &QShortcut::activated, &mainWindow_,
                     [this] { findBox_.openFindBox(mainWindow_); });
    // Every library file is read again in part as the watcher sees it change.
    QObject::connect(&libraryWatcher_, &LibraryWatcher::looked, &findIndex_,
                     &FindIndexKeeper::look);
}

void Program::start() {
    try {
        startup_.run();
    } catch (const FileError& error) {
        // A FileError that escapes start-up is shown, and the program goes on to show a window.
        // Other exceptions, such as ProgramEnd, pass through.
        FileErrorReporter(services_.dialogs).report(error);
    }
    // The main window is shown unless start-up has left the small window visible.
    const SmallWindow* strip = smallWindow_.window();
    if (!strip || !strip->isVisible())
        windows_.showMainWindow();
    // The find index is read a moment after the first window is up, never on the way to it
    // (opening the find box reads it at once).
    QTimer::singleShot(findIndexDelay, &findIndex_, &FindIndexKeeper::build);
}
