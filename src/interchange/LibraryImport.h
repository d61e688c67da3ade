#pragma once

#include "interchange/Bookmark.h"
#include "library/LibraryFile.h"

#include <QList>

// Bookmarks added to the content of a library file. Each top folder becomes a category (an
// existing one of the same name takes its bookmarks); deeper folders fold into their top
// folder, folders past the 20th category into the 20th. A single folder whose bookmarks
// carry tags is grouped by each bookmark's first tag. Addresses already in the library are
// skipped, and so are addresses that are not web addresses ("scheme://...": javascript:,
// place:, data: and the like are skipped).
class LibraryImport {
public:
    // The category of bookmarks that sit in no folder.
    static QString looseBookmarksCategory();

    struct Summary {
        int added = 0;
        int alreadyPresent = 0;
        int notWebAddress = 0;
        int foldedFolders = 0;
    };

    static Summary merge(LibraryContent& library, QList<Bookmark> bookmarks);

    static bool isWebAddress(QStringView address);
};
