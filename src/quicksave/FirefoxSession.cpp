/*
 * Finds the page each open tab shows in a Firefox session file. The bytes are unpacked by MozLz4
 * and parsed as JSON. Tabs are walked window by window, each yielding at most one OpenPage.
 * readOpenPages reads the file itself and refuses one larger than MozLz4::maxContainerSize.
 */
#include "quicksave/FirefoxSession.h"

#include "platform/OutsideFile.h"
#include "quicksave/MozLz4.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

namespace {

// The entry a tab shows: entries[index - 1], index counting from 1; no index means the last.
std::optional<OpenPage> shownPage(const QJsonObject& tab) {
    const QJsonArray entries = tab.value(u"entries").toArray();
    const QJsonValue index = tab.value(u"index");
    // A present but non-numeric index becomes 0 and is refused below; index 2 over three entries
    // picks entries[1].
    const qint64 position = index.isUndefined() ? entries.size() : index.toInteger(0);
    // Also refuses every tab with no entries, whose size is 0.
    if (position < 1 || position > entries.size())
        return std::nullopt;
    const QJsonObject entry = entries.at(position - 1).toObject();
    const QJsonValue url = entry.value(u"url");
    if (!url.isString())
        return std::nullopt;
    // An entry without a title gives an empty one, which ChromiumProfiles-style title filling does
    // not reach here.
    return OpenPage{documentKindOf(url.toString()), entry.value(u"title").toString(),
                    url.toString()};
}

} // namespace

QList<OpenPage> FirefoxSession::openPages(QByteArrayView fileBytes) {
    const std::optional<QByteArray> json = MozLz4::decompress(fileBytes);
    if (!json)
        return {};
    // Text that is not JSON, or not an object, gives an empty object, so no windows are found.
    const QJsonObject session = QJsonDocument::fromJson(*json).object();
    QList<OpenPage> pages;
    for (const QJsonValue window : session.value(u"windows").toArray()) {
        for (const QJsonValue tab : window.toObject().value(u"tabs").toArray()) {
            if (std::optional<OpenPage> page = shownPage(tab.toObject()))
                pages.append(*page);
        }
    }
    return pages;
}

QList<OpenPage> FirefoxSession::readOpenPages(const QString& path) {
    const auto bytes =
        OutsideFile::read(path, MozLz4::maxContainerSize, OutsideFile::Beyond::refuse);
    if (!std::holds_alternative<QByteArray>(bytes))
        return {};
    return openPages(std::get<QByteArray>(bytes));
}
