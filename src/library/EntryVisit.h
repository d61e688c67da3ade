#pragma once

#include <QString>

class EntryList;
class DefaultBrowser;
class Library;
class Options;

// A visit to the selected entry, as both windows make it: its address goes to the browser,
// its visit is counted and saved, and its hint tells the new count.
class EntryVisit {
public:
    EntryVisit(Library& library, DefaultBrowser& browser, const Options& options);

    // Opens the chosen address and counts the visit of the entry that has it. The visit
    // counts even when the browser refuses to open the address (no message page yet, no
    // program for its scheme): the count records what the user chose, not what the browser did.
    // An address too long to open is not counted.
    void open();
    // The hint of the entry a row's text names (a site name or an address, as the lists show
    // them), empty when none.
    QString hintFor(const QString& rowText) const;

private:
    Library& library_;
    DefaultBrowser& browser_;
    const Options& options_;
};

// The hint of the URL list: the site name and visit count of the entry a list row shows.
namespace VisitHint {

// Searches the entry lines of the open file. rowText is the selected row's text; it names
// an entry by its site name when the list shows names (bySiteName), by its address
// otherwise. Entry lines of 22 characters or fewer are skipped and the last matching line
// wins. Empty when nothing matches. A count at the format's limit says that it no longer
// rises.
QString of(const EntryList& entries, const QString& rowText, bool bySiteName);

// The hint as a tooltip shows it: the line break without its stray carriage return.
QString forDisplay(const QString& hint);

} // namespace VisitHint
