/*
 * Runs a typed word as a set of word positions held in a 64-bit mask. For each name character,
 * step moves every live position forward by the character itself, a reading's initial, zh, ch or
 * sh, a whole syllable, or a syllable prefix that ends the word. The in method runs two such masks
 * side by side to tell a whole-name match from a match over consecutive characters. lettersOf
 * builds the letter masks that mayFind uses as a quick filter before in is tried.
 */
#include "PinyinMatch.h"

#include "find/UnihanTables.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>

namespace {

// Positions are bits of a 64-bit mask.
constexpr size_t maxWordLength = 63;
// Letters take bits 0 to 25, digits 26 to 35, and every other character one of the 28 bits from 36
// to 63.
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
    // The row ends at its first zero id, or after maxReadings ids when it has none.
    return {row, size_t(std::find(row, row + maxReadings, 0) - row)};
}

uint64_t bit(int n) {
    return uint64_t(1) << n;
}

// A character's own bit: letters (ü as v), digits, and the other characters hashed.
uint64_t bitOf(char16_t c) {
    if (c >= u'a' && c <= u'z')
        return bit(c - u'a');
    if (c == u'ü')
        return bit(u'v' - u'a');
    if (c >= u'0' && c <= u'9')
        return bit(digitBits + (c - u'0'));
    // Different characters can share a bit, so the masks can only rule a name out, never prove a
    // match.
    return bit(otherBits + int((uint32_t(c) * 2654435761u >> 16) % otherBitCount));
}

// lve and nve are also typed lue and nue.
bool syllableHas(const char* syllable, size_t k, char16_t typed) {
    if (typed == char16_t(syllable[k]))
        return true;
    // Only at k 1 of a syllable spelled l or n, then v, then e and nothing more, does a typed u
    // stand in for the v.
    return k == 1 && typed == u'u' && syllable[1] == 'v' && syllable[2] == 'e' && !syllable[3];
}

} // namespace

PinyinMatch::PinyinMatch(QStringView foldedWord) {
    for (const QChar c : foldedWord)
        word_ += c.unicode() == u'ü' ? u'v' : c.unicode();
    letters_ = lettersOf(QStringView(word_)).all;
    if (!word_.empty())
        first_ = bitOf(word_[0]);
}

PinyinMatch::Letters PinyinMatch::lettersOf(QStringView foldedText) {
    Letters letters;
    for (const QChar qc : foldedText) {
        const char16_t c = qc.unicode();
        const uint64_t own = bitOf(c);
        letters.all |= own;
        letters.initials |= own;
        for (const uint16_t id : readingsOf(c)) {
            const char* s = UnihanTables::syllables[id];
            // Only a reading's first letter goes into initials, so z, c and s stand for zh, ch and
            // sh here.
            letters.initials |= bit(*s - 'a');
            for (; *s; ++s) {
                letters.all |= bit(*s - 'a');
                // A v also sets u because lue and nue are accepted for lve and nve.
                if (*s == 'v')
                    letters.all |= bit(u'u' - u'a');
            }
        }
    }
    return letters;
}

PinyinMatch::Step PinyinMatch::step(uint64_t from, char16_t c,
                                    std::span<const uint16_t> readings) const {
    Step out;
    const size_t m = word_.size();
    auto reach = [&](size_t position) {
        if (position == m)
            out.ends = true;
        else
            out.next |= bit(int(position));
    };
    while (from) {
        const size_t p = size_t(std::countr_zero(from));
        // Clears the lowest set bit, the position just taken from the mask.
        from &= from - 1;
        if (word_[p] == c)
            reach(p + 1);
        for (const uint16_t id : readings) {
            const char* syllable = UnihanTables::syllables[id];
            size_t k = 0;
            // k counts how far the syllable agrees with the word from p, for example syllable
            // zhang against word zhg at p 0 gives k 2.
            while (syllable[k] && p + k < m && syllableHas(syllable, k, word_[p + k]))
                ++k;
            if (k == 0)
                continue;
            if (p + k == m) {
                out.ends = true; // a beginning of the syllable ends the word
                continue;
            }
            // In the zhang example, this reaches position 1 for z and position 2 for zh; no
            // whole-syllable step follows because syllable[2] is not zero.
            reach(p + 1); // the initial
            if (k >= 2 && syllable[1] == 'h' && std::strchr("zcs", syllable[0]))
                reach(p + 2);
            if (!syllable[k])
                reach(p + k);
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
        const std::span<const uint16_t> readings = readingsOf(c);
        // Adding bit 0 again at every character lets a new run begin there.
        const uint64_t anyFrom = fromAny | 1;
        Step first;
        if (fromFirst) {
            first = step(fromFirst, c, readings);
            // A whole-name match needs the run that started at the first character to end on the
            // name's last index.
            if (first.ends && last)
                return Reach::Whole;
            part = part || first.ends;
        }
        // The runs start alike, and often stay so.
        const Step any = fromFirst == anyFrom ? first : step(anyFrom, c, readings);
        fromFirst = first.next;
        part = part || any.ends;
        // Once a part is found and the run from the first character has died, Whole is out of
        // reach, so the scan stops early.
        if (part && !fromFirst)
            return Reach::Part;
        fromAny = any.next;
    }
    return part ? Reach::Part : Reach::None;
}
