#pragma once

#include <QStringView>
#include <cstdint>
#include <span>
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

    // A bit for each letter and digit of a folded text and of its Han characters' readings;
    // other characters set one of the remaining bits each.
    struct Letters {
        uint64_t all = 0;
        uint64_t initials = 0; // of the characters themselves and of their readings
    };
    static Letters lettersOf(QStringView foldedText);
    // False when the word cannot find a name of these letters, by pinyin or literally.
    bool mayFind(const Letters& name) const {
        return (letters_ & name.all) == letters_ && (first_ & name.initials);
    }

private:
    struct Step {
        uint64_t next = 0; // word positions reached, below its end
        bool ends = false; // the whole word was taken
    };
    // From the word positions in from, over a character with these readings.
    Step step(uint64_t from, char16_t c, std::span<const uint16_t> readings) const;

    std::u16string word_;
    uint64_t letters_ = 0;
    uint64_t first_ = 0; // the first character's bit
};
