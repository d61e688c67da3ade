/*
 * Imports bookmarks into a library's content in two steps. take() keeps only web addresses that
 * are neither already in the library nor taken before, up to the room left, while noting whether
 * all bookmarks share one folder and whether any carry tags. addTo() then checks the library
 * again, places each entry in a category and appends its line, counting folders that could not
 * keep a category of their own. merge() runs both steps over a list.
 */
#include "interchange/LibraryImport.h"

#include "interchange/GbkSafeText.h"
#include "library/EntryLine.h"

namespace {

QString letterOf(int category) {
    // Category numbers start at 1: 1 gives "A", 2 gives "B".
    return QString(QChar(u'A' + category - 1));
}

QSet<QString> addressesOf(const LibraryContent& library) {
    QSet<QString> addresses;
    for (const QString& line : library.entries.lines())
        addresses.insert(EntryLine::address(line).toString());
    return addresses;
}

} // namespace

QString LibraryImport::looseBookmarksCategory() {
    return QStringLiteral("书签");
}

bool LibraryImport::isWebAddress(QStringView address) {
    const QStringView trimmed = address.trimmed();
    for (const QStringView scheme : {u"http://", u"https://", u"ftp://"}) {
        if (trimmed.size() > scheme.size() && trimmed.startsWith(scheme, Qt::CaseInsensitive) &&
            !trimmed[scheme.size()].isSpace())
            return true;
    }
    return false;
}

LibraryImport::LibraryImport(const LibraryContent& library)
    : room_(std::max(0, LibraryFile::maxEntries - int(library.entries.size()))),
      addresses_(addressesOf(library)) {}

void LibraryImport::take(const Bookmark& bookmark) {
    const std::pair<QString, qint64> folder{bookmark.folder, bookmark.deeperFolder};
    // The folder and tag facts are noted before the address filter, so bookmarks dropped later
    // still count toward them.
    if (!onlyFolder_)
        onlyFolder_ = folder;
    oneFolder_ = oneFolder_ && *onlyFolder_ == folder;
    tagged_ = tagged_ || !bookmark.tags.isEmpty();
    if (!isWebAddress(bookmark.address)) {
        ++summary_.notWebAddress;
        return;
    }
    // The address is converted before the duplicate check, so it compares in the form the library
    // stores.
    QString address = GbkSafeText::address(bookmark.address);
    if (addresses_.contains(address)) {
        ++summary_.alreadyPresent;
        return;
    }
    // taken_ counts against the room the library had at construction.
    if (taken_.size() >= room_) {
        ++summary_.pastEntryLimit;
        return;
    }
    addresses_.insert(address);
    taken_.append({bookmark.folder, bookmark.deeperFolder, bookmark.tags.value(0),
                   GbkSafeText::siteName(bookmark.title), std::move(address)});
}

LibraryImport::Summary LibraryImport::addTo(LibraryContent& library) {
    // With every bookmark in the one same folder and some of them tagged, the tagged ones go
    // to a folder named after their first tag.
    const bool byFirstTag = onlyFolder_ && !onlyFolder_->first.isEmpty() && oneFolder_ && tagged_;
    QSet<QString> foldedFolders;
    // The library may have changed since construction (another writer): its addresses and its
    // room are looked at again.
    const QSet<QString> present = addressesOf(library);
    int added = 0;
    for (const Taken& entry : std::as_const(taken_)) {
        if (present.contains(entry.address)) {
            ++summary_.alreadyPresent;
            continue;
        }
        if (library.entries.size() >= LibraryFile::maxEntries) {
            ++summary_.pastEntryLimit;
            continue;
        }
        const bool tagFolder = byFirstTag && !entry.firstTag.isEmpty();
        const QString folder = tagFolder ? entry.firstTag : entry.folder;
        if (!tagFolder && entry.deeperFolder != 0)
            foldedFolders.insert(QStringLiteral("\n%1").arg(entry.deeperFolder));
        const QString name = GbkSafeText::categoryName(folder, looseBookmarksCategory());
        // indexOf answers -1 for a missing name, so 0 means no such category yet; "Work" as the
        // second name gives 2, letter "B".
        int category = int(library.categoryNames.indexOf(name)) + 1;
        if (category == 0 && library.categoryCount < LibraryFile::maxCategories) {
            library.categoryNames.append(name);
            category = ++library.categoryCount;
        } else if (category == 0) {
            foldedFolders.insert(folder);
            category = LibraryFile::maxCategories;
        }
        library.entries.append(EntryLine::make(letterOf(category), entry.siteName, entry.address));
        ++added;
    }
    summary_.added = added;
    summary_.foldedFolders = int(foldedFolders.size());
    // Clearing taken_ makes a second addTo() add nothing, while summary_ keeps its counts.
    taken_.clear();
    return summary_;
}

LibraryImport::Summary LibraryImport::merge(LibraryContent& library,
                                            const QList<Bookmark>& bookmarks) {
    LibraryImport import(library);
    for (const Bookmark& bookmark : bookmarks)
        import.take(bookmark);
    return import.addTo(library);
}
