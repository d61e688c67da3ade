#include "browsers/BrowserLocations.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// One browser of the Firefox family: its profiles folder under the home (legacy layout) and
// under the XDG config folder (none where the browser does not use it), the "common" folder
// of its snap, which the snap takes as its home, and its flatpak id, whose home is
// ".var/app/<id>" with the XDG config folder "config" inside.
struct FirefoxBrowser {
    const char* underHome;
    const char* underConfig;
    const char* snapHome;
    const char* flatpakId;
};

const FirefoxBrowser firefoxBrowsers[] = {
    {".mozilla/firefox", "mozilla/firefox", "snap/firefox/common", "org.mozilla.firefox"},
    {".librewolf", nullptr, nullptr, "io.gitlab.librewolf-community"},
    {".waterfox", nullptr, nullptr, "net.waterfox.waterfox"},
    {".floorp", nullptr, nullptr, "one.ablaze.floorp"},
};

// One browser of the Chromium family: its user data folder under the XDG config folder, the
// same folder of its snap, and its flatpak id.
struct ChromiumBrowser {
    const char* underConfig;
    const char* snapFolder;
    const char* flatpakId;
};

const ChromiumBrowser chromiumBrowsers[] = {
    {"chromium", "snap/chromium/common/chromium", "org.chromium.Chromium"},
    {"google-chrome", nullptr, "com.google.Chrome"},
    {"BraveSoftware/Brave-Browser", nullptr, "com.brave.Browser"},
    {"microsoft-edge", nullptr, "com.microsoft.Edge"},
    {"vivaldi", nullptr, "com.vivaldi.Vivaldi"},
};

QString joined(const QString& folder, const char* relative) {
    return QDir(folder).filePath(QLatin1String(relative));
}

QString flatpakHome(const QString& home, const char* id) {
    return joined(home, ".var/app/") + QLatin1String(id);
}

} // namespace

BrowserLocations::BrowserLocations(QString home, const QString& configHome)
    : home_(std::move(home)), configHome_(QDir::isAbsolutePath(configHome)
                                              ? configHome
                                              : QDir(home_).filePath(QStringLiteral(".config"))) {}

QStringList BrowserLocations::firefoxInstalls() const {
    QStringList folders;
    for (const FirefoxBrowser& browser : firefoxBrowsers) {
        const auto bothLayouts = [&](const QString& home, const QString& config) {
            if (browser.underConfig)
                folders.append(joined(config, browser.underConfig));
            folders.append(joined(home, browser.underHome));
        };
        bothLayouts(home_, configHome_);
        if (browser.snapHome) {
            const QString snapHome = joined(home_, browser.snapHome);
            bothLayouts(snapHome, joined(snapHome, ".config"));
        }
        const QString appHome = flatpakHome(home_, browser.flatpakId);
        bothLayouts(appHome, joined(appHome, "config"));
    }
    return onceEach(folders);
}

QStringList BrowserLocations::chromiumUserData() const {
    QStringList folders;
    for (const ChromiumBrowser& browser : chromiumBrowsers) {
        folders.append(joined(configHome_, browser.underConfig));
        if (browser.snapFolder)
            folders.append(joined(home_, browser.snapFolder));
        folders.append(
            joined(joined(flatpakHome(home_, browser.flatpakId), "config"), browser.underConfig));
    }
    return onceEach(folders);
}

QStringList BrowserLocations::onceEach(const QStringList& folders) {
    QStringList once;
    QSet<QString> seen;
    for (const QString& folder : folders) {
        const QFileInfo info(folder);
        const QString canonical = info.canonicalFilePath();
        const QString key = canonical.isEmpty() ? info.absoluteFilePath() : canonical;
        if (!seen.contains(key)) {
            seen.insert(key);
            once.append(folder);
        }
    }
    return once;
}
