/*
 * Classifies addresses by scheme, gathers the pages open in a home's Firefox-family and
 * Chromium-family browsers, and replays later history visits over session tabs. BrowserSessions
 * holds the home, the XDG config folder and the shared desktop module. Each openPages call builds
 * fresh profile readers from them, so nothing is kept between calls.
 */
#include "browsers/OpenPages.h"

#include "browsers/BrowserProfiles.h"

#include <QDir>
#include <QStringView>
#include <algorithm>

QString documentKindOf(const QString& address) {
    static constexpr QStringView webSchemes[] = {u"http", u"https", u"ftp", u"file"};
    const qsizetype colon = address.indexOf(u':');
    if (colon > 0) {
        const QStringView scheme = QStringView(address).first(colon);
        for (const QStringView web : webSchemes) {
            if (scheme.compare(web, Qt::CaseInsensitive) == 0)
                return QStringLiteral("HTMLDocument");
        }
    }
    return QStringLiteral("OtherDocument");
}

BrowserSessions::BrowserSessions(QString home, QString configHome,
                                 std::shared_ptr<const DesktopModule> desktop)
    : home_(std::move(home)), configHome_(std::move(configHome)), desktop_(std::move(desktop)) {}

BrowserSessions BrowserSessions::ofUser(std::shared_ptr<const DesktopModule> desktop) {
    // An unset XDG_CONFIG_HOME gives empty text, which the constructor accepts.
    return {QDir::homePath(), qEnvironmentVariable("XDG_CONFIG_HOME"), std::move(desktop)};
}

QList<OpenPage> BrowserSessions::openPages() const {
    // Firefox pages come first and Chromium pages are appended after them, which gives the
    // browser-family order.
    QList<OpenPage> pages = FirefoxProfiles(home_, configHome_).openPages(*desktop_);
    pages += ChromiumProfiles(home_, configHome_).openPages(*desktop_);
    return pages;
}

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
