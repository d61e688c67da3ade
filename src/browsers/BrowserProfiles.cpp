/*
 * Finds the browser profile folders of one home and reads the pages open in those whose browser
 * runs. BrowserLocations expands the two browser tables into candidate folders and drops
 * duplicates with onceEach. FirefoxProfiles turns each install's profiles.ini into profile folders
 * and reads the recovery session of each profile whose lock names a live process. ChromiumProfiles
 * keeps the user data folders whose SingletonLock is held, walks their profiles in order and
 * decodes each one's newest session file; both pass each profile's pages through BrowserHistory
 * with the session file's modification time.
 */
#include "browsers/BrowserProfiles.h"

#include "browsers/BrowserHistory.h"
#include "browsers/BrowserLocks.h"
#include "browsers/ChromiumSession.h"
#include "browsers/FirefoxSession.h"
#include "platform/Files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <optional>

namespace {

// One browser of the Firefox family: its profiles folder under the home (legacy layout) and
// under the XDG config folder (none where the browser does not use it), the "common" folder
// of its snap, which the snap takes as its home, and its flatpak id, whose home is
// ".var/app/<id>" with the XDG config folder "config" inside.
struct FirefoxBrowser {
    const char* underHome;
    // Null where the browser has no XDG layout; firefoxInstalls then lists only underHome.
    const char* underConfig;
    const char* snapHome;
    const char* flatpakId;
};

// The order here is the order of firefoxInstalls, of folders() and so of the open pages.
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

// With home "/home/u" and id "org.mozilla.firefox" this gives
// "/home/u/.var/app/org.mozilla.firefox".
QString flatpakHome(const QString& home, const char* id) {
    return joined(home, ".var/app/") + QLatin1String(id);
}

constexpr qint64 maxProfilesIniBytes = 1 << 20;

// The profile folders one profiles.ini lists, in the order of its "ProfileN" sections.
QStringList listedFolders(const QString& installFolder) {
    const auto bytes =
        OutsideFile::read(QDir(installFolder).filePath(QStringLiteral("profiles.ini")),
                          maxProfilesIniBytes, OutsideFile::Beyond::refuse);
    if (!bytes)
        return {};
    static const QRegularExpression profileSection(QStringLiteral("^\\[Profile\\d+\\]$"));
    QStringList folders;
    QHash<QString, QString> keys;
    bool inProfile = false;
    // Runs at each section header and once after the last line, so the final section is not lost.
    // Only a "[ProfileN]" section with a non-empty Path adds a folder; with IsRelative=1 a Path of
    // "Profiles/x.default" becomes "<install>/Profiles/x.default", otherwise it is taken as it
    // stands. Clearing keeps one section's keys out of the next.
    const auto endSection = [&] {
        const QString path = keys.value(QStringLiteral("Path"));
        if (inProfile && !path.isEmpty()) {
            folders.append(keys.value(QStringLiteral("IsRelative")) == u"1"
                               ? QDir(installFolder).filePath(path)
                               : path);
        }
        keys.clear();
    };
    for (const QByteArray& rawLine : bytes->split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.startsWith(u'[')) {
            endSection();
            // The whole trimmed line must match: "[Profile0]" counts, "[General]" does not.
            inProfile = profileSection.match(line).hasMatch();
        } else if (const qsizetype equals = line.indexOf(u'='); equals > 0) {
            keys.insert(line.first(equals).trimmed(), line.sliced(equals + 1).trimmed());
        }
    }
    endSection();
    return folders;
}

// "Default" first, then "Profile N" by N.
QStringList profileFoldersOf(const QDir& userData) {
    // Default takes -1 so it sorts before any numbered profile; N is compared as a number, so
    // "Profile 2" comes before "Profile 10". Folders of any other name are skipped.
    static const QRegularExpression profileName(QStringLiteral("^(?:Default|Profile (\\d+))$"));
    QList<std::pair<qint64, QString>> profiles;
    for (const QString& name : userData.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = profileName.match(name);
        if (match.hasMatch())
            profiles.append({match.hasCaptured(1) ? match.captured(1).toLongLong() : -1, name});
    }
    std::sort(profiles.begin(), profiles.end());
    QStringList folders;
    for (const auto& profile : profiles)
        folders.append(userData.filePath(profile.second));
    return folders;
}

} // namespace

// isAbsolutePath is false for an empty string too, so it also falls back to ".config". The
// fallback reads home_, as home was moved from; home_ is declared before configHome_, so it is set
// first.
BrowserLocations::BrowserLocations(QString home, const QString& configHome)
    : home_(std::move(home)), configHome_(QDir::isAbsolutePath(configHome)
                                              ? configHome
                                              : QDir(home_).filePath(QStringLiteral(".config"))) {}

