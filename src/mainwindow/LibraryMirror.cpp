#include "LibraryMirror.h"

#include "library/Library.h"
#include "mainwindow/MainWindow.h"

#include <QLineEdit>
#include <QListView>

namespace {

// Shows the start of a long value. Setting the same text again would move the cursor of a
// box being typed in.
void showText(QLineEdit* box, const QString& text) {
    if (box->text() != text) {
        box->setText(text);
        box->setCursorPosition(0);
    }
}

// Keeps a box showing one value of the selection from now on.
template <typename Signal>
void follow(QLineEdit* box, LibrarySelection& selection, Signal changed, const QString& value) {
    showText(box, value);
    QObject::connect(&selection, changed, box, [box](const QString& text) { showText(box, text); });
}

} // namespace

LibraryMirror::LibraryMirror(const MainControls& controls, Library& library)
    : library_(library), urlList_(controls.urlList) {
    LibrarySelection& selection = library_.selection();
    follow(controls.libraryFileBox, selection, &LibrarySelection::fileNameChanged,
           selection.fileName());
    follow(controls.categoryBox, selection, &LibrarySelection::categoryNameChanged,
           selection.categoryName());
    follow(controls.addressBox, selection, &LibrarySelection::addressChanged, selection.address());
    connect(controls.addressBox, &QLineEdit::textEdited, &selection, &LibrarySelection::setAddress);

    urlList_->setModel(&library_.urlList());
    connect(&library_.urlList(), &QAbstractItemModel::modelReset, this,
            &LibraryMirror::showSelectedRow);
    connect(&selection, &LibrarySelection::selectedRowChanged, this,
            &LibraryMirror::showSelectedRow);
    // Rows made current by showSelectedRow() are the selection's already: only the user's
    // choices go back.
    connect(urlList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.row() == library_.selection().selectedRow())
                    return;
                library_.selection().setSelectedRow(current.row());
                Q_EMIT rowChosen();
            });
    showSelectedRow();
}

void LibraryMirror::showSelectedRow() {
    const QModelIndex row = library_.urlList().index(library_.selection().selectedRow());
    if (urlList_->currentIndex() != row)
        urlList_->setCurrentIndex(row);
}
