#include "interchange/LibraryImport.h"

#include "interchange/GbkSafeText.h"
#include "library/EntryLine.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// With every bookmark in the one same folder and some of them tagged, the tagged ones go
// to a folder named after their first tag.
void groupByFirstTag(QList<Bookmark>& bookmarks) {
    if (bookmarks.isEmpty() || bookmarks.first().folders.isEmpty())
        return;
    const QStringList folder = bookmarks.first().folders;
    bool tagged = false;
    for (const Bookmark& bookmark : bookmarks) {
        if (bookmark.folders != folder)
            return;
        tagged = tagged || !bookmark.tags.isEmpty();
    }
    if (!tagged)
        return;
    for (Bookmark& bookmark : bookmarks) {
        if (!bookmark.tags.isEmpty())
            bookmark.folders = {bookmark.tags.first()};
    }
}

QString letterOf(int category) {
    return QString(QChar(u'A' + category - 1));
}

} // namespace

QString LibraryImport::looseBookmarksCategory() {
    return QStringLiteral("书签");
}

bool LibraryImport::isWebAddress(QStringView address) {
    static const QRegularExpression webAddress(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://\\S"));
    return webAddress.match(address.trimmed().toString()).hasMatch();
}

LibraryImport::Summary LibraryImport::merge(LibraryContent& library, QList<Bookmark> bookmarks) {
    groupByFirstTag(bookmarks);
    Summary summary;
    QSet<QString> addresses;
    for (const QString& line : library.entries.lines())
        addresses.insert(EntryLine::address(line).toString());
    QSet<QString> foldedFolders;
    for (const Bookmark& bookmark : std::as_const(bookmarks)) {
        if (!isWebAddress(bookmark.address)) {
            ++summary.notWebAddress;
            continue;
        }
        const QString address = GbkSafeText::address(bookmark.address);
        if (addresses.contains(address)) {
            ++summary.alreadyPresent;
            continue;
        }
        const QString name =
            GbkSafeText::categoryName(bookmark.folders.value(0), looseBookmarksCategory());
        if (bookmark.folders.size() > 1)
            foldedFolders.insert(bookmark.folders.join(QChar(0)));
        int category = int(library.categoryNames.indexOf(name)) + 1;
        if (category == 0 && library.categoryCount < LibraryFile::maxCategories) {
            library.categoryNames.append(name);
            category = ++library.categoryCount;
        } else if (category == 0) {
            foldedFolders.insert(bookmark.folders.value(0));
            category = LibraryFile::maxCategories;
        }
        library.entries.append(
            EntryLine::make(letterOf(category), GbkSafeText::siteName(bookmark.title), address));
        addresses.insert(address);
        ++summary.added;
    }
    summary.foldedFolders = int(foldedFolders.size());
    return summary;
}
