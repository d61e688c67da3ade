#include "EntryList.h"

#include "platform/Codec.h"

#include <cstring>

void EntryList::assign(const QStringList& lines) {
    lines_ = lines;
    bytes_ = QList<QByteArray>(lines.size());
}

void EntryList::append(const QString& line) {
    lines_.append(line);
    bytes_.append(QByteArray());
}

void EntryList::replace(qsizetype row, const QString& line) {
    lines_[row] = line;
    bytes_[row] = QByteArray();
}

void EntryList::removeAt(qsizetype row) {
    lines_.removeAt(row);
    bytes_.removeAt(row);
}

QString EntryList::takeAt(qsizetype row) {
    bytes_.removeAt(row);
    return lines_.takeAt(row);
}

void EntryList::appendEncodedTo(QByteArray& out) const {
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
