/*
 * Builds the URL list's hint for one row by finding the entry line the row shows and formatting
 * its site name and visit count. The row text is trimmed and encoded once. Lines are compared as
 * bytes from the last line backwards, so only the matching line is decoded.
 */
#include "VisitHint.h"

#include "EntryLine.h"
#include "EntryList.h"
#include "platform/Codec.h"
#include "platform/Spaces.h"

QString VisitHint::of(const EntryList& entries, const QString& rowText, bool bySiteName) {
    // Compared as GBK bytes, so one mouse move decodes at most the line that matches.
    const std::optional<QByteArray> wanted = Codec::encodeExactly(Spaces::trim(rowText));
    // Text without an exact encoding can match no line, so the hint is empty.
    if (!wanted)
        return {};
    // Searching from the end makes the first match found the last one in the file.
    for (qsizetype row = entries.size() - 1; row >= 0; --row) {
        // Lines of 22 characters or fewer never match; hasAddress() checks that itself.
        const QByteArrayView line = entries.bytesAt(row);
        // A site-name match counts only when reachesAddress also holds for that line.
        const bool matches = bySiteName ? EntryLine::siteNameBytes(line) == *wanted &&
                                              EntryLine::reachesAddress(line)
                                        : EntryLine::hasAddress(line, *wanted);
        if (matches) {
            const QString decoded = entries.at(row);
            // The limit note is added when the count equals or exceeds EntryLine::maxVisits.
            const int visits = EntryLine::visits(decoded);
            return EntryLine::siteName(decoded) + QStringLiteral("\n\r  浏览：") +
                   QString::number(visits) + QStringLiteral("次") +
                   (visits >= EntryLine::maxVisits ? QStringLiteral("（已达上限，不再计数）")
                                                   : QString());
        }
    }
    return {};
}

// Only the pair "\n\r" is replaced; for example "a\n\rb" becomes "a\nb", while a lone "\r" stays.
QString VisitHint::forDisplay(const QString& hint) {
    QString shown = hint;
    return shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
}
