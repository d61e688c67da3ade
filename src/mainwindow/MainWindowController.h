#pragma once

#include "library/EntryVisit.h"
#include "mainwindow/DropDownPanels.h"
#include "mainwindow/LibraryMirror.h"

#include <QObject>

class CommandGuard;
class DefaultBrowser;
class Dialogs;
class Library;
class LibraryCommands;
class MainWindow;
class MenuPopups;
class Options;
class QListView;
class SmallWindowSwitch;
struct MainControls;

// The main window at work: the file and category panels, the URL list and its visit hint,
// opening the address and the command buttons. Every command runs through the guard.
class MainWindowController : public QObject {
    Q_OBJECT

public:
    MainWindowController(MainWindow& window, Library& library, Options& options,
                         LibraryCommands& commands, Dialogs& dialogs, DefaultBrowser& browser,
                         MenuPopups& menus, SmallWindowSwitch& windows, const CommandGuard& guard);

    // Opens the address in TxtWZ and counts the visit.
    void openAddress();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectUrlList();
    void selectEntry();
    void showVisitHint();

    MainWindow& window_;
    const MainControls& controls_;
    Library& library_;
    Options& options_;
    Dialogs& dialogs_;
    DefaultBrowser& browser_;
    SmallWindowSwitch& windows_;
    const CommandGuard& guard_;
    EntryVisit visit_;
    LibraryMirror mirror_;
    DropDownPanels panels_;
    QListView* urlList_;
};
