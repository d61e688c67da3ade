#pragma once

#include "browsers/OpenPages.h"

#include <QDateTime>
#include <QList>
#include <QString>

class DesktopModule;

// The history database of a browser profile (Firefox's "places.sqlite", Chromium's
// "History"), which learns of a visit and its page's title within about a second, long
// before the session file does: Firefox writes that file at most every 15 s, Chromium
// records titles in it rarely. The database is read from a snapshot the desktop module takes,
// never in place.
class BrowserHistory {
public:
    static BrowserHistory ofFirefox(const QString& profileFolder);
    static BrowserHistory ofChromium(const QString& profileFolder);

    // Brings the pages of a session file written at sessionWrittenAt up to date with the
    // visits made since (LaterVisits), then gives each page that has no title of its own
    // (none, or its address) the one the history keeps for its address.
    // Nothing changes while the module cannot be loaded.
    void update(QList<OpenPage>& pages, const QDateTime& sessionWrittenAt,
                const DesktopModule& desktop) const;

    struct Schema;

private:
    BrowserHistory(QString path, const Schema& schema);

    QString path_;
    const Schema& schema_;
};
