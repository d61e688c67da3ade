/*
 * Fills empty titles from the profile's History database, opened only when some page lacks a title
 * and read through a snapshot; each untitled page gets the title of its address's most recently
 * visited row.
 */
#include "quicksave/ChromiumHistory.h"

#include "platform/SqliteSnapshot.h"

#include <QDir>
#include <algorithm>

ChromiumHistory::ChromiumHistory(const QString& profileFolder)
    : path_(QDir(profileFolder).filePath(QStringLiteral("History"))) {}

void ChromiumHistory::fillMissingTitles(QList<OpenPage>& pages) const {
    const auto untitled = [](const OpenPage& page) { return page.title.isEmpty(); };
    if (std::none_of(pages.cbegin(), pages.cend(), untitled))
        return;
    const std::optional<SqliteSnapshot> history = SqliteSnapshot::of(path_);
    // Without a snapshot the pages are left as they are.
    if (!history)
        return;
    for (OpenPage& page : pages) {
        if (!untitled(page))
            continue;
        history->database().query(
            "SELECT title FROM urls WHERE url = ? ORDER BY last_visit_time DESC LIMIT 1",
            {page.address}, [&](const QVariantList& row) { page.title = row[0].toString(); });
    }
}
