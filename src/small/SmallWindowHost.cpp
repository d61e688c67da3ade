/*
 * Owns the small window's life. load builds the window and its controller, dresses it from the
 * current skin and registers its news strip; show places it and brings it up; unload hides it and
 * schedules its deletion. The controller is parented to the window and dies with it. window_ is a
 * QPointer, so it turns null if the window is destroyed elsewhere. searchMode_ lives here and
 * outlives any one window.
 */
#include "SmallWindowHost.h"

#include "SmallWindow.h"
#include "SmallWindowController.h"
#include "news/NewsRefresher.h"
#include "news/NewsView.h"
#include "shell/AppContext.h"
#include "shell/WindowLinks.h"

#include <QKeySequence>
#include <QShortcut>

SmallWindowHost::SmallWindowHost(const Services& services, std::function<void()> backToMainWindow)
    : services_(services), backToMainWindow_(std::move(backToMainWindow)),
      search_(services.hosts, services.browser) {}

// Deleting a null pointer does nothing, and deleting the window also deletes the controller it
// parents.
SmallWindowHost::~SmallWindowHost() {
    delete window_;
}

SmallWindow* SmallWindowHost::window() const {
    return window_;
}

void SmallWindowHost::load() {
    if (window_)
        return;
    AppContext& context = services_.context;
    window_ = new SmallWindow(context.buttonPress(), services_.windowSystem, services_.http);
    // Must come before applySkin, whose layout takes the window's height from fitHeightTo.
    window_->fitHeightTo(context.skin());
    window_->applySkin(context.skin(), searchMode_);
    services_.news.addStrip(window_->controls().newsStrip, window_->controls().news);
    // The controller lives and dies with its window.
    controller_ = new SmallWindowController(
        *window_, context.library(), context.options(), context.skin(), services_.browser, search_,
        services_.menus, searchMode_, backToMainWindow_, services_.guard);
    controller_->setParent(window_);
    controller_->load();
    // The shortcut is a child of the window, so it goes when the window is unloaded.
    QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), window_),
                     &QShortcut::activated, window_,
                     [this] { services_.findBox.openFindBox(*window_); });
    // A freshly built window has not been placed, so the next show puts it at the top of the
    // screen.
    placed_ = false;
}

void SmallWindowHost::show(const QScreen& screen) {
    load();
    if (!placed_) {
        window_->placeAtTopOf(screen);
        placed_ = true;
    }
    // Refilled on every show so the strip reflects changes made in the main window while it was
    // hidden.
    controller_->fillCategories();
    window_->show();
    window_->raise();
}

void SmallWindowHost::unload() {
    if (!window_)
        return;
    window_->hide();
    // deleteLater, because unload can be reached from a click handler of this very window. Nulling
    // both pointers lets the next load build a fresh pair.
    window_->deleteLater();
    window_ = nullptr;
    controller_ = nullptr;
}

void SmallWindowHost::applySkin() {
    if (!window_)
        return;
    window_->applySkin(services_.context.skin(), searchMode_);
}
