#pragma once

#include "platform/SqliteReader.h"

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
class SqliteDatabase : public SqliteReader {
public:
    static constexpr std::chrono::milliseconds statementBudget{2000};
    static constexpr qsizetype maxValueBytes = 8 << 20;

    // nullopt when the file is missing or cannot be opened.
    static std::optional<SqliteDatabase> open(const QString& path);

    // A statement runs at most statementBudget; a value larger than maxValueBytes fails it.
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
