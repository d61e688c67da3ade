#pragma once

#include <QString>

class EntryList;

// The hint of the URL list: the site name and visit count of the entry a list row shows.
class VisitHint {
public:
    // Searches the entry lines of the open file. rowText is the selected row's text; it names
    // an entry by its site name when the list shows names (bySiteName), by its address
    // otherwise. Entry lines of 22 characters or fewer are skipped and the last matching line
    // wins. Empty when nothing matches. A count at the format's limit says that it no longer
    // rises.
    static QString of(const EntryList& entries, const QString& rowText, bool bySiteName);

    // The hint as a tooltip shows it: the line break without its stray carriage return.
    static QString forDisplay(const QString& hint);
};
