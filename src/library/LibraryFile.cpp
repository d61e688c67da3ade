#include "LibraryFile.h"

#include "platform/Codec.h"
#include "platform/Spaces.h"
#include "platform/TextFile.h"

#include <algorithm>

namespace {

// The lines that are not empty, as views into bytes.
QList<QByteArrayView> nonEmptyLines(const QByteArray& bytes) {
    QList<QByteArrayView> lines = TextFile::splitByteLines(bytes);
    lines.removeIf([](QByteArrayView line) { return line.isEmpty(); });
    return lines;
}

// Lines as content: the last count of the first headLines lines are the names, the lines
// after them the entries, which keep bytes as their storage.
LibraryContent split(const QByteArray& bytes, const QList<QByteArrayView>& lines, int headLines,
                     int count) {
    LibraryContent content;
    content.categoryCount = count;
    const qsizetype head = std::min<qsizetype>(headLines, lines.size());
    for (qsizetype i = headLines - count; i < head; ++i)
        content.categoryNames.append(Codec::decode(lines[i]));
    content.entries = EntryList(bytes, lines.mid(head));
    return content;
}

} // namespace

std::optional<LibraryContent> LibraryFile::parse(const QByteArray& bytes) {
    const QList<QByteArrayView> lines = nonEmptyLines(bytes);
    if (lines.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int count = Spaces::trim(Codec::decode(lines.first())).toInt(&ok);
    if (!ok || count < 0 || count > maxCategories)
        return std::nullopt;
    return split(bytes, lines, 1 + count, count);
}

LibraryContent LibraryFile::parseOlderLayout(const QByteArray& bytes) {
    return split(bytes, nonEmptyLines(bytes), olderLayoutCategories, olderLayoutCategories);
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
