/*
 * Sends the selected entry's address to the browser, counts the visit through Library, and builds
 * the hover hint from the open file's lines. open() counts only when DefaultBrowser::open returns
 * true. hintFor reads whether the list shows site names from Options and hands the search to
 * VisitHint.
 */
#include "EntryVisit.h"

#include "EntryLine.h"
#include "EntryList.h"
#include "Library.h"
#include "browse/DefaultBrowser.h"
#include "config/Options.h"
#include "platform/Codec.h"
#include "platform/Text.h"

EntryVisit::EntryVisit(Library& library, DefaultBrowser& browser, const Options& options)
    : library_(library), browser_(browser), options_(options) {}

void EntryVisit::open() {
    if (browser_.open(library_.selection().address()))
        library_.countVisit();
}

QString EntryVisit::hintFor(const QString& rowText) const {
    const QString hint = VisitHint::of(library_.document().content().entries, rowText,
                                       options_.isOn(Options::Switch::ShowNames));
    return VisitHint::forDisplay(hint);
}

QString VisitHint::of(const EntryList& entries, const QString& rowText, bool bySiteName) {
    // Compared as GBK bytes, so one mouse move decodes at most the line that matches.
    const std::optional<QByteArray> wanted = Codec::encodeExactly(Spaces::trim(rowText));
    // Text with no exact GBK form can equal no stored line, so nothing is searched.
    if (!wanted)
        return {};
    // Walking up from the last row makes the last matching line win.
    for (qsizetype row = entries.size() - 1; row >= 0; --row) {
        // Lines of 22 characters or fewer never match; hasAddress() checks that itself.
        const QByteArrayView line = entries.bytesAt(row);
        // In name mode a line must also reach column 23, so lines without an address are passed
        // over as they are in address mode.
        const bool matches = bySiteName ? EntryLine::siteNameBytes(line) == *wanted &&
                                              EntryLine::reachesAddress(line)
                                        : EntryLine::hasAddress(line, *wanted);
        if (matches) {
            const QString decoded = entries.at(row);
            const int visits = EntryLine::visits(decoded);
            // The hint keeps "\n\r" between name and count; forDisplay turns it into a plain line
            // break.
            return EntryLine::siteName(decoded) + QStringLiteral("\n\r  浏览：") +
                   QString::number(visits) + QStringLiteral("次") +
                   (visits >= EntryLine::maxVisits ? QStringLiteral("（已达上限，不再计数）")
                                                   : QString());
        }
    }
    return {};
}

QString VisitHint::forDisplay(const QString& hint) {
    QString shown = hint;
    return shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
}
