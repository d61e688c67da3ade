#pragma once

#include <QStringView>
#include <cstdint>
#include <string>

// A typed word against the pinyin of consecutive characters of a name, both folded. Each
// character takes a whole syllable of any of its readings, the syllable's initial (its first
// letter, or zh, ch, sh) or itself; the last one may take any beginning of a syllable. Tones
// are not typed; v stands for ü, and lue and nue find lüe and nüe.
class PinyinMatch {
public:
    enum class Reach {
        None,
        Part,  // some consecutive characters
        Whole, // the whole name
    };

    explicit PinyinMatch(QStringView foldedWord);

    Reach in(QStringView foldedName) const;
    // What a name's letters (lettersOf) must hold for the word to match it, by pinyin or
    // literally.
    uint64_t letters() const { return letters_; }

    // A bit for each letter and digit of the text and of its Han characters' readings; other
    // characters set one of the remaining bits each.
    static uint64_t lettersOf(QStringView foldedText);

private:
    struct Step {
        uint64_t next = 0; // word positions reached, below its end
        bool ends = false; // the whole word was taken
    };
    Step step(uint64_t from, char16_t c) const;

    std::u16string word_;
    uint64_t letters_ = 0;
};
