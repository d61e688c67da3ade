#include "EntryList.h"

#include "platform/Codec.h"

#include <bit>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

#ifdef __SSE2__
// One bit for each CR or LF of the 16 bytes at block.
uint64_t lineBreaksIn16(const char* block) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
    const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')),
                                        _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')));
    return uint16_t(_mm_movemask_epi8(breaks));
}
#endif

// Hands each CR or LF of [from, end) to take, in order. Where the processor compares many
// bytes at once, the breaks of 64 bytes are found together: a library file is short lines, and
// a search that stops at each would stop every few dozen bytes.
template <typename Take> void forEachLineBreak(const char* from, const char* end, Take take) {
#ifdef __SSE2__
    for (; end - from >= 64; from += 64) {
        uint64_t breaks = lineBreaksIn16(from) | lineBreaksIn16(from + 16) << 16 |
                          lineBreaksIn16(from + 32) << 32 | lineBreaksIn16(from + 48) << 48;
        for (; breaks != 0; breaks &= breaks - 1)
            take(from + std::countr_zero(breaks));
    }
#endif
    for (; from < end; ++from) {
        if (*from == '\r' || *from == '\n')
            take(from);
    }
}

// Hands take the start and end of each line of [from, end) that is not empty: CR LF, CR or LF
// end a line, and the empty pieces between them are no lines.
template <typename Take> void forEachLineIn(const char* from, const char* end, Take take) {
    const char* line = from;
    forEachLineBreak(from, end, [&](const char* lineBreak) {
        if (lineBreak > line)
            take(line, lineBreak);
        line = lineBreak + 1;
    });
    if (end > line)
        take(line, end);
}

} // namespace

EntryList::EntryList(QByteArray text, qsizetype from)
    : text_(std::make_shared<QByteArray>(std::move(text))) {
    const char* const start = text_->constData();
    forEachLineIn(start + from, start + text_->size(), [&](const char* line, const char* end) {
        spans_.push_back({line - start, end - line});
    });
}

void EntryList::forEachLine(QByteArrayView text, qsizetype from,
                            const std::function<void(QByteArrayView)>& take) {
    forEachLineIn(text.data() + from, text.data() + text.size(),
                  [&take](const char* line, const char* end) { take(QByteArrayView(line, end)); });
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
    return view(spans_.at(size_t(row)));
}

QStringList EntryList::lines() const {
    QStringList decoded;
    decoded.reserve(size());
    for (const Span& span : spans_)
        decoded.append(Codec::decode(view(span)));
    return decoded;
}

void EntryList::append(const QString& line) {
    spans_.push_back(store(line));
}

void EntryList::replace(qsizetype row, const QString& line) {
    forget(spans_.at(size_t(row)));
    spans_[size_t(row)] = store(line);
}

void EntryList::removeAt(qsizetype row) {
    forget(spans_.at(size_t(row)));
    spans_.erase(spans_.begin() + row);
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
