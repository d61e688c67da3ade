/*
 * Connects the main window's buttons, URL list and news links to the library, options, browser,
 * menus and window switch, and runs every handler through CommandGuard, either as guarded() or
 * run(). Clicking a row, or choosing one with the keyboard through LibraryMirror, stores that
 * row's address in the library selection; openAddress and the visit hint then read the selection.
 * DropDownPanels puts the one panel PicMnu1 to use for either the library files or the categories
 * and records which one it shows in the window's dropDownShowsFiles flag, which the row clicks
 * later read. Members are built in their declaration order, with visit_, mirror_ and panels_ made
 * before urlList_.
 */
#include "MainWindowController.h"

#include "browse/DefaultBrowser.h"
#include "config/Options.h"
#include "library/EntryLine.h"
#include "library/Library.h"
#include "library/LibraryCommands.h"
#include "mainwindow/MainWindow.h"
#include "platform/UserInterface.h"
#include "shell/CommandGuard.h"
#include "shell/WindowLinks.h"
#include "skin/SkinControls.h"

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
    // Each command button is connected to its action through guard_.guarded.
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
        // run is used here instead of guarded because the handler needs the clicked part.
        guard_.run([this, part] {
            if (part == SkinnedButton::Part::Picture)
                window_.resetButtons();
            windows_.switchToSmallWindow();
        });
    });
    connect(c.titleSmallWindow, &SkinnedButton::clicked, this,
            guard_.guarded([this] { windows_.switchToSmallWindow(); }));
    // Close quits the whole application, still through the guard.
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
    // The address comes from a news link, not from the selection, and goes straight to the
    // browser.
    connect(&window_, &MainWindow::newsLinkClicked, this,
            [this](const QString& address) { guard_.run([&] { browser_.open(address); }); });
    connectUrlList();
}

void MainWindowController::connectUrlList() {
    connect(urlList_, &QListView::clicked, this, guard_.guarded([this] { selectEntry(); }));
    // Rows chosen with the keyboard count as clicked.
    connect(&mirror_, &LibraryMirror::rowChosen, this, guard_.guarded([this] { selectEntry(); }));
    // By the time a double-click arrives, the first click of the pair has already run selectEntry,
    // so openAddress finds that row's address.
    connect(urlList_, &QListView::doubleClicked, this, guard_.guarded([this] { openAddress(); }));
    // Mouse tracking makes the list send MouseMove without a button held; the filter sits on the
    // viewport because the viewport gets the list's mouse events.
    urlList_->setMouseTracking(true);
    urlList_->viewport()->installEventFilter(this);
}

bool MainWindowController::eventFilter(QObject* watched, QEvent* event) {
    // Every move over the list works out the hint again; the event is then passed on, never
    // consumed.
    if (watched == urlList_->viewport() && event->type() == QEvent::MouseMove)
        guard_.run([this] { showVisitHint(); });
    return QObject::eventFilter(watched, event);
}

void MainWindowController::selectEntry() {
    // Uses the current row of the view, which is also the row the keyboard chose.
    const QString line = library_.urlList().rowEntryLine(urlList_->currentIndex().row());
    library_.selection().setAddress(EntryLine::address(line).toString());
    showVisitHint();
}

void MainWindowController::showVisitHint() {
    // The hint comes from the text of the selected row, not from the row under the mouse.
    const QString hint =
        visit_.hintFor(library_.urlList().rowText(library_.selection().selectedRow()));
    // An empty hint leaves the previous tool tip in place; chooseCategory is what clears it.
    if (!hint.isEmpty())
        urlList_->setToolTip(hint);
}

void MainWindowController::openAddress() {
    // Reads the address from the library selection, not from the address box.
    const QString address = library_.selection().address();
    // With no address, a critical message is shown and no visit happens.
    if (address.isEmpty()) {
        dialogs_.message(QStringLiteral("请在网址栏内输入网址！"), QStringLiteral("提示！"),
                         Dialogs::Icon::Critical);
        return;
    }
    visit_.open();
    // The hint is refreshed after the visit, so it reflects the visit just made.
    showVisitHint();
    // The switch to the small window happens only after the visit has been started.
    if (options_.isOn(Options::Switch::SmallWindowAfterVisit))
        windows_.switchToSmallWindow();
}

