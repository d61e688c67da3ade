#pragma once

#include "LibraryDocument.h"
#include "LibrarySelection.h"
#include "UrlListModel.h"

class Dialogs;
class Options;

// The open library as the main window uses it: the document, the URL list shown from it and
// the selection, with the operations that change more than one of them.
class Library {
public:
    Library(DataFolder folder, Options& options, Dialogs& dialogs);

    LibraryDocument& document() { return document_; }
    const LibraryDocument& document() const { return document_; }
    UrlListModel& urlList() { return urlList_; }
    const UrlListModel& urlList() const { return urlList_; }
    LibrarySelection& selection() { return selection_; }
    const LibrarySelection& selection() const { return selection_; }

    // Reads the document's file (an older ".wfe" file is converted to ".wf3" for good; when
    // that name is taken, only if the user agrees, else it stays open unconverted),
    // shows category 1 and its name. A missing file empties only the entry lines; a file with
    // a bad count line is reported and nothing stays open, though the file stays chosen so
    // that it can be deleted.
    void loadLibrary();
    // Library files and Options.ini, which names the current one, hold GBK text: a name with
    // characters GBK cannot hold is refused with a message naming them (true), before
    // anything is written.
    bool refusesFileName(const QString& name);
    bool refusesCategoryName(const QString& name);
    // Nothing open: no file name, no categories, empty lists and boxes.
    void closeLibrary();
    // Shows category k (1 to 20) in the URL list and the first row's address; the first
    // row is selected only when there are two or more.
    void selectCategory(int k);
    // Adds a visit to the entry with the chosen address, moves it to the end and saves the
    // chosen file. The URL list keeps its rows until the next rebuild.
    void countVisit();
    // Takes in what changed on disk: the open file when its bytes changed (the lists keep the
    // current category and the selected entry where they still exist) and the list of library
    // files, read again only when DataFile's own status changed. A missing open file stays
    // open as it was.
    void refreshFromDisk();

private:
    // The lists rebuilt after the document read its file again.
    void showReloaded();
    void refuse(const QString& fileName);
    bool refusesCharacters(const QString& message, const QString& name);
    // Asks before a conversion writes over the ".wf3" file of the same name.
    bool overwriteConfirmed();
    // Empty URL list, no category or address chosen.
    void clearUrlList();
    void showFirstRow();
    // True when DataFile's entries may differ from those last listed; remembers its status
    // for the next look.
    bool folderMayHaveChanged();

    Dialogs& dialogs_;
    LibraryDocument document_;
    UrlListModel urlList_;
    LibrarySelection selection_;
    // DataFile's status at the last listing, and whether any later change of its entries
    // shows in that status.
    FileFingerprint::Status listedFolder_;
    bool listedFolderSettled_ = false;
};
