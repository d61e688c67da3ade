#pragma once

#include "library/EntryVisit.h"
#include "mainwindow/LibraryMirror.h"

#include <QObject>
#include <QStringList>

class CommandGuard;
class DefaultBrowser;
class Dialogs;
class Library;
class LibraryCommands;
class MainWindow;
class MenuPopups;
class Options;
class QListView;
class QWidget;
class SmallWindowSwitch;
struct MainControls;

// The file panel and the category panel: the one drop-down PicMnu1 opened under TxtFile or
// TxtFL, listing the library files or the current file's categories.
class DropDownPanels : public QObject {
    Q_OBJECT

public:
    DropDownPanels(MainWindow& window, Library& library, Options& options,
                   const CommandGuard& guard);

    void openFilePanel();
    void openCategoryPanel();

private:
    void open(const QWidget* button, const QWidget* start, const QStringList& captions, bool files);
    void choose(int row);
    void chooseFile(int row);
    void chooseCategory(int row);
    void whitenRows(int count);

    MainWindow& window_;
    Library& library_;
    Options& options_;
    QWidget* panel_;
};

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
