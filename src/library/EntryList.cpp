#include "EntryList.h"

#include "platform/Codec.h"
#include "platform/Files.h"

#include <algorithm>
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
    const char* const end = start + text_->size();
    std::vector<Span>& spans = ownSpans();
    // Room for lines of 16 bytes on average, more than a library file's lines ever number: the
    // list is not moved while it grows, so each page of a large one is written once, and room
    // that is never written costs no memory.
    spans.reserve(size_t(end - start - from) / 16 + 16);
    // A large list's pages are mapped a batch ahead of the lines that fill them.
    constexpr size_t spansPerBatch = 64 * 1024 / sizeof(Span);
    const bool mapsAhead = spans.capacity() >= 4 * spansPerBatch;
    size_t mapped = 0;
    forEachLineIn(start + from, end, [&](const char* line, const char* lineEnd) {
        if (mapsAhead && spans.size() == mapped) {
            const size_t batch = std::min(spansPerBatch, spans.capacity() - mapped);
            prefaultPages(spans.data() + mapped, qsizetype(batch * sizeof(Span)));
            mapped += batch;
        }
        spans.push_back({line - start, lineEnd - line});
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
    return view(spans().at(size_t(row)));
}

QStringList EntryList::lines() const {
    QStringList decoded;
    decoded.reserve(size());
    for (const Span& span : spans())
        decoded.append(Codec::decode(view(span)));
    return decoded;
}

void EntryList::append(const QString& line) {
    const Span span = store(line);
    ownSpans().push_back(span);
}

void EntryList::replace(qsizetype row, const QString& line) {
    forget(spans().at(size_t(row)));
    const Span span = store(line);
    ownSpans()[size_t(row)] = span;
}

void EntryList::removeAt(qsizetype row) {
    forget(spans().at(size_t(row)));
    std::vector<Span>& spans = ownSpans();
    spans.erase(spans.begin() + row);
}

QString EntryList::takeAt(qsizetype row) {
    QString line = at(row);
    removeAt(row);
    return line;
}

const std::vector<EntryList::Span>& EntryList::spans() const {
    static const std::vector<Span> none;
    return spans_ ? *spans_ : none;
}

std::vector<EntryList::Span>& EntryList::ownSpans() {
    if (!spans_)
        spans_ = std::make_shared<std::vector<Span>>();
    else if (spans_.use_count() > 1)
        spans_ = std::make_shared<std::vector<Span>>(*spans_);
    return *spans_;
}

EntryList::Span EntryList::store(const QString& line) {
    if (unusedBytes_ > text_->size() / 2) {
        // Most of the buffer is lines this list does not hold: copy its own into a fresh one.
        auto fresh = std::make_shared<QByteArray>();
        fresh->reserve(text_->size() - unusedBytes_);
        for (Span& span : ownSpans()) {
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
    for (const Span& span : spans())
        total += span.size > 0 ? span.size + 2 : 0;
    const qsizetype start = out.size();
    out.resize(start + total);
    char* at = out.data() + start;
    for (const Span& span : spans()) {
        if (span.size == 0)
            continue;
        std::memcpy(at, text_->constData() + span.start, size_t(span.size));
        at += span.size;
        *at++ = '\r';
        *at++ = '\n';
    }
}
