/*
 * Checks the two GBK lookup tables against each other and against a few known codes. Every nonzero
 * entry of pairToChar must be above ASCII and map back through charToCode to the same lead and
 * trail bytes.
 */
#include "platform/GbkTables.h"

#include <gtest/gtest.h>

TEST(GbkTables, EveryListedCodeRoundTrips) {
    int codes = 0;
    for (int lead = GbkTables::leadFirst; lead <= 0xFE; ++lead) {
        for (int trail = 0; trail < 256; ++trail) {
            // Rows of 256 trail bytes start at leadFirst. For example, lead 0xC4 with trail 0xE3
            // sits at (0xC4 - leadFirst) * 256 + 0xE3.
            const char16_t c = GbkTables::pairToChar[(lead - GbkTables::leadFirst) * 256 + trail];
            if (c == 0)
                continue;
            ++codes;
            EXPECT_GE(c, 0x80);
            EXPECT_EQ(GbkTables::charToCode[c], lead << 8 | trail) << lead << ' ' << trail;
        }
    }
    EXPECT_GT(codes, 21000); // the code page's double-byte characters
}

TEST(GbkTables, HoldKnownCodes) {
    EXPECT_EQ(GbkTables::pairToChar[(0xC4 - GbkTables::leadFirst) * 256 + 0xE3], u'你');
    EXPECT_EQ(GbkTables::charToCode[u'你'], 0xC4E3);
    EXPECT_EQ(GbkTables::charToCode[u'€'], 0x80);
    EXPECT_EQ(GbkTables::pairToChar[(0x81 - GbkTables::leadFirst) * 256 + 0x7F], 0);
    EXPECT_EQ(GbkTables::charToCode[u'A'], 0);
}
