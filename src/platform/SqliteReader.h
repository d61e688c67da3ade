#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// Queries on an SQLite database read from outside input; each statement stops past a time
// budget and a value past a size bound fails it.
class SqliteReader {
public:
    virtual ~SqliteReader() = default;
    // Runs one statement with its "?" parameters bound to texts, calling row with the
    // columns of each result row (text, integer or null). False when it fails, runs too long
    // or meets a value too large.
    virtual bool query(const char* sql, const QStringList& parameters,
                       const std::function<void(const QVariantList&)>& row) const = 0;
    // True when name is a table (not a view, whose query could be endless).
    virtual bool isTable(const QString& name) const = 0;
};
