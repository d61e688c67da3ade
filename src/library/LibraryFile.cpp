#include "LibraryFile.h"

#include "platform/Spaces.h"
#include "platform/TextFile.h"

std::optional<LibraryContent> LibraryFile::parse(const QStringList& lines) {
    LibraryContent content;
    content.entries.reserve(lines.size());
    bool counted = false;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        if (!counted) {
            bool ok = false;
            content.categoryCount = Spaces::trim(line).toInt(&ok);
            if (!ok || content.categoryCount < 0 || content.categoryCount > MaxCategories)
                return std::nullopt;
            counted = true;
        } else if (content.categoryNames.size() < content.categoryCount) {
            content.categoryNames.append(line);
        } else {
            content.entries.append(line);
        }
    }
    if (!counted)
        return std::nullopt;
    return content;
}

LibraryContent LibraryFile::parseOlderLayout(const QStringList& lines) {
    LibraryContent content;
    content.categoryCount = OlderLayoutCategories;
    content.entries.reserve(lines.size());
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        if (content.categoryNames.size() < OlderLayoutCategories)
            content.categoryNames.append(line);
        else
            content.entries.append(line);
    }
    return content;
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
