/*
 * Drives the open library for the windows: it loads, converts, refuses and closes the document,
 * keeps the selection (file, category, address, row) in step with the URL list, and counts visits.
 * The document calls showReloaded() whenever it reloads, which puts the selection back on the same
 * category and address where they still exist. refreshFromDisk() lists DataFile again only when
 * the folder's fingerprint says it may have changed, then lets the document reload a changed file.
 * Messages and questions go through Dialogs.
 */
#include "Library.h"

#include "EntryLine.h"
#include "platform/Codec.h"
#include "platform/Text.h"
#include "platform/UserInterface.h"

#include <chrono>

namespace {

// The coarsest step of a file system's clock.
constexpr qint64 folderTickNs = 2'000'000'000;

} // namespace

Library::Library(DataFolder folder, Options& options, Dialogs& dialogs)
    : dialogs_(dialogs), document_(std::move(folder), options), urlList_(document_, options) {
    // Registered here so that every reload, whichever call starts it, brings the selection back in
    // line.
    document_.setReloadHandler([this] { showReloaded(); });
}

void Library::loadLibrary() {
    const QString fileName = document_.fileName();
    switch (document_.load()) {
    case LibraryDocument::LoadResult::Missing:
        return;
    case LibraryDocument::LoadResult::Refused:
        refuse(fileName);
        return;
    // The first category is shown before asking, so declining leaves the older file shown,
    // unconverted, with the selection's file name as it was.
    case LibraryDocument::LoadResult::LoadedOlderLayout:
        selection_.setCategoryName(document_.content().categoryName(1));
        selectCategory(1);
        if (document_.conversionReplacesAFile() && !overwriteConfirmed())
            return;
        document_.convertToCurrentLayout();
        // Converting can give the file another name, so the selection takes it from the document
        // afterwards.
        selection_.setFileName(document_.fileName());
        return;
    case LibraryDocument::LoadResult::Loaded:
        selectCategory(1);
        // The list is built before a blank first entry goes: with Set1 on it keeps its row.
        document_.removeLeadingBlankEntry();
        // A file with no categories leaves the category name empty instead of reading category 1.
        selection_.setCategoryName(document_.content().categoryCount > 0
                                       ? document_.content().categoryName(1)
                                       : QString());
        return;
    }
}

void Library::refuse(const QString& fileName) {
    clearUrlList();
    dialogs_.message(QStringLiteral("网址文件<") + fileName +
                         QStringLiteral(">的分类数不正确，无法打开该文件！"),
                     QStringLiteral("出错啦"), Dialogs::Icon::Exclamation);
}

bool Library::overwriteConfirmed() {
    return dialogs_.message(QStringLiteral("已有同名的网址文件") + document_.convertedName() +
                                QStringLiteral("，是否覆盖？"),
                            Dialogs::programTitle(), Dialogs::Icon::Exclamation,
                            Dialogs::Buttons::YesNo) == Dialogs::Answer::Ok;
}

bool Library::refusesFileName(const QString& name) {
    return refusesCharacters(QStringLiteral("网址文件名中有无法保存的字符："), name);
}

bool Library::refusesCategoryName(const QString& name) {
    return refusesCharacters(QStringLiteral("分类名中有无法保存的字符："), name);
}

bool Library::refusesCharacters(const QString& message, const QString& name) {
    const QString unheld = Codec::unheld(name);
    if (unheld.isEmpty())
        return false;
    dialogs_.message(message + unheld, QStringLiteral("提示"), Dialogs::Icon::Exclamation);
    return true;
}

void Library::closeLibrary() {
    document_.close();
    clearUrlList();
    selection_.setFileName(QString());
}

void Library::clearUrlList() {
    urlList_.clear();
    selection_.setCategoryName(QString());
    selection_.setAddress(QString());
    selection_.setSelectedRow(-1);
}

void Library::selectCategory(int k) {
    urlList_.showCategory(k);
    showFirstRow();
}

void Library::showFirstRow() {
    const int rows = urlList_.rowCount();
    // The address is read from row 0 whatever the row count, but row 0 is selected only when there
    // are at least two rows.
    selection_.setAddress(EntryLine::address(urlList_.rowEntryLine(0)).toString());
    selection_.setSelectedRow(rows >= 2 ? 0 : -1);
}

void Library::countVisit() {
    const QStringView address = Spaces::trim(selection_.address());
    // Only an address the document holds as an entry is counted; the document takes the
    // selection's file name first so the count goes to that file.
    if (document_.content().findEntry(address) < 0)
        return;
    document_.setFileName(selection_.fileName());
    document_.countVisit(address);
}

void Library::refreshFromDisk() {
    if (folderMayHaveChanged()) {
        const QStringList files = document_.dataFolder().libraryFileNames();
        // The document's list is replaced only when the listing differs from it.
        if (files != document_.libraryFiles())
            document_.setLibraryFiles(files);
    }
    document_.reloadIfChanged();
}

bool Library::folderMayHaveChanged() {
    const FileFingerprint::Status status =
        FileFingerprint::folderStatusOf(document_.dataFolder().path());
    // A settled, unchanged fingerprint skips the listing; an unsettled one lists again even when
    // unchanged.
    if (listedFolderSettled_ && status == listedFolder_)
        return false;
    listedFolder_ = status;
    // Entries that change within the same tick of the file system's clock as the last change
    // leave the times as they were (FAT counts in steps of two seconds): a folder changed
    // that recently is listed again at the next look.
    const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    // Example: a folder changed 1.5 s ago is inside the 2 s tick, so it stays unsettled and the
    // next look lists again; more than 2 s after the change, an unchanged status stops the
    // listing. A missing folder never settles.
    listedFolderSettled_ = status.exists && now - status.changedNs > folderTickNs;
    return true;
}

void Library::showReloaded() {
    const int k = document_.content().findCategory(selection_.categoryName());
    // When the selected category is not found after reloading, the first category is shown and
    // named instead.
    if (k < 1) {
        selectCategory(1);
        selection_.setCategoryName(document_.content().categoryName(1));
        return;
    }
    const int selected = selection_.selectedRow();
    urlList_.showCategory(k);
    // Nothing was selected before, so the list is shown without picking a row.
    if (selected < 0)
        return;
    const QString address = Spaces::trim(selection_.address()).toString();
    // The old address is looked up row by row, so the selection follows its entry if the reload
    // moved it; failing that, the first row is taken.
    for (int row = 0; row < urlList_.rowCount(); ++row) {
        if (EntryLine::address(urlList_.rowEntryLine(row)) == address) {
            selection_.setSelectedRow(row);
            return;
        }
    }
    showFirstRow();
}
