#pragma once

#include "platform/SqliteReader.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

struct sqlite3;

// An SQLite database file opened for queries; its log or journal is replayed or rolled back
// on opening. Files other programs own are read through SqliteSnapshot. A statement stops
// past statementBudget; a value larger than maxValueBytes fails it.
class SqliteDatabase : public SqliteReader {
public:
    static constexpr std::chrono::milliseconds statementBudget{2000};
    static constexpr qsizetype maxValueBytes = 8 << 20;

    // nullopt when the file is missing or cannot be opened.
    static std::optional<SqliteDatabase> open(const QString& path);

    bool query(const char* sql, const QStringList& parameters,
               const std::function<void(const QVariantList&)>& row) const override;
    bool isTable(const QString& name) const override;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };
    explicit SqliteDatabase(sqlite3* database) : database_(database) {}

    std::unique_ptr<sqlite3, Closer> database_;
};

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
