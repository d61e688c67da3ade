#pragma once

#include "browsers/Bookmark.h"
#include "library/LibraryFile.h"

#include <QList>
#include <QSet>

// Bookmarks added to the content of a library file, taken one by one as a file is read, so
// memory stays that of the entries added. Each top folder becomes a category (an existing
// one of the same name takes its bookmarks); deeper folders fold into their top folder,
// folders past the 20th category into the 20th. A single folder whose bookmarks carry tags
// is grouped by each bookmark's first tag. Addresses already in the library are skipped, and
// so are addresses that are not web addresses (isWebAddress) and bookmarks past the library
// file's 32767 entries.
class LibraryImport {
public:
    // The category of bookmarks that sit in no folder.
    static QString looseBookmarksCategory();

    struct Summary {
        int added = 0;
        int alreadyPresent = 0;
        int notWebAddress = 0;
        int foldedFolders = 0;
        int pastEntryLimit = 0;
    };

    explicit LibraryImport(const LibraryContent& library);

    void take(const Bookmark& bookmark);
    // Adds the bookmarks taken to library: the content given at construction, or what the
    // file holds now (addresses it holds by now are skipped, and so are bookmarks past its
    // room).
    Summary addTo(LibraryContent& library);

    // All of bookmarks added to library at once.
    static Summary merge(LibraryContent& library, const QList<Bookmark>& bookmarks);

    // An address of the web: "http://", "https://" or "ftp://" (any letter case) and more,
    // after spaces are trimmed.
    static bool isWebAddress(QStringView address);

private:
    struct Taken {
        QString folder;
        qint64 deeperFolder = 0;
        QString firstTag;
        QString siteName;
        QString address;
    };

    int room_ = 0;
    QSet<QString> addresses_;
    QList<Taken> taken_;
    Summary summary_;
    // Whether every bookmark sits in the same one folder, and whether one of them is tagged.
    std::optional<std::pair<QString, qint64>> onlyFolder_;
    bool oneFolder_ = true;
    bool tagged_ = false;
};
