#pragma once

#include "quicksave/OpenPage.h"

#include <QList>
#include <QString>

// The page titles a Chromium-family profile keeps in its "History" database. A session file
// records a page's title only when the page's state is saved again after its title arrived,
// so a page opened and left alone is in the session without one; the history has it
// within seconds. The database is read from a snapshot (SqliteSnapshot), never in place.
class ChromiumHistory {
public:
    explicit ChromiumHistory(const QString& profileFolder);

    // Gives each page without a title the title the history keeps for its address, if any.
    void fillMissingTitles(QList<OpenPage>& pages) const;

private:
    QString path_;
};
