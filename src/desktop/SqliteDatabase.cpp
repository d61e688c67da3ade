/*
 * SqliteDatabase opens a file read-write with a value length limit and runs prepared statements
 * with bound text parameters under a time budget, passing each row as a QVariantList to a
 * callback. SqliteSnapshot copies a database and its companions into a temporary folder, repeats
 * the copy while their stamps change, then opens the copy through SqliteDatabase. Because folder_
 * is declared before database_, the database closes before the folder is removed.
 */
#include "desktop/SqliteDatabase.h"

#include "platform/Files.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <sqlite3.h>

namespace {

using Deadline = std::chrono::steady_clock::time_point;

// Stops a statement past its deadline (SQLite calls it every few thousand steps).
int pastDeadline(void* deadline) {
    // A nonzero return interrupts the statement, and query then returns false.
    return std::chrono::steady_clock::now() > *static_cast<const Deadline*>(deadline) ? 1 : 0;
}

} // namespace

void SqliteDatabase::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

std::optional<SqliteDatabase> SqliteDatabase::open(const QString& path) {
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // Wrapped before the result is checked, because SQLite can hand back a handle even when
    // opening fails, and that handle must still be closed.
    SqliteDatabase database(raw);
    if (opened != SQLITE_OK)
        return std::nullopt;
    // Caps string and blob length at 8 << 20 = 8388608 bytes.
    sqlite3_limit(raw, SQLITE_LIMIT_LENGTH, int(maxValueBytes));
    return database;
}

bool SqliteDatabase::query(const char* sql, const QStringList& parameters,
                           const std::function<void(const QVariantList&)>& row) const {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
        return false;
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement,
                                                                          sqlite3_finalize);
    // Parameter i goes to placeholder i + 1. SQLITE_TRANSIENT makes SQLite copy the bytes, since
    // text is freed after each pass.
    for (int i = 0; i < parameters.size(); ++i) {
        const QByteArray text = parameters[i].toUtf8();
        if (sqlite3_bind_text(statement, i + 1, text.constData(), int(text.size()),
                              SQLITE_TRANSIENT) != SQLITE_OK)
            return false;
    }
    // The 2000 ms budget starts after binding, not at preparation.
    Deadline deadline = std::chrono::steady_clock::now() + statementBudget;
    // The handler is checked every 1000 virtual machine steps. deadline is a local, so
    // handlerRemover clears the handler before query returns.
    sqlite3_progress_handler(database_.get(), 1000, pastDeadline, &deadline);
    const std::unique_ptr<sqlite3, void (*)(sqlite3*)> handlerRemover(
        database_.get(),
        [](sqlite3* database) { sqlite3_progress_handler(database, 0, nullptr, nullptr); });
    int step;
    QVariantList columns;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        columns.clear();
        // NULL becomes an invalid QVariant and INTEGER becomes qint64. Every other type, floats
        // and blobs included, is read as UTF-8 text.
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            switch (sqlite3_column_type(statement, column)) {
            case SQLITE_NULL:
                columns.append(QVariant());
                break;
            case SQLITE_INTEGER:
                columns.append(qint64(sqlite3_column_int64(statement, column)));
                break;
            default:
                columns.append(QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                    sqlite3_column_bytes(statement, column)));
            }
        }
        row(columns);
    }
    // An interrupt or error gives false even after some rows have reached the callback.
    return step == SQLITE_DONE;
}

bool SqliteDatabase::isTable(const QString& name) const {
    bool isTable = false;
    // With no matching row this stays false; a view or index gives 0, so only a table sets true.
    query("SELECT type = 'table' FROM sqlite_master WHERE name = ?", {name},
          [&](const QVariantList& row) { isTable = row[0].toLongLong() == 1; });
    return isTable;
}

namespace {

constexpr int maxAttempts = 3;

// The empty suffix stands for the database file itself.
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
        // Removing the earlier attempt's copy keeps a companion that has since vanished from
        // lingering beside the new copy.
        QFile::remove(to);
        const QFileInfo file(from);
        // A missing companion is skipped. A missing database has the empty suffix and so falls
        // through to copyable, which fails it.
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
    // At most 3 copies; the loop stops after the first copy during which no stamp changed.
    for (int attempt = 0; attempt < maxAttempts && !steady; ++attempt) {
        const auto before = stamps(path);
        if (!copyAll(path, copy))
            return std::nullopt;
        steady = stamps(path) == before;
    }
    std::optional<SqliteDatabase> database = SqliteDatabase::open(copy);
    if (!database)
        return std::nullopt;
    // The temporary folder moves into the snapshot, so the copy lives as long as the open
    // database.
    return SqliteSnapshot(std::move(folder), std::move(*database));
}
