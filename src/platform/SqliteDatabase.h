#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

struct sqlite3;

// An SQLite database file of the program's own opened for queries; its log or journal is
// replayed or rolled back on opening. Files other programs own are read through
// SqliteSnapshot.
class SqliteDatabase {
public:
    // nullopt when the file is missing or cannot be opened.
    static std::optional<SqliteDatabase> open(const QString& path);

    // Runs one statement with its "?" parameters bound to texts, calling row with the
    // columns of each result row (text, integer or null). False when it fails.
    bool query(const char* sql, const QStringList& parameters,
               const std::function<void(const QVariantList&)>& row) const;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };
    explicit SqliteDatabase(sqlite3* database) : database_(database) {}

    std::unique_ptr<sqlite3, Closer> database_;
};
