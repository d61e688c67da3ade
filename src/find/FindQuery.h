#pragma once

#include "find/PinyinMatch.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <string>
#include <string_view>

// The typed text as folded words, and how each word finds a site name or an address. An entry
// is found when every word finds its name or its address; its tier is its weakest word's.
class FindQuery {
public:
    // Best first.
    enum Tier : uint8_t {
        NameEqual,
        NameStart,
        NameContains,
        PinyinWhole, // the pinyin of the whole name
        PinyinPart,  // the pinyin of some consecutive characters of the name
        AddressContains,
        NoMatch,
    };
    static constexpr int tierCount = NoMatch;
    // Words past these are not looked at.
    static constexpr int maxWords = 32;

    // The text split on spaces (ASCII, ideographic or full-width).
    explicit FindQuery(QStringView typed);

    int wordCount() const { return int(words_.size()); }
    // The best tier by which the word finds a folded name of these letters
    // (PinyinMatch::lettersOf); NoMatch, or one of the name tiers.
    Tier nameTier(int word, QStringView foldedName, uint64_t nameLetters) const;
    // False when an address of this signature (signatureOf) cannot hold the word.
    bool mayBeInAddress(int word, uint64_t addressSignature) const {
        return (addressSignature & words_[word].signature) == words_[word].signature;
    }
    // True when the word stands in the folded address (UTF-8).
    bool inAddress(int word, std::string_view foldedAddress) const;

    // The pairs of consecutive bytes of a folded address, hashed to a bit each.
    static uint64_t signatureOf(std::string_view foldedAddress);

private:
    struct Word {
        QString folded;
        std::string utf8;
        PinyinMatch pinyin;
        uint64_t signature;
    };
    QList<Word> words_;
};
