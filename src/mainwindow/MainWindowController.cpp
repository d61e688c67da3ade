#include "MainWindowController.h"

#include "browse/DefaultBrowser.h"
#include "config/Options.h"
#include "library/EntryLine.h"
#include "library/Library.h"
#include "library/LibraryCommands.h"
#include "mainwindow/MainWindow.h"
#include "platform/Dialogs.h"
#include "shell/CommandGuard.h"
#include "shell/MenuPopups.h"
#include "shell/SmallWindowSwitch.h"
#include "skin/SkinnedButton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QListView>
#include <QPushButton>

MainWindowController::MainWindowController(MainWindow& window, Library& library, Options& options,
                                           LibraryCommands& commands, Dialogs& dialogs,
                                           DefaultBrowser& browser, MenuPopups& menus,
                                           SmallWindowSwitch& windows, const CommandGuard& guard)
    : window_(window), controls_(window.controls()), library_(library), options_(options),
      dialogs_(dialogs), browser_(browser), windows_(windows), guard_(guard),
      visit_(library, browser, options), mirror_(window.controls(), library),
      panels_(window, library, options, guard), urlList_(window.controls().urlList) {
    const MainControls& c = controls_;
    connect(c.chooseLibraryFile, &SkinnedButton::clicked, this,
            guard_.guarded([this] { panels_.openFilePanel(); }));
    connect(c.chooseCategory, &SkinnedButton::clicked, this,
            guard_.guarded([this] { panels_.openCategoryPanel(); }));
    connect(c.browse, &SkinnedButton::clicked, this, guard_.guarded([this] { openAddress(); }));
    connect(c.saveMenu, &SkinnedButton::clicked, this,
            guard_.guarded([this, &menus] { menus.popUpSaveMenu(window_); }));
    connect(c.optionsMenu, &SkinnedButton::clicked, this,
            guard_.guarded([this, &menus] { menus.popUpOptionsMenu(window_); }));
    connect(c.skinMenu, &SkinnedButton::clicked, this,
            guard_.guarded([this, &menus] { menus.popUpSkinMenu(window_); }));
    // ImgComMin resets the buttons first; its caption LabComMin acts as the title bar's button.
    connect(c.smallWindow, &SkinnedButton::clicked, this, [this](SkinnedButton::Part part) {
        guard_.run([this, part] {
            if (part == SkinnedButton::Part::Picture)
                window_.resetButtons();
            windows_.switchToSmallWindow();
        });
    });
    connect(c.titleSmallWindow, &SkinnedButton::clicked, this,
            guard_.guarded([this] { windows_.switchToSmallWindow(); }));
    connect(c.close, &SkinnedButton::clicked, this, guard_.guarded(&QCoreApplication::quit));
    connect(c.addLibraryFile, &SkinnedButton::clicked, this,
            guard_.guarded([&commands] { commands.addLibraryFile(); }));
    connect(c.deleteLibraryFile, &SkinnedButton::clicked, this,
            guard_.guarded([&commands] { commands.deleteLibraryFile(); }));
    connect(c.addCategory, &SkinnedButton::clicked, this,
            guard_.guarded([&commands] { commands.addCategory(); }));
    connect(c.deleteCategory, &SkinnedButton::clicked, this,
            guard_.guarded([&commands] { commands.deleteCategory(); }));
    connect(c.renameCategory, &SkinnedButton::clicked, this,
            guard_.guarded([&commands] { commands.renameCategory(); }));

    connect(c.enterButton, &QPushButton::clicked, this, guard_.guarded([this] { openAddress(); }));
    connect(&window_, &MainWindow::newsLinkClicked, this,
            [this](const QString& address) { guard_.run([&] { browser_.open(address); }); });
    connectUrlList();
}

void MainWindowController::connectUrlList() {
    connect(urlList_, &QListView::clicked, this, guard_.guarded([this] { selectEntry(); }));
    // Rows chosen with the keyboard count as clicked.
    connect(&mirror_, &LibraryMirror::rowChosen, this, guard_.guarded([this] { selectEntry(); }));
    connect(urlList_, &QListView::doubleClicked, this, guard_.guarded([this] { openAddress(); }));
    urlList_->setMouseTracking(true);
    urlList_->viewport()->installEventFilter(this);
}

bool MainWindowController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == urlList_->viewport() && event->type() == QEvent::MouseMove)
        guard_.run([this] { showVisitHint(); });
    return QObject::eventFilter(watched, event);
}

void MainWindowController::selectEntry() {
    const QString line = library_.urlList().rowEntryLine(urlList_->currentIndex().row());
    library_.selection().setAddress(EntryLine::address(line).toString());
    showVisitHint();
}

void MainWindowController::showVisitHint() {
    const QString hint =
        visit_.hintFor(library_.urlList().rowText(library_.selection().selectedRow()));
    if (!hint.isEmpty())
        urlList_->setToolTip(hint);
}

void MainWindowController::openAddress() {
    const QString address = library_.selection().address();
    if (address.isEmpty()) {
        dialogs_.message(QStringLiteral("请在网址栏内输入网址！"), QStringLiteral("提示！"),
                         Dialogs::Icon::Critical);
        return;
    }
    visit_.open();
    showVisitHint();
    if (options_.isOn(Options::Switch::SmallWindowAfterVisit))
        windows_.switchToSmallWindow();
}
