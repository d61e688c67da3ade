#include "LibraryMirror.h"

#include "MainWindow.h"
#include "library/Library.h"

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

LibraryMirror::LibraryMirror(MainWindow& window, Library& library)
    : library_(library), list2_(window.findChild<QListView*>(QStringLiteral("List2"))) {
    LibrarySelection& selection = library_.selection();
    follow(window.findChild<QLineEdit*>(QStringLiteral("TxtFile")), selection,
           &LibrarySelection::fileNameChanged, selection.fileName());
    follow(window.findChild<QLineEdit*>(QStringLiteral("TxtFL")), selection,
           &LibrarySelection::categoryNameChanged, selection.categoryName());
    auto* txtWZ = window.findChild<QLineEdit*>(QStringLiteral("TxtWZ"));
    follow(txtWZ, selection, &LibrarySelection::addressChanged, selection.address());
    connect(txtWZ, &QLineEdit::textEdited, &selection, &LibrarySelection::setAddress);

    list2_->setModel(&library_.urlList());
    connect(&library_.urlList(), &QAbstractItemModel::modelReset, this,
            &LibraryMirror::showSelectedRow);
    connect(&selection, &LibrarySelection::selectedRowChanged, this,
            &LibraryMirror::showSelectedRow);
    // Rows made current by showSelectedRow() are the selection's already: only the user's
    // choices go back.
    connect(list2_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.row() == library_.selection().selectedRow())
                    return;
                library_.selection().setSelectedRow(current.row());
                emit rowChosen();
            });
    showSelectedRow();
}

void LibraryMirror::showSelectedRow() {
    const QModelIndex row = library_.urlList().index(library_.selection().selectedRow());
    if (list2_->currentIndex() != row)
        list2_->setCurrentIndex(row);
}
