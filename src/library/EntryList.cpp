#include "EntryList.h"

#include "platform/Codec.h"

#include <cstring>

namespace {

// The first c in [from, end), or end.
const char* find(const char* from, const char* end, char c) {
    const void* found = std::memchr(from, c, size_t(end - from));
    return found ? static_cast<const char*>(found) : end;
}

} // namespace

EntryList::EntryList(QByteArray text, qsizetype from)
    : text_(std::make_shared<QByteArray>(std::move(text))) {
    // CR LF, CR or LF end a line; the empty pieces between them are no lines.
    const char* const start = text_->constData();
    const char* const end = start + text_->size();
    for (const char* at = start + from; at < end;) {
        const char* const lf = find(at, end, '\n');
        for (const char* piece = at; piece < lf;) {
            const char* const cr = find(piece, lf, '\r');
            if (cr > piece)
                spans_.append({piece - start, cr - piece});
            piece = cr < lf ? cr + 1 : lf;
        }
        at = lf < end ? lf + 1 : end;
    }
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
    if (unusedBytes_ > text_->size() / 2) {
        // Most of the buffer is lines this list does not hold: copy its own into a fresh one.
        auto fresh = std::make_shared<QByteArray>();
        fresh->reserve(text_->size() - unusedBytes_);
        for (Span& span : spans_) {
            const qsizetype start = fresh->size();
            fresh->append(view(span));
            span.start = start;
        }
        text_ = std::move(fresh);
        unusedBytes_ = 0;
    }
    const qsizetype start = text_->size();
    text_->append(Codec::encode(line));
    return {start, text_->size() - start};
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
        std::memcpy(at, text_->constData() + span.start, size_t(span.size));
        at += span.size;
        *at++ = '\r';
        *at++ = '\n';
    }
}
