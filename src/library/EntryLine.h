#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// One URL entry as its fixed-column line: rank digit (1), countdown (2-6), category letter
// (7), site name padded to 15 characters (8-22), address (23 to the end). Positions count
// decoded characters.
namespace EntryLine {

constexpr int nameWidth = 15;
constexpr int fullCountdown = 32767;
constexpr int maxVisits = 327670;

// A new entry: "932767", the letter, the name padded to 15 characters, the address.
QString make(QStringView letter, const QString& name, const QString& address);

QStringView letter(QStringView line);
// Columns 8-22, surrounding spaces trimmed.
QString siteName(QStringView line);
// Column 23 to the end, surrounding spaces trimmed; empty for a line of 22 characters
// or fewer.
QStringView address(QStringView line);
// The same columns of a line's GBK bytes, as Codec decodes them.
QByteArrayView siteNameBytes(QByteArrayView line);
QByteArrayView letterBytes(QByteArrayView line);
// Column 23 to the end of a line's bytes, surrounding spaces trimmed; empty for a line that
// does not reach it.
QByteArrayView addressBytes(QByteArrayView line);
// The letter, site name and address of a line's bytes, cut as the three functions above cut
// them, in one walk over the line.
struct ColumnBytes {
    QByteArrayView letter;
    QByteArrayView siteName;
    QByteArrayView address;
};
ColumnBytes columnBytes(QByteArrayView line);
// True when the line's bytes reach column 23.
bool reachesAddress(QByteArrayView line);
// True when the line's bytes reach column 23 and its trimmed address equals the given
// one, both in GBK.
bool hasAddress(QByteArrayView line, QByteArrayView address);
// (10 - rank digit) * 32767 - countdown.
int visits(QStringView line);
// The same of a line's bytes, as of their decoded text.
int visits(QByteArrayView line);
// The line after one more visit. At the format's limit (327670) the line is kept.
QString visited(QStringView line);
// The line with column 7 replaced.
QString withLetter(QStringView line, QStringView letter);

} // namespace EntryLine
