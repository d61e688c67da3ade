#include "desktop/SqliteSnapshot.h"

#include "platform/OutsideFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int maxAttempts = 3;

const char* const companions[] = {"", "-wal", "-journal"};

// Size and modification time of the database and its companions, to tell whether the owner
// wrote while they were copied; a missing file counts as size -1.
QList<std::pair<qint64, QDateTime>> stamps(const QString& path) {
    QList<std::pair<qint64, QDateTime>> stamps;
    for (const char* suffix : companions) {
        const QFileInfo file(path + QLatin1String(suffix));
        stamps.append({file.exists() ? file.size() : -1, file.lastModified()});
    }
    return stamps;
}

bool copyable(const QFileInfo& file) {
    return file.isFile() && file.size() <= SqliteSnapshot::maxFileBytes;
}

// Copies the database and each companion that exists into copy's place; false on failure.
bool copyAll(const QString& path, const QString& copy) {
    for (const char* suffix : companions) {
        const QString from = path + QLatin1String(suffix);
        const QString to = copy + QLatin1String(suffix);
        QFile::remove(to);
        const QFileInfo file(from);
        if (!file.exists() && *suffix)
            continue;
        if (!copyable(file) || !OutsideFile::copy(from, to, SqliteSnapshot::maxFileBytes))
            return false;
        QFile(to).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    return true;
}

} // namespace

SqliteSnapshot::SqliteSnapshot(std::unique_ptr<QTemporaryDir> folder, SqliteDatabase database)
    : folder_(std::move(folder)), database_(std::move(database)) {}

std::optional<SqliteSnapshot> SqliteSnapshot::of(const QString& given) {
    // Behind a link, the log and journal lie beside the database itself.
    const QString path = QFileInfo(given).canonicalFilePath();
    if (path.isEmpty() || !copyable(QFileInfo(path)))
        return std::nullopt;
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        return std::nullopt;
    const QString copy = folder->filePath(QStringLiteral("database"));
    // When the owner kept writing through every attempt, the last copy is used: SQLite then
    // finds it consistent or fails its queries.
    bool steady = false;
    for (int attempt = 0; attempt < maxAttempts && !steady; ++attempt) {
        const auto before = stamps(path);
        if (!copyAll(path, copy))
            return std::nullopt;
        steady = stamps(path) == before;
    }
    std::optional<SqliteDatabase> database = SqliteDatabase::open(copy);
    if (!database)
        return std::nullopt;
    return SqliteSnapshot(std::move(folder), std::move(*database));
}
