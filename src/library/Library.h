#pragma once

#include "DataFolder.h"
#include "EntryList.h"

#include <QObject>
#include <QString>
#include <QStringList>

class Dialogs;
class Options;

// The current library file in memory and the lists and text boxes that mirror it, kept
// free of widgets: the main window shows this state and calls these operations.
//
// Numbered state is 1-based as the program numbers it (categories 1 to 20, letters 1 to 21,
// library files 1 to 100); the lists are 0-based rows. changed() follows every change.
class Library : public QObject {
    Q_OBJECT

public:
    static constexpr int MaxCategories = 20;
    static constexpr int CurrentLetterSlot = 21;

    Library(DataFolder folder, Options& options, Dialogs& dialogs, QObject* parent = nullptr);

    // Reads DataFile/LibraryFileName into the categories and List1 (an older ".wfe" file is
    // converted to ".wf3" for good), makes category 1 current and sets TxtFL. A missing file
    // leaves everything but List1 as it was; a file with a bad count line is reported and
    // nothing is loaded, though TxtFile keeps its name so that it can be deleted.
    void LoadLibrary();
    // Nothing open: no file name, no categories, empty lists and text boxes.
    void closeLibrary();
    // Rewrites the current file from the categories and List1; nothing with 0 categories.
    void SaveLibrary();
    // Makes category n (1 to 21) current and refills the URL list.
    void SelectCategory(int n);
    // Refills List2/List3 from List1 (all categories when Set1 is on, names when Set2 is
    // on) and sets TxtWZ; the first row is selected only when there are two or more.
    void FillUrlList();
    // Adds a visit to the entry whose address is TxtWZ, moves it to the end and saves.
    void CountVisit();
    // Letters "A" to "T" into slots 1 to 20.
    void FillLetterTable();

    const DataFolder& dataFolder() const { return folder_; }

    const QString& LibraryFileName() const { return libraryFileName_; }
    void setLibraryFileName(const QString& name);

    int CategoryCount() const { return categoryCount_; }
    QString CategoryNames(int k) const { return categoryNames_.value(k - 1); }
    // Names of categories 1 to CategoryCount.
    QStringList currentCategoryNames() const { return categoryNames_.mid(0, categoryCount_); }
    QString CategoryLetters(int k) const { return categoryLetters_.value(k - 1); }
    // The first category named exactly so, or 0.
    int findCategory(const QString& name) const;

    QString LibraryFiles(int k) const { return libraryFiles_.value(k - 1); }
    const QStringList& libraryFileList() const { return libraryFiles_; }
    int LibraryFileCount() const { return int(libraryFiles_.size()); }
    // Keeps the first 100 names.
    void setLibraryFiles(const QStringList& names);
    void appendLibraryFile(const QString& name);
    void removeLibraryFile(int k);

    const QStringList& List1() const { return list1_.lines(); }
    const QStringList& List2() const { return list2_; }
    const QStringList& List3() const { return list3_; }
    // The selected row of List2, -1 for none.
    int List2Index() const { return list2Index_; }
    void setList2Index(int row);

    const QString& TxtWZ() const { return txtWZ_; }
    void setTxtWZ(const QString& text);
    const QString& TxtFL() const { return txtFL_; }
    void setTxtFL(const QString& text);
    const QString& TxtFile() const { return txtFile_; }
    void setTxtFile(const QString& text);

    // A fresh file in memory: no categories, empty TxtFL, LibraryFileName set.
    void startEmptyLibrary(const QString& fileName);
    void appendCategory(const QString& name);
    void renameCategory(int k, const QString& name);
    // Removes category k and its entries; the entries of later categories take the letter
    // one before theirs and move to the end of List1, grouped by category, each group in
    // reverse of its previous order.
    void removeCategory(int k);

    void appendEntry(const QString& line);
    void replaceEntry(int row, const QString& line);
    void removeEntry(int row);

signals:
    void changed();

private:
    void loadOlderLayout(const QStringList& lines);
    void loadCurrentLayout(const QStringList& lines);
    void takeCategories(int count, const QStringList& names);
    void unload();
    void selectCategoryQuietly(int n);
    void fillUrlListQuietly();
    void replaceLibraryFileName(const QString& from, const QString& to);

    DataFolder folder_;
    Options& options_;
    Dialogs& dialogs_;

    QString libraryFileName_;
    int categoryCount_ = 0;
    QStringList categoryNames_ = QStringList(MaxCategories);
    QStringList categoryLetters_ = QStringList(CurrentLetterSlot);
    QStringList libraryFiles_;
    EntryList list1_;
    QStringList list2_;
    QStringList list3_;
    int list2Index_ = -1;
    QString txtWZ_;
    QString txtFL_;
    QString txtFile_;
};
