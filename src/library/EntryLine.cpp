/*
 * Reads and rewrites the fixed columns of an entry line in two forms: decoded text, where
 * positions are characters, and raw GBK bytes, where Codec::byteOffsetOf turns a character count
 * into a byte offset. The byte readers find one column's start and then count on from that slice,
 * so each offset is relative to the slice before it. Visit counts live in the first six characters
 * as a rank digit and a five-digit countdown; visits() turns them into a total and visited() steps
 * them one visit on.
 */
#include "EntryLine.h"

#include "platform/Codec.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

constexpr qsizetype letterColumn = 6;   // 0-based start of column 7
constexpr qsizetype nameColumn = 7;     // 0-based start of column 8
constexpr qsizetype addressColumn = 22; // 0-based start of column 23
// make() writes the padded name and the address back to back, so the address must start where the
// name's 15 characters end.
static_assert(addressColumn == nameColumn + EntryLine::nameWidth);
// Bytes enough for the six characters of the count columns, whatever they hold.
constexpr qsizetype countBytes = 12;

// A count column's number; anything else, a sign included, is 0 so that a visit keeps the
// line's columns.
int number(QStringView digits) {
    bool ok = false;
    // An empty view also fails to convert, so a line too short to hold a count column reads it as
    // 0.
    const int value = digits.toInt(&ok);
    return ok && value >= 0 ? value : 0;
}

int rank(QStringView line) {
    return number(line.left(1));
}
int countdown(QStringView line) {
    return number(line.mid(1, 5));
}

} // namespace

QString EntryLine::make(QStringView letter, const QString& name, const QString& address) {
    // Rank 9 and countdown 32767, which visits() reads as (10 - 9) * 32767 - 32767 = 0 visits.
    QString line = QStringLiteral("932767");
    line.append(letter);
    // leftJustified pads but does not cut, so a name longer than 15 characters moves the address
    // past column 23.
    return line + name.leftJustified(nameWidth, u' ') + address;
}

QStringView EntryLine::letter(QStringView line) {
    return line.mid(letterColumn, 1);
}

QString EntryLine::siteName(QStringView line) {
    return Spaces::trim(line.mid(nameColumn, nameWidth)).toString();
}

QStringView EntryLine::address(QStringView line) {
    if (line.size() <= addressColumn)
        return {};
    return Spaces::trim(line.mid(addressColumn));
}

QByteArrayView EntryLine::siteNameBytes(QByteArrayView line) {
    // The name's byte start is found first and its 15 characters are counted from there, because a
    // GBK character can take more than one byte.
    const qsizetype start = Codec::byteOffsetOf(line, nameColumn);
    const QByteArrayView rest = line.sliced(start);
    return Spaces::trim(rest.first(Codec::byteOffsetOf(rest, nameWidth)));
}

QByteArrayView EntryLine::letterBytes(QByteArrayView line) {
    const qsizetype start = Codec::byteOffsetOf(line, letterColumn);
    const QByteArrayView rest = line.sliced(start);
    return rest.first(Codec::byteOffsetOf(rest, 1));
}

QByteArrayView EntryLine::addressBytes(QByteArrayView line) {
    const qsizetype start = Codec::byteOffsetOf(line, addressColumn);
    // A line whose bytes end before column 23 gives an empty view instead of a slice past its end.
    return start < line.size() ? Spaces::trim(line.sliced(start)) : QByteArrayView();
}

EntryLine::ColumnBytes EntryLine::columnBytes(QByteArrayView line) {
    const qsizetype letterStart = Codec::byteOffsetOf(line, letterColumn);
    const QByteArrayView fromLetter = line.sliced(letterStart);
    // Each offset is taken within the slice that starts at the column before: the name starts one
    // character after the letter and ends 15 characters later.
    const qsizetype nameStart = Codec::byteOffsetOf(fromLetter, 1);
    const QByteArrayView fromName = fromLetter.sliced(nameStart);
    const qsizetype nameEnd = Codec::byteOffsetOf(fromName, nameWidth);
    return {fromLetter.first(nameStart), Spaces::trim(fromName.first(nameEnd)),
            nameEnd < fromName.size() ? Spaces::trim(fromName.sliced(nameEnd)) : QByteArrayView()};
}

bool EntryLine::reachesAddress(QByteArrayView line) {
    return Codec::byteOffsetOf(line, addressColumn) < line.size();
}

bool EntryLine::hasAddress(QByteArrayView line, QByteArrayView wanted) {
    // Most lines end otherwise: they are turned down before their columns are counted.
    if (!Spaces::trim(line).endsWith(wanted))
        return false;
    const qsizetype start = Codec::byteOffsetOf(line, addressColumn);
    return start < line.size() && Spaces::trim(line.sliced(start)) == wanted;
}

int EntryLine::visits(QStringView line) {
    // Example: rank 8 and countdown 32700 give 2 * 32767 - 32700 = 32834 visits; rank 0 and
    // countdown 0 give 327670, maxVisits.
    return (10 - rank(line)) * fullCountdown - countdown(line);
}

int EntryLine::visits(QByteArrayView line) {
    // Six ASCII digits are six characters; anything else is decoded first.
    if (line.size() >= 6 &&
        std::all_of(line.begin(), line.begin() + 6, [](char c) { return c >= '0' && c <= '9'; })) {
        int countdown = 0;
        for (qsizetype i = 1; i < 6; ++i)
            countdown = countdown * 10 + (line[i] - '0');
        return (10 - (line[0] - '0')) * fullCountdown - countdown;
    }
    // Only the first bytes are decoded, not the whole line; a sign or other non-digit lands here
    // and reads as 0 through number().
    return visits(Codec::decode(line.first(std::min(line.size(), countBytes))));
}

QString EntryLine::visited(QStringView line) {
    int g = rank(line);
    int c = countdown(line);
    // Rank and countdown both at 0 is the format's limit of 327670 visits: the line comes back
    // unchanged.
    if (g <= 0 && c <= 0)
        return line.toString();
    // The countdown borrows from the rank: rank 8, countdown 0 (65534 visits) becomes rank 7,
    // countdown 32766, which is 3 * 32767 - 32766 = 65535.
    if (c == 0) {
        --g;
        c = fullCountdown;
    }
    --c;
    // The countdown is padded back to five digits so the letter stays in column 7; "932767"
    // becomes "932766".
    QString result = QString::number(g) + QString::number(c).rightJustified(5, u'0');
    result.append(line.mid(6));
    return result;
}

QString EntryLine::withLetter(QStringView line, QStringView newLetter) {
    // The first six characters and everything after column 7 are kept, so only the letter changes.
    QString result = line.left(6).toString();
    result.append(newLetter);
    result.append(line.mid(7));
    return result;
}