DropDownPanels::DropDownPanels(MainWindow& window, Library& library, Options& options,
                               const CommandGuard& guard)
    : window_(window), library_(library), options_(options),
      panel_(window.controls().dropDownPanel) {
    // Row clicks from the window run through the same guard as the buttons.
    connect(&window_, &MainWindow::dropDownRowClicked, this,
            [this, &guard](int row) { guard.run([this, row] { choose(row); }); });
}

void DropDownPanels::openFilePanel() {
    const MainControls& controls = window_.controls();
    // The file panel opens under the chooseLibraryFile picture, lined up with the left edge of the
    // libraryFileStart picture.
    open(controls.chooseLibraryFile->picture(), controls.libraryFileStart,
         library_.document().libraryFiles(), true);
}

void DropDownPanels::openCategoryPanel() {
    const MainControls& controls = window_.controls();
    open(controls.chooseCategory->picture(), controls.categoryStart,
         library_.document().content().categoryNames, false);
}

void DropDownPanels::open(const QWidget* button, const QWidget* start, const QStringList& captions,
                          bool files) {
    // With no captions the panel stays closed and the flag keeps its old value.
    if (captions.isEmpty())
        return;
    window_.setDropDownShowsFiles(files);
    // Rows are kept between openings; only the missing ones are added.
    while (window_.dropDownRowCount() < captions.size())
        window_.addDropDownRow();
    const QRect under = button->geometry();
    const QRect beside = start->geometry();
    const TwipRect last = window_.dropDownRowPlace(int(captions.size()) - 1);
    // The panel's top is one pixel past under.bottom(), because QRect::bottom() is the last row
    // inside the rectangle. Its height reaches the bottom of the last used row, so with three
    // captions it is 390 + 195 = 585 twips and any spare rows are cut off.
    panel_->setGeometry(beside.left(), under.bottom() + 1, TwipRect::toPixels(last.width),
                        TwipRect::toPixels(last.top + last.height));
    // Only the first captions.size() rows get new text; spare rows keep their old text, out of
    // view.
    for (int i = 0; i < captions.size(); ++i)
        window_.dropDownRow(i)->setText(captions[i]);
    panel_->show();
    // The panel is raised so it draws above every other control.
    panel_->raise();
}

void DropDownPanels::choose(int row) {
    // The flag was set by the open call that showed these rows.
    if (window_.dropDownShowsFiles())
        chooseFile(row);
    else
        chooseCategory(row);
}

void DropDownPanels::chooseFile(int row) {
    LibraryDocument& document = library_.document();
    const QString name = window_.dropDownRow(row)->text();
    // The panel closes and the highlight is cleared even when the chosen name is refused.
    panel_->hide();
    whitenRows(int(document.libraryFiles().size()));
    // FilePath must name the chosen file.
    if (library_.refusesFileName(name))
        return;
    library_.selection().setFileName(name);
    // The document takes its name from the selection, not from the row text.
    document.setFileName(library_.selection().fileName());
    options_.setFilePath(document.fileName());
    library_.loadLibrary();
}

void DropDownPanels::chooseCategory(int row) {
    // The old visit hint is cleared because the list is about to show other entries.
    window_.controls().urlList->setToolTip(QString());
    library_.selection().setCategoryName(window_.dropDownRow(row)->text());
    // Categories are counted from 1, so row 0 selects category 1.
    library_.selectCategory(row + 1);
    panel_->hide();
    whitenRows(library_.document().content().categoryCount);
}

void DropDownPanels::whitenRows(int count) {
    // The loop stops at whichever is smaller, the given count or the number of rows.
    for (int i = 0; i < count && i < window_.dropDownRowCount(); ++i)
        window_.setDropDownRowColor(i, Qt::white);
}
