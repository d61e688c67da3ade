/*
 * Lists the pages open in Chromium-family browsers under one config folder. Each user-data folder
 * below whose singleton lock is held is searched for profile folders in "Default", then "Profile
 * N" order. Each profile's newest session file is read up to maxSessionBytes and parsed by
 * ChromiumSession. Titles it lacks are filled from that profile's history. Pages are concatenated
 * in folder order, then profile order, and a profile without a readable session file adds none.
 */
#include "quicksave/ChromiumProfiles.h"

#include "platform/OutsideFile.h"
#include "quicksave/ChromiumHistory.h"
#include "quicksave/ChromiumSession.h"
#include "quicksave/SingletonLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace {

// One folder name per browser under the config root; their order here sets the order of the
// returned pages.
const char* const userDataFolders[] = {"chromium", "google-chrome", "BraveSoftware/Brave-Browser",
                                       "microsoft-edge", "vivaldi"};

// "Default" first, then "Profile N" by N.
QStringList profileFoldersOf(const QDir& userData) {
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

// An absolute configHome is used as it is; an empty or relative one falls back to home/.config.
ChromiumProfiles::ChromiumProfiles(const QString& home, const QString& configHome)
    : configRoot_(QDir::isAbsolutePath(configHome)
                      ? configHome
                      : QDir(home).filePath(QStringLiteral(".config"))) {}

QList<OpenPage> ChromiumProfiles::openPages() const {
    QList<OpenPage> pages;
    for (const char* folder : userDataFolders) {
        const QDir userData(QDir(configRoot_).filePath(QLatin1String(folder)));
        // Only a browser whose lock is held is read; the others are passed over without touching
        // their files.
        if (!SingletonLock::isHeld(userData.path()))
            continue;
        for (const QString& profile : profileFoldersOf(userData)) {
            const QString sessionFile = sessionFileOf(profile);
            if (sessionFile.isEmpty())
                continue;
            const auto bytes =
                OutsideFile::read(sessionFile, maxSessionBytes, OutsideFile::Beyond::cut);
            if (!std::holds_alternative<QByteArray>(bytes))
                continue;
            QList<OpenPage> ofProfile = ChromiumSession(std::get<QByteArray>(bytes)).openPages();
            // Titles are filled per profile, since each profile keeps its own history.
            ChromiumHistory(profile).fillMissingTitles(ofProfile);
            pages += ofProfile;
        }
    }
    return pages;
}

// Of "Session_13350000000000000" and "Session_13350000000000123", the higher number, the second,
// is chosen regardless of modification times.
QString ChromiumProfiles::sessionFileOf(const QString& profileFolder) {
    const QDir sessions(QDir(profileFolder).filePath(QStringLiteral("Sessions")));
    const QFileInfoList files =
        sessions.entryInfoList({QStringLiteral("Session_*")}, QDir::Files, QDir::Time);
    const QFileInfo* newest = nullptr;
    std::optional<quint64> highest;
    for (const QFileInfo& file : files) {
        bool isNumber = false;
        // mid(8) drops the eight characters of "Session_"; a suffix that is not all digits fails
        // toULongLong and takes no part in the ranking.
        const quint64 number = file.fileName().mid(8).toULongLong(&isNumber);
        if (isNumber && (!highest || number > *highest)) {
            highest = number;
            newest = &file;
        }
    }
    // No name carried a number: the most recently modified file is taken instead.
    if (!newest && !files.isEmpty())
        newest = &files.first(); // QDir::Time lists the newest first
    if (newest)
        return newest->filePath();
    // Only when Sessions holds no Session_* file; an empty result makes openPages skip the
    // profile.
    const QString current = QDir(profileFolder).filePath(QStringLiteral("Current Session"));
    return QFile::exists(current) ? current : QString();
}
