/*
 * Wraps an SQLite connection opened read-write on an existing file. open hands back an owner whose
 * deleter closes the handle, and query prepares, binds, steps and converts each row, finalizing
 * the statement on every path out.
 */
#include "platform/SqliteDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

void SqliteDatabase::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

std::optional<SqliteDatabase> SqliteDatabase::open(const QString& path) {
    // A missing path or a folder is refused before SQLite is asked; without SQLITE_OPEN_CREATE no
    // file is made.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // Wrapped before the result is checked: SQLite may hand back a handle even when opening fails,
    // and the owner closes it either way.
    SqliteDatabase database(raw);
    if (opened != SQLITE_OK)
        return std::nullopt;
    return database;
}

bool SqliteDatabase::query(const char* sql, const QStringList& parameters,
                           const std::function<void(const QVariantList&)>& row) const {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
        return false;
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement,
                                                                          sqlite3_finalize);
    for (int i = 0; i < parameters.size(); ++i) {
        const QByteArray text = parameters[i].toUtf8();
        // Parameter indices start at 1; SQLITE_TRANSIENT makes SQLite copy the text, since the
        // QByteArray ends with this iteration.
        if (sqlite3_bind_text(statement, i + 1, text.constData(), int(text.size()),
                              SQLITE_TRANSIENT) != SQLITE_OK)
            return false;
    }
    int step;
    QVariantList columns;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        columns.clear();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            switch (sqlite3_column_type(statement, column)) {
            case SQLITE_NULL:
                columns.append(QVariant());
                break;
            case SQLITE_INTEGER:
                columns.append(qint64(sqlite3_column_int64(statement, column)));
                break;
            // Every other type, floats and blobs included, is read through its text form.
            default:
                columns.append(QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                    sqlite3_column_bytes(statement, column)));
            }
        }
        row(columns);
    }
    // SQLITE_DONE means all rows were read; an error part-way returns false after earlier rows
    // already reached row.
    return step == SQLITE_DONE;
}
