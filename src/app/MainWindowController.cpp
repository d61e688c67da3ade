/*
 * Turns the main window's skinned images, labels, buttons, URL list and timer into actions. The
 * constructor finds each child by object name and connects its signal to a library command, a menu
 * popup, a panel or a window switch. Picking a row in List2, by click or keyboard, copies that
 * entry's address into the library selection. Enter, Command1 or a double click then opens the
 * selection's address in the default browser. The visit-hint tooltip is worked out again on each
 * selection and on each mouse move over the list.
 */
#include "MainWindowController.h"

#include "MainWindow.h"
#include "NewsView.h"
#include "browse/DefaultBrowser.h"
#include "config/Options.h"
#include "library/EntryLine.h"
#include "library/Library.h"
#include "library/LibraryCommands.h"
#include "library/VisitHint.h"
#include "menus/MenuTree.h"
#include "platform/Dialogs.h"
#include "skin/MouseReport.h"
#include "skin/SkinImage.h"
#include "skin/SkinLabel.h"

#include <QCursor>
#include <QEvent>
#include <QKeySequence>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

MainWindowController::MainWindowController(MainWindow& window, Library& library, Options& options,
                                           LibraryCommands& commands, Dialogs& dialogs,
                                           DefaultBrowser& browser, MenuTree& menus,
                                           Actions actions)
    : window_(window), library_(library), options_(options), commands_(commands), dialogs_(dialogs),
      browser_(browser), menus_(menus), actions_(std::move(actions)), mirror_(window, library),
      panels_(window, library, options),
      list2_(window.findChild<QListView*>(QStringLiteral("List2"))) {
    connectClicks("ImgFrmTxtR1", nullptr, [this] { panels_.openFilePanel(); });
    connectClicks("ImgFrmTxtR2", nullptr, [this] { panels_.openCategoryPanel(); });
    connectClicks("ImgComBar", "LabComBar", [this] { openAddress(); });
    connectClicks("ImgComSave", "LabComSave", [this] { popUp(menus_.MnuSave()); });
    // The options menu pops up with the skin chooser left out; the skin button pops up MnuSkin on
    // its own.
    connectClicks("ImgComOpt", "LabComOpt", [this] {
        menus_.setSkinChooserInOptions(false);
        popUp(menus_.MnuOpt());
    });
    connectClicks("ImgComSkin", "LabComSkin", [this] { popUp(menus_.MnuSkin()); });
    // Unlike the title-bar minimize button, this one resets the main buttons' look before
    // switching.
    connectClicks("ImgComMin", nullptr, [this] {
        window_.ResetMainButtons();
        actions_.switchToSmallWindow();
    });
    connectClicks("ImgTitleMin", "LabComMin", [this] { actions_.switchToSmallWindow(); });
    connectClicks("ImgTitleClose", nullptr, [this] { actions_.endProgram(); });
    connectClicks("ImgFra1ComAdd", "LabFra1ComAdd", [this] { commands_.addLibraryFile(); });
    connectClicks("ImgFra1ComDel", "LabFra1ComDel", [this] { commands_.deleteLibraryFile(); });
    connectClicks("ImgFra2ComAdd", "LabFra2ComAdd", [this] { commands_.addCategory(); });
    connectClicks("ImgFra2ComDel", "LabFra2ComDel", [this] { commands_.deleteCategory(); });
    connectClicks("ImgFra2ComName", "LabFra2ComName", [this] { commands_.renameCategory(); });

    auto* command1 = window_.findChild<QPushButton*>(QStringLiteral("Command1"));
    connect(command1, &QPushButton::clicked, this, &MainWindowController::openAddress);
    // Command1 is the window's Enter-key button.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Return and keypad Enter each get a shortcut owned by the window, and clicking Command1
        // runs openAddress through the same connection as a mouse click.
        auto* enter = new QShortcut(QKeySequence(key), &window_);
        connect(enter, &QShortcut::activated, command1, &QPushButton::click);
    }
    connectUrlList();
    connectNews();
}

// Either name may be null to connect only the other, so some buttons answer only on their image. A
// given name must be a child of the window. The controller is the context of each connection, so
// the handlers stop when it is destroyed.
void MainWindowController::connectClicks(const char* image, const char* label,
                                         const std::function<void()>& handler) {
    if (image)
        connect(window_.findChild<SkinImage*>(QString::fromLatin1(image))->mouse(),
                &MouseReport::clicked, this, handler);
    if (label)
        connect(window_.findChild<SkinLabel*>(QString::fromLatin1(label))->mouse(),
                &MouseReport::clicked, this, handler);
}

void MainWindowController::connectUrlList() {
    connect(list2_, &QListView::clicked, this, &MainWindowController::selectEntry);
    // Rows chosen with the keyboard count as clicked.
    connect(&mirror_, &LibraryMirror::rowChosen, this, &MainWindowController::selectEntry);
    connect(list2_, &QListView::doubleClicked, this, &MainWindowController::openAddress);
    // Without mouse tracking the viewport sees moves only while a button is held. With it, every
    // hover reaches eventFilter, which shows the hint again.
    list2_->setMouseTracking(true);
    list2_->viewport()->installEventFilter(this);
}

void MainWindowController::connectNews() {
    connect(&window_, &MainWindow::newsLinkClicked, this,
            [this](const QString& address) { browser_.OpenInDefaultBrowser(address); });
    connect(window_.findChild<QTimer*>(QStringLiteral("Timer1")), &QTimer::timeout, this,
            &MainWindowController::tickTimer1);
}

bool MainWindowController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list2_->viewport() && event->type() == QEvent::MouseMove)
        showVisitHint();
    return QObject::eventFilter(watched, event);
}

void MainWindowController::selectEntry() {
    // currentIndex() is invalid (row -1) when no row is current, and QList::value then answers an
    // empty line instead of reading out of range.
    const QString line = library_.urlList().rowEntryLines().value(list2_->currentIndex().row());
    library_.selection().setAddress(EntryLine::address(line).toString());
    showVisitHint();
}

void MainWindowController::showVisitHint() {
    // The hint comes from the selected row, not the row under the mouse, together with the
    // document's entry lines and the Set2 switch.
    const QString rowText = library_.urlList().rowText(library_.selection().selectedRow());
    const QString hint = VisitHint::of(library_.document().entryLines(), rowText,
                                       options_.isOn(Options::Switch::Set2));
    // An empty hint leaves the previous tooltip in place.
    if (!hint.isEmpty())
        list2_->setToolTip(VisitHint::forDisplay(hint));
}

void MainWindowController::openAddress() {
    const QString address = library_.selection().address();
    // With no address, a critical box asks for one, and nothing is opened or counted.
    if (address.isEmpty()) {
        dialogs_.message(QStringLiteral("请在网址栏内输入网址！"), QStringLiteral("提示！"),
                         Dialogs::Icon::Critical);
        return;
    }
    browser_.OpenInDefaultBrowser(address);
    library_.countVisit();
    // The visit is counted after the browser call; the Set5 switch then drops back to the small
    // window.
    if (options_.isOn(Options::Switch::Set5))
        actions_.switchToSmallWindow();
}

void MainWindowController::popUp(QMenu* menu) {
    window_.ResetMainButtons();
    menu->popup(QCursor::pos());
}

void MainWindowController::tickTimer1() {
    ++timer1Ticks_;
    // The counter runs from 1 to 31. The 31st tick takes it past 30, which reloads WebBro and
    // starts the count again at 0.
    if (timer1Ticks_ > 30) {
        window_.WebBro()->refresh();
        timer1Ticks_ = 0;
    }
}
