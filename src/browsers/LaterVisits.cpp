/*
 * Replays the visits over the tabs in order. A tab replaced by one visit then matches the next
 * visit's source by its new address.
 */
#include "browsers/LaterVisits.h"

#include <algorithm>

void LaterVisits::apply(QList<OpenPage>& tabs, const QList<Visit>& visits) {
    for (const Visit& visit : visits) {
        if (visit.sourceAddress.isEmpty())
            continue;
        const auto tab = std::find_if(tabs.begin(), tabs.end(), [&](const OpenPage& page) {
            return page.address == visit.sourceAddress;
        });
        if (tab != tabs.end())
            *tab = {documentKindOf(visit.address), visit.title, visit.address};
    }
}
