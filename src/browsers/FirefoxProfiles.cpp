/*
 * Finds Firefox profile folders by parsing each install's profiles.ini line by line. It reads the
 * open pages of the profiles whose lock link names a live process, each updated from that
 * profile's history. A folder named by several installs is kept once before use.
 */
#include "browsers/FirefoxProfiles.h"

#include "browsers/BrowserHistory.h"
#include "browsers/FirefoxSession.h"
#include "browsers/LiveProcess.h"
#include "platform/Files.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace {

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
    // Called at each new header and once at the end, so the last section is kept. Only ProfileN
    // sections with a nonempty Path add a folder; the keys of any other section are dropped.
    const auto endSection = [&] {
        const QString path = keys.value(QStringLiteral("Path"));
        if (inProfile && !path.isEmpty()) {
            // IsRelative=1 resolves Path against the install folder, so "abc.default" becomes
            // "<install>/abc.default"; otherwise Path is used as written.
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
            inProfile = profileSection.match(line).hasMatch();
        } else if (const qsizetype equals = line.indexOf(u'='); equals > 0) {
            keys.insert(line.first(equals).trimmed(), line.sliced(equals + 1).trimmed());
        }
    }
    endSection();
    return folders;
}

} // namespace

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
    // lastIndexOf is used, so only the last ":+" counts; "host:+4321" gives pid 4321.
    const qsizetype marker = target.lastIndexOf(QStringLiteral(":+"));
    bool isNumber = false;
    // With no link, no marker or no number after it, isNumber stays false and the profile counts
    // as not running.
    const int pid = marker < 0 ? 0 : target.sliced(marker + 2).toInt(&isNumber);
    return isNumber && isLiveProcess(pid);
}
