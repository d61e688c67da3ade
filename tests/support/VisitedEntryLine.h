#pragma once

#include "library/EntryLine.h"
#include "library/LibraryFile.h"

#include <QList>
#include <QString>
#include <QStringList>

// An entry line that has been visited so many times: the rank digit and countdown that
// EntryLine::visits reads back as visits.
inline QString visitedEntryLine(int visits, const QString& letter, const QString& name,
                                const QString& address) {
    const int rank = 9 - visits / EntryLine::fullCountdown;
    const int countdown = EntryLine::fullCountdown - visits % EntryLine::fullCountdown;
    return QString::number(rank) + QStringLiteral("%1").arg(countdown, 5, 10, QChar(u'0')) +
           EntryLine::make(letter, name, address).mid(6);
}

// An entry of a library file written by a test.
struct VisitedEntry {
    QString letter;
    QString name;
    QString address;
    int visits = 0;
};

inline QString visitedEntryLine(const VisitedEntry& e) {
    return visitedEntryLine(e.visits, e.letter, e.name, e.address);
}

// The lines of a library file: its count line, its categories, its entries.
inline QStringList libraryFileLines(const QStringList& categories,
                                    const QList<VisitedEntry>& entries) {
    QStringList lines{LibraryFile::countLine(int(categories.size()))};
    lines += categories;
    for (const VisitedEntry& e : entries)
        lines << visitedEntryLine(e);
    return lines;
}
