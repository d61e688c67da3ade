#pragma once

#include "DataFolder.h"
#include "LibraryFile.h"
#include "platform/Files.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Options;

// The open library file: its name, its categories and its entry lines in file order, with
// the list of library files beside it and what the file held when it was last read or
// written. Loads both layouts and makes each change of a command as one commit.
//
// A commit never writes over what the document has not seen: when the file's bytes are no
// longer those it last read or wrote (another copy of the program, the command line, a sync
// tool), the file is read again and the change made to what was read, once it has been still
// (StillFile): a program writing it in place may not be done. Memory changes only when the
// write succeeded. A read-only file is never written.
//
// Categories are numbered 1 to content().categoryCount, their letters "A" to "T".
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

    // One command's change to the content; false when it does not apply there.
    using Change = std::function<bool(LibraryContent&)>;

    LibraryDocument(DataFolder folder, Options& options);

    const DataFolder& dataFolder() const { return folder_; }

    // The file load() reads and commits write. Another name forgets what
    // was seen of the file.
    const QString& fileName() const { return fileName_; }
    void setFileName(const QString& name);

    // The library files of the data folder, at most 100.
    const QStringList& libraryFiles() const { return libraryFiles_; }
    void setLibraryFiles(const QStringList& names);
    void appendLibraryFile(const QString& name);
    void removeLibraryFile(const QString& name);

    // The categories and entry lines, in file order.
    const LibraryContent& content() const { return content_; }

    // Reads DataFile/fileName(). Throws FileError when the file cannot be read.
    LoadResult load();
    // The ".wf3" name the open older file converts to.
    QString convertedName() const { return fileName_.chopped(4) + QStringLiteral(".wf3"); }
    // True when a file of the converted name is there already.
    bool conversionReplacesAFile() const { return folder_.exists(convertedName()); }
    // Writes the file as ".wf3" beside the older one, which then goes; FilePath follows. A
    // ".wf3" file written over is first copied into Back. Throws FileError, also when either
    // file is read-only.
    void convertToCurrentLayout();
    // A blank first entry line goes (in memory).
    void removeLeadingBlankEntry() { content_.removeLeadingBlankEntry(); }

    // Makes the change and writes the file, unless the bytes would not change or there are
    // no categories; with no file name the change is made in memory only. When the file on
    // disk is no longer what was last seen, it is read again first and the change made to
    // it; until that file has been still, the commit waits with the event loop running (no
    // user input). A missing DataFile is made again. False when the change does not apply
    // (then nothing is written; memory holds the file as read). Throws FileError when the
    // file cannot be read, is still being written ten seconds on, is no longer a library
    // file, is read-only or cannot be written, the folder's lock cannot be had, and before it
    // would write a file of the older layout (one left unconverted): memory and file then stay
    // as they were.
    bool commit(const Change& change);
    // A commit with no change: the file written from memory when its bytes differ.
    void save();
    // Reads the file again when it changed since it was last seen (a cheap look at its status
    // first) and has been still since; true when memory now holds what it holds. A missing
    // file, one still being written, one that cannot be read and one that is not a library
    // file change nothing.
    bool reloadIfChanged();
    // Called after memory took what the file holds in place of what it held.
    void setReloadHandler(std::function<void()> handler) { reloaded_ = std::move(handler); }

    // No file name, no categories, no entry lines.
    void close();
    // A fresh file in memory: no categories, fileName() set; the entry lines stay.
    void startEmpty(const QString& fileName);

    // The commits of the file and category commands and of a visit.
    bool appendCategory(const QString& name);
    bool renameCategory(const QString& from, const QString& to);
    bool removeCategory(const QString& name);
    bool countVisit(QStringView address);
    bool removeEntriesWithAddress(QStringView address);

private:
    // One library file as read from the data folder: whether it was there and could be read,
    // its content (nothing when it is not a library file) and what was seen of it.
    struct Read {
        enum class Outcome { Missing, Unreadable, Read };

        Outcome outcome = Outcome::Missing;
        std::optional<LibraryContent> content;
        FileFingerprint seen;
    };
    static Read read(const DataFolder& folder, const QString& fileName);

    std::optional<LibraryContent> parse(const QByteArray& bytes) const;
    QString path() const { return folder_.filePath(fileName_); }
    void refuseReadOnly(const QString& path) const;

    DataFolder folder_;
    Options& options_;

    QString fileName_;
    QStringList libraryFiles_;
    LibraryContent content_;
    FileFingerprint seen_;
    std::function<void()> reloaded_;
    // The bytes of the last commit's file, kept for the next one to encode into.
    QByteArray encoded_;
};
