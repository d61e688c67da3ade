/*
 * Runs the one drop-down panel that lists either the library files or the current file's
 * categories. open fills and places the panel and records which list it shows. A row click runs
 * choose through the command guard, and choose uses that record to load the chosen file or select
 * the chosen category. Either way the panel is hidden and its rows are whitened.
 */
#include "DropDownPanels.h"

#include "config/Options.h"
#include "library/Library.h"
#include "mainwindow/MainWindow.h"
#include "shell/CommandGuard.h"
#include "skin/SkinImage.h"
#include "skin/SkinLabel.h"
#include "skin/SkinnedButton.h"

#include <QListView>

DropDownPanels::DropDownPanels(MainWindow& window, Library& library, Options& options,
                               const CommandGuard& guard)
    : window_(window), library_(library), options_(options),
      panel_(window.controls().dropDownPanel) {
    // The lambda holds guard by reference, so the guard must outlive this object's connection.
    connect(&window_, &MainWindow::dropDownRowClicked, this,
            [this, &guard](int row) { guard.run([this, row] { choose(row); }); });
}

void DropDownPanels::openFilePanel() {
    const MainControls& controls = window_.controls();
    open(controls.chooseLibraryFile->picture(), controls.libraryFileStart,
         library_.document().libraryFiles(), true);
}

void DropDownPanels::openCategoryPanel() {
    const MainControls& controls = window_.controls();
    open(controls.chooseCategory->picture(), controls.categoryStart,
         library_.document().content().categoryNames, false);
}

void DropDownPanels::open(const QWidget* button, const QWidget* start, const QStringList& captions,
                          bool files) {
    // With nothing to list, the panel and the files flag are left as they were.
    if (captions.isEmpty())
        return;
    window_.setDropDownShowsFiles(files);
    // Rows are kept between openings; only the missing ones are added.
    while (window_.dropDownRowCount() < captions.size())
        window_.addDropDownRow();
    const QRect under = button->geometry();
    const QRect beside = start->geometry();
    // The size comes from the last row's place, converted from twips: its width, and its top plus
    // height. For example, a last row at top 1200 with height 300 makes the panel toPixels(1500)
    // tall.
    const TwipRect last = window_.dropDownRowPlace(int(captions.size()) - 1);
    // The panel is placed just under the button's bottom edge, with its left edge at the start
    // widget's.
    panel_->setGeometry(beside.left(), under.bottom() + 1, TwipRect::toPixels(last.width),
                        TwipRect::toPixels(last.top + last.height));
    for (int i = 0; i < captions.size(); ++i)
        window_.dropDownRow(i)->setText(captions[i]);
    panel_->show();
    // Raising the panel draws it over the sibling widgets it overlaps.
    panel_->raise();
}

void DropDownPanels::choose(int row) {
    if (window_.dropDownShowsFiles())
        chooseFile(row);
    else
        chooseCategory(row);
}

void DropDownPanels::chooseFile(int row) {
    LibraryDocument& document = library_.document();
    // The name is read from the row before the panel is hidden.
    const QString name = window_.dropDownRow(row)->text();
    panel_->hide();
    // Rows are whitened up to the file count; whitenRows also stops at the number of rows made.
    whitenRows(int(document.libraryFiles().size()));
    // FilePath must name the chosen file.
    if (library_.refusesFileName(name))
        return;
    library_.selection().setFileName(name);
    // The name is set in the selection, the document and the options before loadLibrary is called.
    document.setFileName(library_.selection().fileName());
    options_.setFilePath(document.fileName());
    library_.loadLibrary();
}

void DropDownPanels::chooseCategory(int row) {
    // Clears the URL list's tooltip before the category changes.
    window_.controls().urlList->setToolTip(QString());
    library_.selection().setCategoryName(window_.dropDownRow(row)->text());
    // Rows count from 0 and categories from 1: row 2 selects category 3.
    library_.selectCategory(row + 1);
    panel_->hide();
    whitenRows(library_.document().content().categoryCount);
}

void DropDownPanels::whitenRows(int count) {
    // Bounded by both counts, so a count above the rows made never reaches a missing row.
    for (int i = 0; i < count && i < window_.dropDownRowCount(); ++i)
        window_.setDropDownRowColor(i, Qt::white);
}
