#pragma once

#include "browsers/OpenPage.h"

#include <QList>
#include <QString>

// Brings the pages of a session file up to date with the visits a browser's history recorded
// after the file was written.
//
// The rule: a tab's page is replaced by a later visit when that visit came from the page the
// tab shows, that is when its referring visit was of the tab's page. Visits are taken in time
// order, so a tab follows a redirect or a chain of clicks to its end. Each visit moves one
// tab, the first that shows its source. A visit without a source, or whose source no tab
// shows (an address typed, a bookmark, a page opened from one since left), changes nothing:
// which tab shows it, if any, cannot be told, and a page the browser may not show is never
// listed. Such pages appear once the browser writes its session again.
namespace LaterVisits {

struct Visit {
    QString address;
    QString title;
    QString sourceAddress; // the page of the referring visit; empty when none
};

// visits in the order they were made.
void apply(QList<OpenPage>& tabs, const QList<Visit>& visits);

} // namespace LaterVisits
