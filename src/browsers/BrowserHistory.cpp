#include "browsers/BrowserHistory.h"

#include "browsers/OpenPages.h"
#include "platform/DesktopModule.h"
#include "platform/SqliteReader.h"

#include <QDir>
#include <QHash>
#include <algorithm>

// The tables of one browser's history.
struct BrowserHistory::Schema {
    const char* fileName;
    // Visits after a time "?", in the order made: address, title, address of the referring
    // visit. Visits of frames inside a page and downloads are left out.
    const char* visitsSince;
    // Every address with its title, the newest visited last.
    const char* titles;
    // The history's time of the start of the Unix epoch, in microseconds.
    qint64 unixEpoch;
};

namespace {

const BrowserHistory::Schema firefoxSchema = {
    "places.sqlite",
    "SELECT p.url, p.title, s.url FROM moz_historyvisits v JOIN moz_places p ON p.id = v.place_id"
    " LEFT JOIN moz_historyvisits f ON f.id = v.from_visit"
    " LEFT JOIN moz_places s ON s.id = f.place_id"
    " WHERE v.visit_date > ? AND v.visit_type NOT IN (4, 7, 8) ORDER BY v.visit_date, v.id",
    "SELECT url, title FROM moz_places WHERE title <> '' ORDER BY last_visit_date",
    0,
};

// Transitions: the low byte is the kind, 3 and 4 are navigations of frames.
const BrowserHistory::Schema chromiumSchema = {
    "History",
    "SELECT u.url, u.title, s.url FROM visits v JOIN urls u ON u.id = v.url"
    " LEFT JOIN visits f ON f.id = v.from_visit LEFT JOIN urls s ON s.id = f.url"
    " WHERE v.visit_time > ? AND (v.transition & 255) NOT IN (3, 4)"
    " ORDER BY v.visit_time, v.id",
    "SELECT url, title FROM urls WHERE title <> '' ORDER BY last_visit_time",
    11644473600LL * 1000000, // from 1601-01-01
};

bool hasOwnTitle(const OpenPage& page) {
    return !page.title.isEmpty() && page.title != page.address;
}

} // namespace

BrowserHistory::BrowserHistory(QString path, const Schema& schema)
    : path_(std::move(path)), schema_(schema) {}

BrowserHistory BrowserHistory::ofFirefox(const QString& profileFolder) {
    return {QDir(profileFolder).filePath(QLatin1String(firefoxSchema.fileName)), firefoxSchema};
}

BrowserHistory BrowserHistory::ofChromium(const QString& profileFolder) {
    return {QDir(profileFolder).filePath(QLatin1String(chromiumSchema.fileName)), chromiumSchema};
}

void BrowserHistory::update(QList<OpenPage>& pages, const QDateTime& sessionWrittenAt,
                            const DesktopModule& desktop) const {
    if (pages.isEmpty())
        return;
    const std::unique_ptr<SqliteReader> history = desktop.sqliteSnapshot(path_);
    if (!history)
        return;
    const SqliteReader& database = *history;

    const qint64 since = schema_.unixEpoch + sessionWrittenAt.toMSecsSinceEpoch() * 1000;
    QList<LaterVisits::Visit> visits;
    database.query(schema_.visitsSince, {QString::number(since)}, [&](const QVariantList& row) {
        visits.append({row[0].toString(), row[1].toString(), row[2].toString()});
    });
    LaterVisits::apply(pages, visits);

    if (std::all_of(pages.cbegin(), pages.cend(), hasOwnTitle))
        return;
    QHash<QString, QString> wanted;
    for (const OpenPage& page : std::as_const(pages)) {
        if (!hasOwnTitle(page))
            wanted.insert(page.address, QString());
    }
    database.query(schema_.titles, {}, [&](const QVariantList& row) {
        const auto title = wanted.find(row[0].toString());
        if (title != wanted.end())
            *title = row[1].toString();
    });
    for (OpenPage& page : pages) {
        if (const QString title = wanted.value(page.address);
            !hasOwnTitle(page) && !title.isEmpty())
            page.title = title;
    }
}
