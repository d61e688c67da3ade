#pragma once

#include "quicksave/OpenPageSource.h"

#include <QString>

// The pages open in the running browsers of one home: the Firefox family first, then the
// Chromium family, each in its own order.
class BrowserSessions : public OpenPageSource {
public:
    // configHome is the value of XDG_CONFIG_HOME (may be empty).
    BrowserSessions(QString home, QString configHome);

    // The user's own home and XDG config folder.
    static BrowserSessions ofUser();

    QList<OpenPage> openPages() const override;

private:
    QString home_;
    QString configHome_;
};
