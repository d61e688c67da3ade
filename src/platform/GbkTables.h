#pragma once

#include <cstdint>

// The GBK (code page 936) code tables, written at build time by tools/gbk-tables from the C
// library's converter. Only codes that survive a decode/encode round trip are listed.
namespace GbkTables {

constexpr int leadFirst = 0x81;
constexpr int leadCount = 0xFE - leadFirst + 1;
constexpr int pairCount = leadCount * 256;
constexpr int charCount = 0x10000;

// The character of each double-byte code, [lead - leadFirst][trail]; 0 = none.
extern const char16_t pairToChar[pairCount];
// The code of each character; 0 = none, codes below 0x100 are single bytes.
extern const uint16_t charToCode[charCount];

} // namespace GbkTables
