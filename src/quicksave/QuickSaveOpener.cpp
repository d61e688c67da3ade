/*
 * Opens quick-save dialogs and tracks them. open first drops dialogs that have already deleted
 * themselves, raises a live about box rather than building a second, and reads the about picture
 * only when one is needed. It then builds and skins a dialog, attaches a controller whose closed
 * signal is relayed, starts harvesting pages when adding, centres the dialog and shows it.
 * dialogs_ holds QPointers, so self-deleted dialogs read as null.
 */
#include "QuickSaveOpener.h"

#include "QuickSaveController.h"
#include "QuickSaveDialog.h"
#include "platform/UserInterface.h"
#include "shell/AppContext.h"
#include "skin/PictureFile.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

QuickSaveOpener::QuickSaveOpener(AppContext& context, WindowSystem& windowSystem,
                                 std::shared_ptr<const OpenPageSource> pages,
                                 const CommandGuard& guard)
    : context_(context), windowSystem_(windowSystem), guard_(guard), harvester_(std::move(pages)) {}

QuickSaveOpener::~QuickSaveOpener() {
    // A null QPointer yields nullptr, and deleting nullptr does nothing; a direct delete does not
    // run closeEvent, so closing is not emitted.
    for (const QPointer<QuickSaveDialog>& dialog : std::as_const(dialogs_))
        delete dialog.data();
}

QuickSaveDialog* QuickSaveOpener::open(DialogMode mode) {
    dialogs_.removeIf([](const QPointer<QuickSaveDialog>& gone) { return gone.isNull(); });
    QPixmap aboutPicture;
    if (mode == DialogMode::About) {
        // Reuse emits no opened signal.
        if (QuickSaveDialog* shown = openAboutBox()) {
            shown->raise();
            return shown;
        }
        const std::optional<QPixmap> picture = readAboutPicture();
        // An unreadable picture stops here, before opened is emitted or anything is built.
        if (!picture)
            return nullptr;
        aboutPicture = *picture;
    }
    Q_EMIT opened(mode);
    auto* dialog = new QuickSaveDialog(mode, context_.buttonPress(), windowSystem_);
    dialogs_.append(dialog);
    if (context_.options().isOn(Options::Switch::StayOnTop))
        windowSystem_.keepOnTop(dialog, true);
    Library& library = context_.library();
    dialog->applySkin(context_.skin(), library.document().content().categoryNames, aboutPicture);
    auto* controller =
        new QuickSaveController(*dialog, library, context_.dialogs(), titleFetcher_, guard_);
    connect(controller, &QuickSaveController::closed, this, &QuickSaveOpener::closed);
    if (mode == DialogMode::AddEntry) {
        // The controller is the harvest's context; the pages it gets are handed to showPages.
        harvester_.harvest(controller, [controller](const QList<OpenPage>& pages) {
            controller->showPages(pages);
        });
    }
    if (QScreen* screen = QGuiApplication::primaryScreen())
        dialog->move(screen->availableGeometry().center() - dialog->rect().center());
    dialog->show();
    return dialog;
}

QuickSaveDialog* QuickSaveOpener::openAboutBox() const {
    for (const QPointer<QuickSaveDialog>& dialog : dialogs_) {
        if (dialog && dialog->mode() == DialogMode::About)
            return dialog;
    }
    return nullptr;
}

std::optional<QPixmap> QuickSaveOpener::readAboutPicture() const {
    // The about picture is About.png in the program folder; a failure names that path in native
    // form.
    const QString path = context_.programFolder() + QStringLiteral("/About.png");
    const std::optional<QImage> picture = PictureFile::read(path);
    if (!picture) {
        context_.dialogs().message(QStringLiteral("无法读取图片：") +
                                       QDir::toNativeSeparators(path),
                                   QStringLiteral("出错啦"), Dialogs::Icon::Critical);
        return std::nullopt;
    }
    return QPixmap::fromImage(*picture);
}
