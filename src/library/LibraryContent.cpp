/*
 * Edits a library's categories and entry lines in memory. Category k (1 to categoryCount) has its
 * name at index k - 1 and its letter at 'A' + k - 1. Entries are matched to an address by the
 * address's exact encoded bytes, so an address the codec cannot encode exactly matches nothing.
 */
#include "LibraryContent.h"

#include "EntryLine.h"
#include "LibraryFile.h"
#include "platform/Codec.h"

// For example, k = 3 gives "C"; a k outside 1 to the maximum gives an empty string.
QString LibraryContent::categoryLetter(int k) {
    if (k < 1 || k > LibraryFile::maxCategories)
        return {};
    return QString(QChar(u'A' + k - 1));
}

int LibraryContent::findCategory(const QString& name) const {
    // Only the first categoryCount names are searched. If indexOf returns -1 the result is 0; a
    // match at index 2 gives 3.
    return int(categoryNames.mid(0, categoryCount).indexOf(name)) + 1;
}

qsizetype LibraryContent::findEntry(QStringView address) const {
    const std::optional<QByteArray> wanted = Codec::encodeExactly(address);
    if (!wanted)
        return -1;
    for (qsizetype row = 0; row < entries.size(); ++row) {
        if (EntryLine::hasAddress(entries.bytesAt(row), *wanted))
            return row;
    }
    return -1;
}

bool LibraryContent::appendCategory(const QString& name) {
    if (categoryCount >= LibraryFile::maxCategories || findCategory(name) > 0)
        return false;
    // Names beyond categoryCount are dropped first, so the new name lands at index categoryCount.
    categoryNames.resize(categoryCount);
    categoryNames.append(name);
    ++categoryCount;
    return true;
}

bool LibraryContent::renameCategory(const QString& from, const QString& to) {
    const int k = findCategory(from);
    if (k < 1 || findCategory(to) > 0)
        return false;
    categoryNames[k - 1] = to;
    return true;
}

bool LibraryContent::removeCategory(const QString& name) {
    const int k = findCategory(name);
    if (k < 1)
        return false;
    QStringList kept;
    // Each later category gets one group, and its lines are relettered one step back. For example,
    // removing B (k = 2) from four categories turns C lines into B and D lines into C. These
    // groups go after all kept lines, and prepend puts each group's lines in reverse file order.
    QList<QStringList> moved(categoryCount - k);
    for (const QString& line : entries.lines()) {
        const QStringView letter = EntryLine::letter(line);
        if (letter == categoryLetter(k))
            continue;
        int later = k + 1;
        while (later <= categoryCount && letter != categoryLetter(later))
            ++later;
        if (later > categoryCount)
            kept.append(line);
        else
            moved[later - k - 1].prepend(EntryLine::withLetter(line, categoryLetter(later - 1)));
    }
    for (const QStringList& group : std::as_const(moved))
        kept += group;
    entries = EntryList::of(kept);
    categoryNames.resize(categoryCount);
    categoryNames.removeAt(k - 1);
    --categoryCount;
    return true;
}

bool LibraryContent::countVisit(QStringView address) {
    const qsizetype row = findEntry(address);
    if (row < 0)
        return false;
    // Only the first matching entry is marked visited and moved to the end.
    entries.append(EntryLine::visited(entries.takeAt(row)));
    return true;
}

bool LibraryContent::removeEntriesWithAddress(QStringView address) {
    const std::optional<QByteArray> wanted = Codec::encodeExactly(address);
    if (!wanted)
        return false;
    bool removed = false;
    // The loop walks backwards so that removeAt never shifts a row that has not been checked yet.
    for (qsizetype row = entries.size() - 1; row >= 0; --row) {
        if (EntryLine::hasAddress(entries.bytesAt(row), *wanted)) {
            entries.removeAt(row);
            removed = true;
        }
    }
    return removed;
}

void LibraryContent::removeLeadingBlankEntry() {
    if (!entries.isEmpty() && entries.bytesAt(0) == " ")
        entries.removeAt(0);
}
