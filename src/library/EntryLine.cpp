#include "EntryLine.h"

#include "platform/Codec.h"
#include "platform/Text.h"

namespace {

constexpr qsizetype addressColumn = 22; // 0-based start of column 23

// A count column's number; anything else, a sign included, is 0 so that a visit keeps the
// line's columns.
int number(QStringView digits) {
    bool ok = false;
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
    QString line = QStringLiteral("932767");
    line.append(letter);
    return line + name.leftJustified(nameWidth, u' ') + address;
}

QStringView EntryLine::letter(QStringView line) {
    return line.mid(6, 1);
}

QString EntryLine::siteName(QStringView line) {
    return Spaces::trim(line.mid(7, nameWidth)).toString();
}

QStringView EntryLine::address(QStringView line) {
    if (line.size() <= addressColumn)
        return {};
    return Spaces::trim(line.mid(addressColumn));
}

QByteArrayView EntryLine::siteNameBytes(QByteArrayView line) {
    const qsizetype start = Codec::byteOffsetOf(line, 7);
    const QByteArrayView rest = line.sliced(start);
    return Spaces::trim(rest.first(Codec::byteOffsetOf(rest, nameWidth)));
}

QByteArrayView EntryLine::letterBytes(QByteArrayView line) {
    const qsizetype start = Codec::byteOffsetOf(line, 6);
    const QByteArrayView rest = line.sliced(start);
    return rest.first(Codec::byteOffsetOf(rest, 1));
}

QByteArrayView EntryLine::addressBytes(QByteArrayView line) {
    const qsizetype start = Codec::byteOffsetOf(line, addressColumn);
    return start < line.size() ? Spaces::trim(line.sliced(start)) : QByteArrayView();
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
    return (10 - rank(line)) * fullCountdown - countdown(line);
}

QString EntryLine::visited(QStringView line) {
    int g = rank(line);
    int c = countdown(line);
    if (g <= 0 && c <= 0)
        return line.toString();
    if (c == 0) {
        --g;
        c = fullCountdown;
    }
    --c;
    QString result = QString::number(g) + QString::number(c).rightJustified(5, u'0');
    result.append(line.mid(6));
    return result;
}

QString EntryLine::withLetter(QStringView line, QStringView newLetter) {
    QString result = line.left(6).toString();
    result.append(newLetter);
    result.append(line.mid(7));
    return result;
}
