#pragma once

#include "library/EntryLine.h"

#include <QString>

// An entry line that has been visited so many times: the rank digit and countdown that
// EntryLine::visits reads back as visits.
inline QString visitedEntryLine(int visits, const QString& letter, const QString& name,
                                const QString& address) {
    const int rank = 9 - visits / EntryLine::fullCountdown;
    const int countdown = EntryLine::fullCountdown - visits % EntryLine::fullCountdown;
    return QString::number(rank) + QStringLiteral("%1").arg(countdown, 5, 10, QChar(u'0')) +
           EntryLine::make(letter, name, address).mid(6);
}
