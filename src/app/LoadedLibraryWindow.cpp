/*
 * Lists the loaded library file, its categories and its URLs, and rebuilds all three whenever the
 * library reports a change.
 */
#include "LoadedLibraryWindow.h"

#include "library/Library.h"
#include "platform/Dialogs.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

LoadedLibraryWindow::LoadedLibraryWindow(Library& library, QWidget* parent)
    : QWidget(parent), library_(library), file_(new QLabel(this)),
      categories_(new QListWidget(this)), urls_(new QListWidget(this)) {
    setWindowTitle(Dialogs::programTitle());
    file_->setObjectName(QStringLiteral("TxtFile"));
    categories_->setObjectName(QStringLiteral("Categories"));
    urls_->setObjectName(QStringLiteral("List2"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(file_);
    layout->addWidget(new QLabel(QStringLiteral("分类"), this));
    layout->addWidget(categories_);
    layout->addWidget(new QLabel(QStringLiteral("网址"), this));
    layout->addWidget(urls_);
    // The first refresh fills the window now; the connection keeps it in step with every later
    // change.
    connect(&library_, &Library::changed, this, &LoadedLibraryWindow::refresh);
    refresh();
}

void LoadedLibraryWindow::refresh() {
    file_->setText(QStringLiteral("网址文件：") + library_.TxtFile());
    // Both lists are cleared and refilled whole; the current URL row is then chosen by the
    // library's index, and an index outside the list leaves no row current.
    categories_->clear();
    categories_->addItems(library_.currentCategoryNames());
    urls_->clear();
    urls_->addItems(library_.List2());
    urls_->setCurrentRow(library_.List2Index());
}
