#pragma once

#include "DropDownPanels.h"
#include "LibraryMirror.h"

#include <QObject>
#include <functional>

class DefaultBrowser;
class Dialogs;
class Library;
class LibraryCommands;
class MainWindow;
class MenuTree;
class Options;
class QListView;
class QMenu;

// The main window at work: the file and category panels, the URL list and its visit hint,
// opening the address, the command buttons and the news refresh.
class MainWindowController : public QObject {
    Q_OBJECT

public:
    struct Actions {
        // Hides the main window in favour of the small one.
        std::function<void()> switchToSmallWindow;
        // Ends the program at once.
        std::function<void()> endProgram;
    };

    MainWindowController(MainWindow& window, Library& library, Options& options,
                         LibraryCommands& commands, Dialogs& dialogs, DefaultBrowser& browser,
                         MenuTree& menus, Actions actions);

    // Opens the address in TxtWZ and counts the visit.
    void openAddress();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectClicks(const char* image, const char* label, const std::function<void()>& handler);
    void connectUrlList();
    void connectNews();
    void selectEntry();
    void showVisitHint();
    void popUp(QMenu* menu);
    void tickTimer1();

    MainWindow& window_;
    Library& library_;
    Options& options_;
    LibraryCommands& commands_;
    Dialogs& dialogs_;
    DefaultBrowser& browser_;
    MenuTree& menus_;
    Actions actions_;
    LibraryMirror mirror_;
    DropDownPanels panels_;
    QListView* list2_;
    qint16 timer1Ticks_ = 0;
};
