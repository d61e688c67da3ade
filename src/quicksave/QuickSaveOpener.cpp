#include "QuickSaveOpener.h"

#include "QuickSaveController.h"
#include "QuickSaveDialog.h"
#include "app/AppContext.h"
#include "platform/WindowSystem.h"

#include <QGuiApplication>
#include <QScreen>

QuickSaveOpener::QuickSaveOpener(AppContext& context, WindowSystem& windowSystem,
                                 const OpenPageSource& pages, const CommandGuard& guard)
    : context_(context), windowSystem_(windowSystem), guard_(guard), harvester_(pages) {}

QuickSaveOpener::~QuickSaveOpener() {
    for (const QPointer<QuickSaveDialog>& dialog : std::as_const(dialogs_))
        delete dialog.data();
}

QuickSaveDialog* QuickSaveOpener::open(DialogMode mode) {
    emit opened(mode);
    auto* dialog = new QuickSaveDialog(mode, context_.buttonPress(), windowSystem_);
    dialogs_.removeIf([](const QPointer<QuickSaveDialog>& gone) { return gone.isNull(); });
    dialogs_.append(dialog);
    if (context_.options().isOn(Options::Switch::StayOnTop))
        windowSystem_.keepOnTop(dialog, true);
    Library& library = context_.library();
    dialog->applySkin(context_.skin(), library.document().categoryNames(),
                      QPixmap(context_.programFolder() + QStringLiteral("/About.png")));
    auto* controller =
        new QuickSaveController(*dialog, library, context_.dialogs(), titleFetcher_, guard_);
    connect(controller, &QuickSaveController::closed, this, &QuickSaveOpener::closed);
    if (mode == DialogMode::AddEntry) {
        harvester_.harvest(controller, [controller](const QList<OpenPage>& pages) {
            controller->showPages(pages);
        });
    }
    if (QScreen* screen = QGuiApplication::primaryScreen())
        dialog->move(screen->availableGeometry().center() - dialog->rect().center());
    dialog->show();
    return dialog;
}
