#include "PinyinMatch.h"

#include "find/UnihanTables.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>

namespace {

// Positions are bits of a 64-bit mask.
constexpr size_t maxWordLength = 63;
constexpr int digitBits = 26;
constexpr int otherBits = 36;
constexpr int otherBitCount = 64 - otherBits;

std::span<const uint16_t> readingsOf(char16_t c) {
    using namespace UnihanTables;
    const uint16_t* row = nullptr;
    if (c >= hanFirst && c <= hanLast) {
        row = hanReadings[c - hanFirst];
    } else {
        const OtherHan* end = otherHan + otherHanCount;
        const OtherHan* other =
            std::lower_bound(otherHan, end, c, [](const OtherHan& o, char16_t wanted) {
                return o.character < wanted;
            });
        if (other == end || other->character != c)
            return {};
        row = other->readings;
    }
    return {row, size_t(std::find(row, row + maxReadings, 0) - row)};
}

uint64_t bit(int n) {
    return uint64_t(1) << n;
}

// lve and nve are also typed lue and nue.
bool syllableHas(const char* syllable, size_t length, size_t k, char16_t typed) {
    if (typed == char16_t(syllable[k]))
        return true;
    return k == 1 && length == 3 && typed == u'u' && syllable[1] == 'v' && syllable[2] == 'e';
}

} // namespace

PinyinMatch::PinyinMatch(QStringView foldedWord) {
    for (const QChar c : foldedWord)
        word_ += c.unicode() == u'ü' ? u'v' : c.unicode();
    letters_ = lettersOf(QStringView(word_));
}

uint64_t PinyinMatch::lettersOf(QStringView foldedText) {
    uint64_t letters = 0;
    for (const QChar qc : foldedText) {
        const char16_t c = qc.unicode();
        if (c >= u'a' && c <= u'z') {
            letters |= bit(c - u'a');
        } else if (c == u'ü') {
            letters |= bit(u'v' - u'a');
        } else if (c >= u'0' && c <= u'9') {
            letters |= bit(digitBits + (c - u'0'));
        } else {
            letters |= bit(otherBits + int((uint32_t(c) * 2654435761u >> 16) % otherBitCount));
            for (const uint16_t id : readingsOf(c)) {
                for (const char* s = UnihanTables::syllables[id]; *s; ++s) {
                    letters |= bit(*s - 'a');
                    if (*s == 'v')
                        letters |= bit(u'u' - u'a');
                }
            }
        }
    }
    return letters;
}

PinyinMatch::Step PinyinMatch::step(uint64_t from, char16_t c) const {
    Step out;
    const size_t m = word_.size();
    auto reach = [&](size_t position) {
        if (position == m)
            out.ends = true;
        else
            out.next |= bit(int(position));
    };
    const std::span<const uint16_t> readings = readingsOf(c);
    while (from) {
        const size_t p = size_t(std::countr_zero(from));
        from &= from - 1;
        if (word_[p] == c)
            reach(p + 1);
        for (const uint16_t id : readings) {
            const char* syllable = UnihanTables::syllables[id];
            const size_t length = std::strlen(syllable);
            size_t k = 0;
            while (k < length && p + k < m && syllableHas(syllable, length, k, word_[p + k]))
                ++k;
            if (k == 0)
                continue;
            if (p + k == m) {
                out.ends = true; // a beginning of the syllable ends the word
                continue;
            }
            reach(p + 1); // the initial
            if (k >= 2 && syllable[1] == 'h' && std::strchr("zcs", syllable[0]))
                reach(p + 2);
            if (k == length)
                reach(p + length);
        }
    }
    return out;
}

PinyinMatch::Reach PinyinMatch::in(QStringView foldedName) const {
    if (word_.empty() || word_.size() > maxWordLength)
        return Reach::None;
    // Two runs at once: from the first character only, and from any character.
    uint64_t fromFirst = 1;
    uint64_t fromAny = 0;
    bool part = false;
    for (qsizetype j = 0; j < foldedName.size(); ++j) {
        const char16_t c = foldedName[j].unicode();
        if (c == u' ')
            continue; // a space inside a name is passed over
        const bool last = j == foldedName.size() - 1;
        if (fromFirst) {
            const Step first = step(fromFirst, c);
            if (first.ends && last)
                return Reach::Whole;
            part = part || first.ends;
            fromFirst = first.next;
        }
        const Step any = step(fromAny | 1, c);
        part = part || any.ends;
        if (part && !fromFirst)
            return Reach::Part;
        fromAny = any.next;
    }
    return part ? Reach::Part : Reach::None;
}
