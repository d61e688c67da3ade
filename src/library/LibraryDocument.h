#pragma once

#include "DataFolder.h"
#include "EntryList.h"

#include <QString>
#include <QStringList>

class Options;

// The open library file: its name, its categories and its entry lines in file order, with
// the list of library files beside it. Loads both layouts, saves, and edits categories.
//
// Categories are numbered 1 to categoryCount(), their letters "A" to "T".
class LibraryDocument {
public:
    enum class LoadResult {
        // No such file: only the entry lines were emptied.
        Missing,
        // The count line is not a whole number from 0 to 20: nothing is open any more.
        Refused,
        Loaded,
        // Loaded from the older ".wfe" layout; convertToCurrentLayout() replaces that file.
        LoadedOlderLayout,
    };

    LibraryDocument(DataFolder folder, Options& options);

    // The letter of category k (1 to 20), empty for any other number.
    static QString categoryLetter(int k);

    const DataFolder& dataFolder() const { return folder_; }

    // LibraryFileName: the file load() reads and save() writes.
    const QString& fileName() const { return fileName_; }
    void setFileName(const QString& name) { fileName_ = name; }

    // LibraryFiles: the library files of DataFile, at most 100.
    const QStringList& libraryFiles() const { return libraryFiles_; }
    void setLibraryFiles(const QStringList& names);
    void appendLibraryFile(const QString& name);
    void removeLibraryFile(const QString& name);

    int categoryCount() const { return categoryCount_; }
    QString categoryName(int k) const { return categoryNames_.value(k - 1); }
    QStringList categoryNames() const { return categoryNames_.mid(0, categoryCount_); }
    // The first category named exactly so, or 0.
    int findCategory(const QString& name) const;

    // List1
    const EntryList& entries() const { return entries_; }

    // Reads DataFile/fileName(). Throws FileError when the file cannot be read.
    LoadResult load();
    // Writes the file as ".wf3" beside the older one, which then goes; FilePath follows.
    void convertToCurrentLayout();
    // A blank first entry line goes.
    void removeLeadingBlankEntry();
    // Rewrites the file from the categories and entry lines; nothing without categories.
    void save();
    // No file name, no categories, no entry lines.
    void close();
    // A fresh file in memory: no categories, fileName() set; the entry lines stay.
    void startEmpty(const QString& fileName);

    void appendCategory(const QString& name);
    void renameCategory(int k, const QString& name);
    // Removes category k and its entries; the entries of later categories take the letter
    // one before theirs and move to the end, grouped by category, each group in reverse of
    // its previous order.
    void removeCategory(int k);

    // Adds a visit to the first entry with this address and moves it to the end; false when
    // no entry has it.
    bool countVisit(QStringView address);

    // The row of the first entry line with this (trimmed) address, -1 when none has it.
    qsizetype findEntry(QStringView address) const;
    void appendEntry(const QString& line);
    QString takeEntry(qsizetype row);
    // Removes every entry line with this address, whatever its category; answers how many.
    qsizetype removeEntriesWithAddress(QStringView address);

private:
    DataFolder folder_;
    Options& options_;

    QString fileName_;
    QStringList libraryFiles_;
    int categoryCount_ = 0;
    QStringList categoryNames_;
    EntryList entries_;
};
