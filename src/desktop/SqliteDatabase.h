#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

struct sqlite3;

// An SQLite database file opened for queries; its log or journal is replayed or rolled back
// on opening. Files other programs own are read through SqliteSnapshot. Their contents are
// outside input, so a statement stops past a time budget and a value past a size bound fails it.
class SqliteDatabase {
public:
    static constexpr std::chrono::milliseconds statementBudget{2000};
    static constexpr qsizetype maxValueBytes = 8 << 20;

    // nullopt when the file is missing or cannot be opened.
    static std::optional<SqliteDatabase> open(const QString& path);

    // Runs one statement with its "?" parameters bound to texts, calling row with the
    // columns of each result row (text, integer or null). False when it fails, runs past
    // statementBudget or meets a value larger than maxValueBytes.
    bool query(const char* sql, const QStringList& parameters,
               const std::function<void(const QVariantList&)>& row) const;
    // True when name is a table (not a view, whose query could be endless).
    bool isTable(const QString& name) const;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };
    explicit SqliteDatabase(sqlite3* database) : database_(database) {}

    std::unique_ptr<sqlite3, Closer> database_;
};