QStringList BrowserLocations::firefoxInstalls() const {
    QStringList folders;
    for (const FirefoxBrowser& browser : firefoxBrowsers) {
        // The XDG folder goes in before the legacy one, so when both are one folder on the disk
        // onceEach keeps the XDG path.
        const auto bothLayouts = [&](const QString& home, const QString& config) {
            if (browser.underConfig)
                folders.append(joined(config, browser.underConfig));
            folders.append(joined(home, browser.underHome));
        };
        bothLayouts(home_, configHome_);
        if (browser.snapHome) {
            const QString snapHome = joined(home_, browser.snapHome);
            // A snap's config folder is ".config" in its common folder; a flatpak's is "config"
            // without the dot.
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
        // Chromium-family browsers use only the XDG layout: config folder, snap folder, then the
        // flatpak's config folder.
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
        // canonicalFilePath is empty for a path that does not exist, so such a folder is keyed by
        // its absolute path; the first spelling given is kept, not the canonical one.
        const QString canonical = info.canonicalFilePath();
        const QString key = canonical.isEmpty() ? info.absoluteFilePath() : canonical;
        if (!seen.contains(key)) {
            seen.insert(key);
            once.append(folder);
        }
    }
    return once;
}

FirefoxProfiles::FirefoxProfiles(const QString& home, const QString& configHome)
    : locations_(home, configHome) {}

QStringList FirefoxProfiles::folders() const {
    QStringList folders;
    for (const QString& install : locations_.firefoxInstalls())
        folders += listedFolders(install);
    return BrowserLocations::onceEach(folders);
}

QList<OpenPage> FirefoxProfiles::openPages(const DesktopModule& desktop) const {
    QList<OpenPage> pages;
    for (const QString& folder : folders()) {
        if (!isRunning(folder))
            continue;
        const QString session =
            QDir(folder).filePath(QStringLiteral("sessionstore-backups/recovery.jsonlz4"));
        const QDateTime writtenAt = QFileInfo(session).lastModified();
        QList<OpenPage> ofProfile = FirefoxSession::readOpenPages(session);
        BrowserHistory::ofFirefox(folder).update(ofProfile, writtenAt, desktop);
        pages += ofProfile;
    }
    return pages;
}

bool FirefoxProfiles::isRunning(const QString& folder) {
    // The target made absolute against the profile folder; the process id ends it.
    const QString target = QFileInfo(QDir(folder).filePath(QStringLiteral("lock"))).symLinkTarget();
    // The last ":+" is taken, so "<folder>/<address>:+4321" yields 4321. With no link the target
    // is empty, marker is -1 and isNumber stays false, so the profile counts as stopped.
    const qsizetype marker = target.lastIndexOf(QStringLiteral(":+"));
    bool isNumber = false;
    const int pid = marker < 0 ? 0 : target.sliced(marker + 2).toInt(&isNumber);
    return isNumber && isLiveProcess(pid);
}

ChromiumProfiles::ChromiumProfiles(const QString& home, const QString& configHome)
    : locations_(home, configHome) {}

QList<OpenPage> ChromiumProfiles::openPages(const DesktopModule& desktop) const {
    QList<OpenPage> pages;
    for (const QString& folder : locations_.chromiumUserData()) {
        const QDir userData(folder);
        if (!SingletonLock::isHeld(userData.path()))
            continue;
        for (const QString& profile : profileFoldersOf(userData)) {
            const QString sessionFile = sessionFileOf(profile);
            // A profile with neither a Session_ file nor "Current Session" adds nothing.
            if (sessionFile.isEmpty())
                continue;
            const QDateTime writtenAt = QFileInfo(sessionFile).lastModified();
            // Read with the cut policy up to maxSessionBytes, 128 << 20 bytes; profiles.ini uses
            // refuse instead.
            const auto bytes =
                OutsideFile::read(sessionFile, maxSessionBytes, OutsideFile::Beyond::cut);
            if (!bytes)
                continue;
            QList<OpenPage> ofProfile = ChromiumSession(*bytes).openPages();
            BrowserHistory::ofChromium(profile).update(ofProfile, writtenAt, desktop);
            pages += ofProfile;
        }
    }
    return pages;
}

QString ChromiumProfiles::sessionFileOf(const QString& profileFolder) {
    const QDir sessions(QDir(profileFolder).filePath(QStringLiteral("Sessions")));
    const QFileInfoList files =
        sessions.entryInfoList({QStringLiteral("Session_*")}, QDir::Files, QDir::Time);
    const QFileInfo* newest = nullptr;
    std::optional<quint64> highest;
    for (const QFileInfo& file : files) {
        bool isNumber = false;
        // mid(8) drops "Session_", the filter's eight-character prefix; "Session_133" gives 133.
        // The highest number wins whatever the times, and on a tie the first listed stays, since
        // the test is strict.
        const quint64 number = file.fileName().mid(8).toULongLong(&isNumber);
        if (isNumber && (!highest || number > *highest)) {
            highest = number;
            newest = &file;
        }
    }
    // Reached only when no name after "Session_" is a number.
    if (!newest && !files.isEmpty())
        newest = &files.first(); // QDir::Time lists the newest first
    if (newest)
        return newest->filePath();
    const QString current = QDir(profileFolder).filePath(QStringLiteral("Current Session"));
    return QFile::exists(current) ? current : QString();
}
