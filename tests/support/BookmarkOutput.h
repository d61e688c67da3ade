#pragma once

#include "browsers/Bookmark.h"

#include <ostream>

// Prints a bookmark in a failed comparison as {folder #deeper | title | address | tags}.
inline void PrintTo(const Bookmark& bookmark, std::ostream* out) {
    *out << '{' << bookmark.folder.toStdString() << " #" << bookmark.deeperFolder << " | "
         << bookmark.title.toStdString() << " | " << bookmark.address.toStdString() << " | "
         << bookmark.tags.join(u',').toStdString() << '}';
}

inline Bookmark bookmark(const QString& folder, const QString& title, const QString& address,
                         const QStringList& tags = {}, qint64 deeperFolder = 0) {
    return {folder, deeperFolder, title, address, tags};
}
