#pragma once

#include "desktop/SqliteDatabase.h"
#include "platform/SqliteReader.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>

// A private copy of an SQLite database that another program keeps open and writes. The file
// is copied together with its write-ahead log ("-wal") or rollback journal ("-journal"), so
// that opening the copy replays or rolls back what the owner had in flight and sees its last
// committed state; a copy taken while the owner wrote is taken again. The original is never
// opened, locked or written. A link is followed first, so the companions beside the database
// itself are copied.
class SqliteSnapshot : public SqliteReader {
public:
    // Larger files, and anything that is not a plain file, are not copied.
    static constexpr qint64 maxFileBytes = qint64(1) << 30;

    // nullopt when the database is missing, too large, cannot be copied or opened.
    static std::optional<SqliteSnapshot> of(const QString& path);

    const SqliteDatabase& database() const { return database_; }

    bool query(const char* sql, const QStringList& parameters,
               const std::function<void(const QVariantList&)>& row) const override {
        return database_.query(sql, parameters, row);
    }
    bool isTable(const QString& name) const override { return database_.isTable(name); }

private:
    SqliteSnapshot(std::unique_ptr<QTemporaryDir> folder, SqliteDatabase database);

    std::unique_ptr<QTemporaryDir> folder_; // removed after the database is closed
    SqliteDatabase database_;
};
