/*
 * Creates the find box only when it is first opened and connects it to the index keeper, the
 * background search and the library. Opening the box refreshes the index, then dresses, places and
 * shows the box and searches its current text. Each answer from the search goes to the box, and
 * each index change refreshes the note and searches again while the box is visible. Opening or
 * showing an entry runs through the command guard, acts on the chosen result and closes the box
 * first.
 */
#include "FindBoxHost.h"

#include "FindBox.h"
#include "FindIndexKeeper.h"
#include "FindSearch.h"
#include "browse/DefaultBrowser.h"
#include "library/EntryLine.h"
#include "shell/AppContext.h"
#include "shell/CommandGuard.h"

#include <QLineEdit>

FindBoxHost::FindBoxHost(AppContext& context, FindIndexKeeper& index, DefaultBrowser& browser,
                         const CommandGuard& guard)
    : context_(context), index_(index), browser_(browser), guard_(guard),
      search_(new FindSearch(this)) {
    // The box may not exist yet when an answer arrives, since it is built only on the first open.
    connect(search_, &FindSearch::answered, this, [this](const FindAnswer& answer) {
        if (box_)
            box_->showAnswer(answer);
    });
    // A newer index answers the words again: a file changed, an entry counted.
    connect(&index_, &FindIndexKeeper::changed, this, [this] {
        if (box_ && box_->isVisible()) {
            box_->showLeftOut(index_.index().leftOut());
            search();
        }
    });
}

FindBoxHost::~FindBoxHost() {
    // The box is created without a parent, so the host has to delete it itself.
    delete box_;
}

void FindBoxHost::openFindBox(QWidget& over) {
    // Called on every open, before the first search uses index_.index().
    index_.build();
    if (!box_)
        build();
    box_->dress(context_.skin());
    box_->placeBy(over);
    box_->showLeftOut(index_.index().leftOut());
    box_->show();
    box_->raise();
    box_->activateWindow();
    QLineEdit* typed = box_->controls().typed;
    typed->setFocus();
    typed->selectAll();
    search();
}

void FindBoxHost::applySkin() {
    if (box_)
        box_->dress(context_.skin());
}

void FindBoxHost::build() {
    box_ = new FindBox();
    connect(box_, &FindBox::typedChanged, this, &FindBoxHost::search);
    connect(box_, &FindBox::openChosen, this, guard_.guarded([this] { openChosen(); }));
    connect(box_, &FindBox::showChosen, this, guard_.guarded([this] { showChosen(); }));
}

void FindBoxHost::search() {
    // Searches whatever the field holds, including empty text.
    search_->start(index_.index(), box_->controls().typed->text());
}

void FindBoxHost::openChosen() {
    const std::optional<FindResult> found = box_->chosen();
    if (!found)
        return;
    box_->close();
    // The visit is counted only when the browser reports that it opened the address.
    if (browser_.open(found->address))
        countVisit(*found);
}

void FindBoxHost::showChosen() {
    const std::optional<FindResult> found = box_->chosen();
    if (!found)
        return;
    box_->close();
    showInLibrary(*found);
}

// The visit as every list counts it, in the file that holds the entry: the open document's
// commit, or a document of that file committing the same way.
void FindBoxHost::countVisit(const FindResult& found) {
    Library& library = context_.library();
    LibraryDocument& open = library.document();
    if (found.libraryFile == open.fileName()) {
        open.countVisit(found.address);
    } else {
        // An entry in another file goes through a separate document, and its visit is counted only
        // when that file loads in either accepted layout.
        LibraryDocument other(open.dataFolder(), context_.options());
        other.setFileName(found.libraryFile);
        const LibraryDocument::LoadResult loaded = other.load();
        if (loaded == LibraryDocument::LoadResult::Loaded ||
            loaded == LibraryDocument::LoadResult::LoadedOlderLayout)
            other.countVisit(found.address);
    }
    index_.look();
}

// As choosing the file and the category in the main window's panels, then the entry's row.
void FindBoxHost::showInLibrary(const FindResult& found) {
    Library& library = context_.library();
    LibraryDocument& document = library.document();
    if (found.libraryFile != document.fileName()) {
        // A refused file name stops here, leaving the current file and selection as they were.
        if (library.refusesFileName(found.libraryFile))
            return;
        library.selection().setFileName(found.libraryFile);
        document.setFileName(found.libraryFile);
        context_.options().setFilePath(found.libraryFile);
        library.loadLibrary();
    }
    // The category is selected only when the document gives it a name.
    const QString category = document.content().categoryName(found.category);
    if (!category.isEmpty()) {
        library.selection().setCategoryName(category);
        library.selectCategory(found.category);
    }
    const UrlListModel& urlList = library.urlList();
    for (int row = 0; row < urlList.rowCount(); ++row) {
        const QString line = urlList.rowEntryLine(row);
        // Both address and site name must match, so entries sharing an address are told apart; the
        // first matching row wins.
        if (EntryLine::address(line) == found.address &&
            EntryLine::siteName(line) == found.siteName) {
            library.selection().setAddress(found.address);
            library.selection().setSelectedRow(row);
            return;
        }
    }
}
