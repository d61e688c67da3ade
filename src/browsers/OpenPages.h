#pragma once

#include <QList>
#include <QString>
#include <memory>

class DesktopModule;

// One page open in a browser tab: the document's kind, its title and its address.
struct OpenPage {
    QString kind;
    QString title;
    QString address;

    bool operator==(const OpenPage&) const = default;
};

// "HTMLDocument" for http, https, ftp and file addresses (scheme in any letter case),
// "OtherDocument" for every other address (about:, chrome:, view-source: ...).
QString documentKindOf(const QString& address);

// Where the quick-save dialog takes the pages open in the user's browsers from: per open tab
// of a running browser, in a stable order (browser, window, tab). Reads only; safe to call
// from a worker thread.
class OpenPageSource {
public:
    virtual ~OpenPageSource() = default;
    virtual QList<OpenPage> openPages() const = 0;
};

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
