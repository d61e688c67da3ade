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
#include "skin/MouseReport.h"
#include "skin/SkinImage.h"
#include "skin/SkinLabel.h"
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
    onClick(c.chooseLibraryFile, [this] { panels_.openFilePanel(); });
    onClick(c.chooseCategory, [this] { panels_.openCategoryPanel(); });
    onClick(c.browse, [this] { openAddress(); });
    onClick(c.saveMenu, [this, &menus] { menus.popUpSaveMenu(window_); });
    onClick(c.optionsMenu, [this, &menus] { menus.popUpOptionsMenu(window_); });
    onClick(c.skinMenu, [this, &menus] { menus.popUpSkinMenu(window_); });
    onPictureClick(c.smallWindow, [this] {
        window_.resetButtons();
        windows_.switchToSmallWindow();
    });
    // LabComMin acts as the title bar's button, without the reset.
    connect(c.smallWindow->caption()->mouse(), &MouseReport::clicked, this,
            guard_.guarded([this] { windows_.switchToSmallWindow(); }));
    onPictureClick(c.titleSmallWindow, [this] { windows_.switchToSmallWindow(); });
    onPictureClick(c.close, &QCoreApplication::quit);
    onClick(c.addLibraryFile, [&commands] { commands.addLibraryFile(); });
    onClick(c.deleteLibraryFile, [&commands] { commands.deleteLibraryFile(); });
    onClick(c.addCategory, [&commands] { commands.addCategory(); });
    onClick(c.deleteCategory, [&commands] { commands.deleteCategory(); });
    onClick(c.renameCategory, [&commands] { commands.renameCategory(); });

    connect(c.enterButton, &QPushButton::clicked, this, guard_.guarded([this] { openAddress(); }));
    connect(&window_, &MainWindow::newsLinkClicked, this,
            [this](const QString& address) { guard_.run([&] { browser_.open(address); }); });
    connectUrlList();
}

void MainWindowController::onClick(const SkinnedButton* button,
                                   const std::function<void()>& command) {
    onPictureClick(button, command);
    if (button->caption())
        connect(button->caption()->mouse(), &MouseReport::clicked, this, guard_.guarded(command));
}

void MainWindowController::onPictureClick(const SkinnedButton* button,
                                          const std::function<void()>& command) {
    connect(button->picture()->mouse(), &MouseReport::clicked, this, guard_.guarded(command));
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
