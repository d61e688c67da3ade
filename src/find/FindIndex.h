#pragma once

#include "library/LibraryFile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>

class DataFolder;

// One entry found: where it stands and what it holds.
struct FindResult {
    QString libraryFile; // the file's name in DataFile, with its extension
    qsizetype row = 0;   // the entry's row in the file's entry list
    QString categoryLetter;
    int category = 0; // 1 to 20; 0 for a letter that names no category
    QString categoryName;
    QString siteName;
    QString address;
    int visits = 0;

    // The entry of a row of a library file.
    static FindResult of(const QString& libraryFile, const LibraryContent& content, qsizetype row);
    // Sets the category's letter, number and name from the entry's letter.
    void setCategory(char16_t letter, int categoryCount, const QStringList& categoryNames);

    bool operator==(const FindResult&) const = default;
};

struct FindAnswer {
    QList<FindResult> results; // best first
    bool more = false;         // more entries were found than were asked for
};

// The entries of every library file, ready to be found as the user types. Best first means:
// name equal to the words, then name starting with them, then name containing them, then
// pinyin matches of the whole name before partial ones, then address matches; within each,
// more visits first; then library file (by name) and file order. With several words, an
// entry's tier is its weakest word's.
//
// A value over immutable data: copies share it, a query is const and may run on any thread
// while the owner makes the next index with one file replaced.
class FindIndex {
public:
    using NamedContent = std::pair<QString, LibraryContent>;

    FindIndex();
    explicit FindIndex(const QList<NamedContent>& files);
    // The library files of the folder; those that cannot be read or parsed are left out and
    // named in leftOut().
    static FindIndex ofFolder(const DataFolder& folder);

    // The same index with this file's entries in place of what it held, or added.
    FindIndex withFile(const QString& name, const LibraryContent& content) const;
    FindIndex withoutFile(const QString& name) const;
    // The same index with the file as the folder holds it now: its entries; left out when it
    // cannot be read or parsed; neither when it is gone.
    FindIndex withFileOnDisk(const DataFolder& folder, const QString& name) const;

    // The library files that could not be read or parsed, by name.
    const QStringList& leftOut() const { return leftOut_; }

    QStringList fileNames() const;
    qsizetype entryCount() const;
    // The bytes the index holds, for the record.
    size_t memoryBytes() const;

    // The best limit entries the typed words find; nothing once stop is requested.
    std::optional<FindAnswer> find(QStringView typed, int limit, std::stop_token stop = {}) const;

private:
    struct File;
    struct Snapshot;
    FindIndex(std::shared_ptr<const Snapshot> snapshot, QStringList leftOut);

    std::shared_ptr<const Snapshot> snapshot_;
    QStringList leftOut_;
};
