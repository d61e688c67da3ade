#pragma once

#include <cstdint>

// Toneless pinyin readings and simplified forms of the Han characters GBK holds, written at
// build time by tools/unihan-tables from Unicode's Unihan data.
namespace UnihanTables {

// The unified ideographs of GBK, held as a dense range.
constexpr char16_t hanFirst = 0x4E00;
constexpr char16_t hanLast = 0x9FA5;
constexpr int hanCount = hanLast - hanFirst + 1;
constexpr int maxReadings = 4;

// Syllables in ASCII, ü written v, by id; id 0 is none.
extern const char* const syllables[];
extern const int syllableCount;

// The readings of each character of the range as syllable ids, 0 after the last.
extern const uint16_t hanReadings[hanCount][maxReadings];
// The simplified form of each traditional character of the range, 0 for the others.
extern const char16_t hanSimplified[hanCount];

// The other Han characters GBK holds (〇, the compatibility ideographs), sorted.
struct OtherHan {
    char16_t character;
    char16_t foldsTo; // the unified, simplified form; 0 for itself
    uint16_t readings[maxReadings];
};
extern const OtherHan otherHan[];
extern const int otherHanCount;

} // namespace UnihanTables
