#include "LibraryFile.h"

#include "EntryLine.h"
#include "platform/Codec.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <functional>

namespace {

// The head of a library file: its first lines that are not empty, and the byte where the
// lines after them begin.
struct Head {
    QList<QByteArrayView> lines;
    qsizetype end = 0;
};

// The head of bytes: its first line is handed to count, which answers how many lines the
// head holds in all, or nullopt to end it there. The lines after it are not looked at.
Head headOf(QByteArrayView bytes, const std::function<std::optional<int>(QByteArrayView)>& count) {
    Head head;
    std::optional<int> wanted = 1;
    TextFile::forEachByteLine(bytes, [&](QByteArrayView line) {
        if (line.isEmpty())
            return true;
        head.lines.append(line);
        head.end = line.data() + line.size() - bytes.data();
        if (head.lines.size() == 1)
            wanted = count(line);
        return wanted && head.lines.size() < *wanted;
    });
    if (head.lines.size() < wanted.value_or(0))
        head.end = bytes.size();
    return head;
}

// The head of a file whose headLines first lines end in count names.
LibraryHead headWithNames(const Head& head, int headLines, int count) {
    LibraryHead names;
    names.categoryCount = count;
    for (qsizetype i = headLines - count; i < head.lines.size(); ++i)
        names.categoryNames.append(Codec::decode(head.lines[i]));
    names.entriesFrom = head.end;
    return names;
}

// The head of a ".wf3" file: the count line, then as many names.
std::optional<LibraryHead> wf3Head(QByteArrayView bytes) {
    std::optional<int> count;
    const Head head = headOf(bytes, [&count](QByteArrayView line) -> std::optional<int> {
        bool ok = false;
        const int number = Spaces::trim(Codec::decode(line)).toInt(&ok);
        if (!ok || number < 0 || number > LibraryFile::maxCategories)
            return std::nullopt;
        count = number;
        return 1 + number;
    });
    // A head that runs out before its names do is no library file: a save would write blank
    // names, and the next load would take entry lines for names.
    if (!count || head.lines.size() < 1 + *count)
        return std::nullopt;
    return headWithNames(head, 1 + *count, *count);
}

// Older ".wfe" layout: always 11 names first.
LibraryHead olderLayoutHead(QByteArrayView bytes) {
    const int count = LibraryFile::olderLayoutCategories;
    const Head head = headOf(bytes, [count](QByteArrayView) { return std::optional<int>(count); });
    return headWithNames(head, count, count);
}

// The content of a file of this head; the entries keep bytes as their storage.
LibraryContent contentOf(const QByteArray& bytes, LibraryHead head) {
    LibraryContent content;
    content.categoryCount = head.categoryCount;
    content.categoryNames = std::move(head.categoryNames);
    content.entries = EntryList(bytes, head.entriesFrom);
    return content;
}

// The bytes of a ".wf3" file in place of what out held, reusing its memory.
void encodeInto(int categoryCount, const QStringList& categoryNames, const EntryList& entries,
                QByteArray& out) {
    QStringList head{LibraryFile::countLine(categoryCount)};
    for (int k = 0; k < categoryCount; ++k)
        head.append(categoryNames.value(k));
    out.resize(0);
    out += TextFile::encodeLines(head);
    entries.appendEncodedTo(out);
}

} // namespace

std::optional<LibraryContent> LibraryFile::parse(const QByteArray& bytes) {
    std::optional<LibraryHead> head = wf3Head(bytes);
    if (!head)
        return std::nullopt;
    return contentOf(bytes, std::move(*head));
}

bool LibraryFile::isOlderLayout(const QString& fileName) {
    return fileName.endsWith(QStringLiteral(".wfe"));
}

std::optional<LibraryContent> LibraryFile::parseAs(const QString& fileName,
                                                   const QByteArray& bytes) {
    if (isOlderLayout(fileName))
        return parseOlderLayout(bytes);
    return parse(bytes);
}

std::optional<LibraryHead> LibraryFile::headAs(const QString& fileName, QByteArrayView bytes) {
    if (isOlderLayout(fileName))
        return olderLayoutHead(bytes);
    return wf3Head(bytes);
}

LibraryContent LibraryFile::parseOlderLayout(const QByteArray& bytes) {
    return contentOf(bytes, olderLayoutHead(bytes));
}

QByteArray LibraryFile::bytes(int categoryCount, const QStringList& categoryNames,
                              const EntryList& entries) {
    QByteArray bytes;
    encodeInto(categoryCount, categoryNames, entries, bytes);
    return bytes;
}

void LibraryFile::encode(const LibraryContent& content, QByteArray& out) {
    encodeInto(content.categoryCount, content.categoryNames, content.entries, out);
}

QString LibraryFile::countLine(int categoryCount) {
    return u' ' + QString::number(categoryCount) + u' ';
}

QString LibraryContent::categoryLetter(int k) {
    if (k < 1 || k > LibraryFile::maxCategories)
        return {};
    return QString(QChar(u'A' + k - 1));
}

int LibraryContent::findCategory(const QString& name) const {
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
    entries.append(EntryLine::visited(entries.takeAt(row)));
    return true;
}

bool LibraryContent::removeEntriesWithAddress(QStringView address) {
    const std::optional<QByteArray> wanted = Codec::encodeExactly(address);
    if (!wanted)
        return false;
    bool removed = false;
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
