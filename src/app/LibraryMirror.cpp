#include "LibraryMirror.h"

#include "MainControls.h"
#include "library/Library.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

// Shows the start of a long value. Setting the same text again would move the cursor of a
// box being typed in.
void showText(QLineEdit* box, const QString& text) {
    if (box->text() != text) {
        box->setText(text);
        box->setCursorPosition(0);
    }
}

} // namespace

LibraryMirror::LibraryMirror(const MainControls& controls, Library& library)
    : library_(library), txtFile_(controls.libraryFileBox), txtFL_(controls.categoryBox),
      txtWZ_(controls.addressBox), list2_(qobject_cast<QListWidget*>(controls.urlList)) {
    connect(&library_, &Library::changed, this, &LibraryMirror::show);
    connect(txtWZ_, &QLineEdit::textEdited, &library_, &Library::setTxtWZ);
    connect(list2_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row != library_.List2Index())
            library_.setList2Index(row);
    });
    show();
}

void LibraryMirror::show() {
    showText(txtFile_, library_.TxtFile());
    showText(txtFL_, library_.TxtFL());
    showText(txtWZ_, library_.TxtWZ());
    showList();
}

void LibraryMirror::showList() {
    const QSignalBlocker quiet(list2_);
    if (shownRows_ != library_.List2()) {
        shownRows_ = library_.List2();
        list2_->clear();
        list2_->addItems(shownRows_);
    }
    if (list2_->currentRow() != library_.List2Index())
        list2_->setCurrentRow(library_.List2Index());
}
