#include "EntryList.h"

#include "platform/Codec.h"
#include "platform/Prefault.h"
#include "platform/TextFile.h"

#include <cstring>

EntryList::EntryList(QByteArray text, qsizetype from) : text_(std::move(text)) {
    const char* const start = text_.constData();
    const QByteArrayView lines = QByteArrayView(text_).sliced(from);
    spans_.reserve(lines.count('\n') + 1);
    prefaultPages(spans_.data(), spans_.capacity() * qsizetype(sizeof(Span)));
    TextFile::forEachByteLine(lines, [&](QByteArrayView line) {
        if (!line.isEmpty())
            spans_.append({line.data() - start, line.size()});
        return true;
    });
}

EntryList EntryList::of(const QStringList& lines) {
    EntryList list;
    for (const QString& line : lines)
        list.append(line);
    return list;
}

QString EntryList::at(qsizetype row) const {
    return Codec::decode(bytesAt(row));
}

QByteArrayView EntryList::bytesAt(qsizetype row) const {
    return view(spans_.at(row));
}

QStringList EntryList::lines() const {
    QStringList decoded;
    decoded.reserve(spans_.size());
    for (const Span& span : spans_)
        decoded.append(Codec::decode(view(span)));
    return decoded;
}

void EntryList::append(const QString& line) {
    spans_.append(store(line));
}

void EntryList::replace(qsizetype row, const QString& line) {
    forget(spans_.at(row));
    spans_[row] = store(line);
}

void EntryList::removeAt(qsizetype row) {
    forget(spans_.at(row));
    spans_.removeAt(row);
}

QString EntryList::takeAt(qsizetype row) {
    QString line = at(row);
    removeAt(row);
    return line;
}

EntryList::Span EntryList::store(const QString& line) {
    if (unusedBytes_ > text_.size() / 2) {
        // Most of the buffer is lines that went: copy the live ones into a fresh one.
        QByteArray fresh;
        fresh.reserve(text_.size() - unusedBytes_);
        for (const Span& span : spans_)
            fresh.append(view(span));
        qsizetype start = 0;
        for (Span& span : spans_) {
            span.start = start;
            start += span.size;
        }
        text_ = std::move(fresh);
        unusedBytes_ = 0;
    }
    const Span span{text_.size(), 0};
    text_.append(Codec::encode(line));
    return {span.start, text_.size() - span.start};
}

void EntryList::forget(const Span& span) {
    unusedBytes_ += span.size;
}

void EntryList::appendEncodedTo(QByteArray& out) const {
    qsizetype total = 0;
    for (const Span& span : spans_)
        total += span.size > 0 ? span.size + 2 : 0;
    const qsizetype start = out.size();
    out.resize(start + total);
    char* at = out.data() + start;
    for (const Span& span : spans_) {
        if (span.size == 0)
            continue;
        std::memcpy(at, text_.constData() + span.start, size_t(span.size));
        at += span.size;
        *at++ = '\r';
        *at++ = '\n';
    }
}
