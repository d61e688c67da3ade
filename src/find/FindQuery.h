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
    // The best tier by which the word finds a folded name of these letters; NoMatch, or one
    // of the name tiers.
    Tier nameTier(int word, QStringView foldedName, const PinyinMatch::Letters& letters) const;
    // The pairs of consecutive bytes of a folded address, hashed to a bit each.
    struct Signature {
        uint64_t low = 0;
        uint64_t high = 0;

        bool holds(const Signature& s) const {
            return (low & s.low) == s.low && (high & s.high) == s.high;
        }
    };
    static Signature signatureOf(std::string_view foldedAddress);

    // False when an address of this signature cannot hold the word.
    bool mayBeInAddress(int word, const Signature& address) const {
        return address.holds(words_[word].signature);
    }
    // True when the word stands in the folded address (UTF-8).
    bool inAddress(int word, std::string_view foldedAddress) const;

private:
    struct Word {
        QString folded;
        std::string utf8;
        PinyinMatch pinyin;
        Signature signature;
    };
    QList<Word> words_;
};
