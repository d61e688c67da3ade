#include "LibraryFile.h"

#include "platform/Spaces.h"
#include "platform/TextFile.h"

#include <algorithm>

namespace {

// Non-empty lines as content: the last count of the first headLines lines are the names, the
// lines after them the entries, which keep the lines' own storage.
LibraryContent split(QStringList lines, int headLines, int count) {
    LibraryContent content;
    content.categoryCount = count;
    content.categoryNames = lines.mid(headLines - count, count);
    lines.remove(0, std::min<qsizetype>(headLines, lines.size()));
    content.entries = std::move(lines);
    return content;
}

} // namespace

std::optional<LibraryContent> LibraryFile::parse(QStringList lines) {
    lines.removeIf([](const QString& line) { return line.isEmpty(); });
    if (lines.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int count = Spaces::trim(lines.first()).toInt(&ok);
    if (!ok || count < 0 || count > maxCategories)
        return std::nullopt;
    return split(std::move(lines), 1 + count, count);
}

LibraryContent LibraryFile::parseOlderLayout(QStringList lines) {
    lines.removeIf([](const QString& line) { return line.isEmpty(); });
    return split(std::move(lines), olderLayoutCategories, olderLayoutCategories);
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
