#pragma once

#include "browsers/OpenPageSource.h"

#include <QString>
#include <memory>

class DesktopModule;

// The pages open in the running browsers of one home: the Firefox family first, then the
// Chromium family, each in its own order, their histories read through the desktop module.
class BrowserSessions : public OpenPageSource {
public:
    // configHome is the value of XDG_CONFIG_HOME (may be empty). The module is shared with a
    // harvest that may outlive its owner.
    BrowserSessions(QString home, QString configHome, std::shared_ptr<const DesktopModule> desktop);

    // The user's own home and XDG config folder.
    static BrowserSessions ofUser(std::shared_ptr<const DesktopModule> desktop);

    QList<OpenPage> openPages() const override;

private:
    QString home_;
    QString configHome_;
    std::shared_ptr<const DesktopModule> desktop_;
};
