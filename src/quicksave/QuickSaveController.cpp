#include "QuickSaveController.h"

#include "QuickSaveDialog.h"
#include "TitleFetcher.h"
#include "platform/Codec.h"
#include "platform/Text.h"
#include "shell/CommandGuard.h"
#include "skin/SkinControls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QUrl>

QuickSaveController::QuickSaveController(QuickSaveDialog& dialog, Library& library,
                                         Dialogs& dialogs, TitleFetcher& titleFetcher,
                                         const CommandGuard& guard)
    : QObject(&dialog), dialog_(dialog), controls_(dialog.controls()), guard_(guard),
      titleFetcher_(titleFetcher), entrySave_(library, dialogs) {
    const QuickSaveControls& c = controls_;
    for (QListWidget* list : {c.pageTitles, c.pageAddresses}) {
        // Only the user picks a page. Without a current row set once, a list gaining focus
        // would make its first row current and overwrite what was typed into the boxes.
        list->setCurrentIndex(QModelIndex());
        connect(list, &QListWidget::currentRowChanged, this, &QuickSaveController::pickPage);
        connect(list, &QListWidget::itemClicked, this,
                [this, list](QListWidgetItem* item) { pickPage(list->row(item)); });
    }
    connect(c.ok, &SkinnedButton::clicked, this, guard_.guarded([this] { save(); }));
    connect(c.cancel, &SkinnedButton::clicked, this, guard_.guarded([this] { dialog_.close(); }));
    connect(c.close, &SkinnedButton::clicked, this, guard_.guarded([this] { dialog_.close(); }));
    connect(c.minimise, &SkinnedButton::clicked, this,
            guard_.guarded([this] { dialog_.showMinimized(); }));
    // Enter confirms, Escape cancels; the about box closes on either.
    const auto confirm = [this] {
        if (dialog_.mode() == DialogMode::About)
            dialog_.close();
        else
            save();
    };
    for (const int key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), &dialog_), &QShortcut::activated, this,
                guard_.guarded(confirm));
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), &dialog_), &QShortcut::activated, this,
            guard_.guarded([this] { dialog_.close(); }));
    connect(&dialog_, &QuickSaveDialog::clicked, this, [this] {
        if (dialog_.mode() == DialogMode::About)
            dialog_.close();
    });
    connect(&dialog_, &QuickSaveDialog::closing, this, guard_.guarded([this] { closeDown(); }));
}

namespace {

bool hasOwnTitle(const OpenPage& page) {
    return !page.title.isEmpty() && page.title != page.address;
}

// The characters of text a library file holds, without spaces at either end, cut to a
// name's length.
QString storableName(const QString& text) {
    QString kept;
    for (const char32_t character : text.toUcs4()) {
        if (Codec::holds(character))
            kept += QChar(character);
    }
    return Spaces::trim(kept).left(EntrySave::maxNameLength).toString();
}

// What the name box takes of a title; the host name when nothing of the title is left.
QString asName(const QString& title, const QString& host) {
    const QString name = storableName(title);
    return name.isEmpty() ? storableName(host) : name;
}

} // namespace

void QuickSaveController::showPages(const QList<OpenPage>& pages) {
    pages_ += pages;
    for (const OpenPage& page : pages) {
        controls_.pageTitles->addItem(hasOwnTitle(page) ? page.title : page.address);
        controls_.pageAddresses->addItem(page.address);
    }
}

void QuickSaveController::pickPage(int row) {
    if (row < 0 || row >= pages_.size())
        return;
    controls_.pageTitles->setCurrentRow(row);
    controls_.pageAddresses->setCurrentRow(row);
    const OpenPage& page = pages_.at(row);
    const QString host = QUrl(page.address).host();
    controls_.address->setText(page.address);
    if (hasOwnTitle(page)) {
        controls_.siteName->setText(asName(page.title, host));
        return;
    }
    if (const auto fetched = fetchedTitles_.constFind(row); fetched != fetchedTitles_.cend()) {
        controls_.siteName->setText(asName(*fetched, host));
        return;
    }
    controls_.siteName->setText(storableName(host));
    // One fetch per page: picking it again while its title is on its way waits for that one.
    if (fetching_.contains(row))
        return;
    fetching_.insert(row);
    titleFetcher_.fetch(page.address, this, [this, row, host](const QString& title) {
        fetching_.remove(row);
        fetchedTitles_.insert(row, title);
        // The title replaces the host name only while this page is still the one picked and
        // nobody changed the name.
        if (controls_.pageAddresses->currentRow() == row &&
            controls_.siteName->text() == storableName(host))
            controls_.siteName->setText(asName(title, host));
    });
}

void QuickSaveController::save() {
    EntrySave::Boxes boxes{controls_.address->text(), controls_.siteName->text(),
                           controls_.category->currentIndex() + 1};
    const bool adding = dialog_.mode() == DialogMode::AddEntry;
    const EntrySave::Outcome outcome = adding ? entrySave_.add(boxes) : entrySave_.edit(boxes);
    controls_.address->setText(boxes.address);
    controls_.siteName->setText(boxes.siteName);
    if (outcome == EntrySave::Outcome::NameTooLong)
        controls_.siteName->setFocus();
    else if (outcome == EntrySave::Outcome::Saved && !adding)
        dialog_.close();
}

void QuickSaveController::closeDown() {
    const DialogMode mode = dialog_.mode();
    // The main window comes back even when the save below fails.
    struct Restore {
        QuickSaveController* controller;
        DialogMode mode;
        ~Restore() { Q_EMIT controller->closed(mode); }
    } restore{this, mode};
    if (mode == DialogMode::AddEntry)
        entrySave_.finishAdding();
}
