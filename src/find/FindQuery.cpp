/*
 * Folds typed text into at most maxWords words, each kept as text, UTF-8, a pinyin matcher and an
 * address signature. A name is tiered by the word's plain position first and by pinyin only when
 * that fails. A signature sets one of 128 bits per pair of consecutive bytes outside the common
 * pairs, so a word whose bits an address lacks cannot be in it, and memmem confirms the rest.
 */
#include "FindQuery.h"

#include "find/Folding.h"

#include <array>
#include <cstring>

namespace {

// Pairs of bytes that most addresses hold ("http://www.", ".com", ".cn", ".html"): in a
// signature they would only set bits that every address has.
constexpr std::array<uint64_t, 1024> commonPairs = [] {
    // One bit per byte pair: the high ten bits pick the word, the low six the bit.
    std::array<uint64_t, 1024> pairs{};
    for (const std::string_view part :
         {"http://", "https://", "www.", ".com", ".cn", ".net", ".html"}) {
        for (size_t i = 1; i < part.size(); ++i) {
            const uint16_t pair = uint16_t(uint8_t(part[i - 1]) << 8 | uint8_t(part[i]));
            pairs[pair >> 6] |= uint64_t(1) << (pair & 63);
        }
    }
    return pairs;
}();

} // namespace

FindQuery::FindQuery(QStringView typed) {
    const QString folded = Folding::fold(typed);
    for (const QStringView word : QStringView(folded).split(u' ', Qt::SkipEmptyParts)) {
        if (words_.size() == maxWords)
            break;
        std::string utf8 = word.toUtf8().toStdString();
        const Signature signature = signatureOf(utf8);
        words_.append({word.toString(), std::move(utf8), PinyinMatch(word), signature});
    }
}

FindQuery::Tier FindQuery::nameTier(int word, QStringView foldedName,
                                    const PinyinMatch::Letters& letters) const {
    const Word& w = words_[word];
    if (!w.pinyin.mayFind(letters))
        return NoMatch;
    // A word longer than the name cannot be in it; "bai" in "baidu" is NameStart, "du"
    // NameContains.
    if (foldedName.size() >= w.folded.size()) {
        const qsizetype at = foldedName.indexOf(w.folded);
        if (at == 0)
            return foldedName.size() == w.folded.size() ? NameEqual : NameStart;
        if (at > 0)
            return NameContains;
    }
    switch (w.pinyin.in(foldedName)) {
    case PinyinMatch::Reach::Whole:
        return PinyinWhole;
    case PinyinMatch::Reach::Part:
        return PinyinPart;
    case PinyinMatch::Reach::None:
        break;
    }
    return NoMatch;
}

bool FindQuery::inAddress(int word, std::string_view foldedAddress) const {
    const std::string& w = words_[word].utf8;
    return memmem(foldedAddress.data(), foldedAddress.size(), w.data(), w.size()) != nullptr;
}

FindQuery::Signature FindQuery::signatureOf(std::string_view foldedAddress) {
    Signature signature;
    for (size_t i = 1; i < foldedAddress.size(); ++i) {
        const uint16_t pair =
            uint16_t(uint8_t(foldedAddress[i - 1]) << 8 | uint8_t(foldedAddress[i]));
        if (!(commonPairs[pair >> 6] >> (pair & 63) & 1)) {
            // The 32-bit product's top 7 bits pick one of 128 bits; a one-byte word sets none, and
            // an empty signature is held by every address.
            const uint32_t bit = uint32_t(pair) * 2654435761u >> 25;
            (bit < 64 ? signature.low : signature.high) |= uint64_t(1) << (bit & 63);
        }
    }
    return signature;
}
