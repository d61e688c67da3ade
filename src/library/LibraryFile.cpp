#include "LibraryFile.h"

#include "platform/Codec.h"
#include "platform/Spaces.h"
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

// The content whose headLines first lines end in count names, the lines after them the
// entries, which keep bytes as their storage.
LibraryContent split(const QByteArray& bytes, const Head& head, int headLines, int count) {
    LibraryContent content;
    content.categoryCount = count;
    for (qsizetype i = headLines - count; i < head.lines.size(); ++i)
        content.categoryNames.append(Codec::decode(head.lines[i]));
    content.entries = EntryList(bytes, head.end);
    return content;
}

} // namespace

std::optional<LibraryContent> LibraryFile::parse(const QByteArray& bytes) {
    std::optional<int> count;
    const Head head = headOf(bytes, [&count](QByteArrayView line) -> std::optional<int> {
        bool ok = false;
        const int number = Spaces::trim(Codec::decode(line)).toInt(&ok);
        if (!ok || number < 0 || number > maxCategories)
            return std::nullopt;
        count = number;
        return 1 + number;
    });
    // A head that runs out before its names do is no library file: a save would write blank
    // names, and the next load would take entry lines for names.
    if (!count || head.lines.size() < 1 + *count)
        return std::nullopt;
    return split(bytes, head, 1 + *count, *count);
}

LibraryContent LibraryFile::parseOlderLayout(const QByteArray& bytes) {
    const Head head =
        headOf(bytes, [](QByteArrayView) { return std::optional<int>(olderLayoutCategories); });
    return split(bytes, head, olderLayoutCategories, olderLayoutCategories);
}

QByteArray LibraryFile::bytes(int categoryCount, const QStringList& categoryNames,
                              const EntryList& entries) {
    QStringList head{countLine(categoryCount)};
    for (int k = 0; k < categoryCount; ++k)
        head.append(categoryNames.value(k));
    QByteArray bytes = TextFile::encodeLines(head);
    entries.appendEncodedTo(bytes);
    return bytes;
}

QString LibraryFile::countLine(int categoryCount) {
    return u' ' + QString::number(categoryCount) + u' ';
}
