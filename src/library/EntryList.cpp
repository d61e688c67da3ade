#include "EntryList.h"

#include "platform/Codec.h"

#include <cstring>

void EntryList::assign(const QStringList& lines) {
    lines_ = lines;
    bytes_.clear();
}

void EntryList::append(const QString& line) {
    lines_.append(line);
    if (!bytes_.isEmpty())
        bytes_.append(QByteArray());
}

void EntryList::replace(qsizetype row, const QString& line) {
    lines_[row] = line;
    if (!bytes_.isEmpty())
        bytes_[row] = QByteArray();
}

void EntryList::removeAt(qsizetype row) {
    lines_.removeAt(row);
    if (!bytes_.isEmpty())
        bytes_.removeAt(row);
}

QString EntryList::takeAt(qsizetype row) {
    if (!bytes_.isEmpty())
        bytes_.removeAt(row);
    return lines_.takeAt(row);
}

void EntryList::appendEncodedTo(QByteArray& out) const {
    bytes_.resize(lines_.size());
    qsizetype total = 0;
    for (qsizetype row = 0; row < lines_.size(); ++row) {
        if (lines_[row].isEmpty())
            continue;
        if (bytes_[row].isNull())
            bytes_[row] = Codec::encode(lines_[row]);
        total += bytes_[row].size() + 2;
    }
    const qsizetype start = out.size();
    out.resize(start + total);
    char* at = out.data() + start;
    for (qsizetype row = 0; row < lines_.size(); ++row) {
        const QByteArray& bytes = bytes_[row];
        if (lines_[row].isEmpty())
            continue;
        std::memcpy(at, bytes.constData(), bytes.size());
        at += bytes.size();
        *at++ = '\r';
        *at++ = '\n';
    }
}
