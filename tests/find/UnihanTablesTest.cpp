/*
 * Checks the Unihan tables directly: the toneless readings of chosen characters, the size and
 * letter case of the syllable list, and the simplified form each character maps to.
 */
#include "find/UnihanTables.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using namespace UnihanTables;

// Finds a character's row by direct index inside hanFirst..hanLast and by linear search in
// otherHan elsewhere; a row holds up to maxReadings syllable ids, ended early by 0, and a
// character found in neither yields an empty list. Sorting lets cases list readings in any order.
QStringList readings(char16_t c) {
    const uint16_t* row = nullptr;
    if (c >= hanFirst && c <= hanLast) {
        row = hanReadings[c - hanFirst];
    } else {
        for (int i = 0; i < otherHanCount; ++i)
            if (otherHan[i].character == c)
                row = otherHan[i].readings;
    }
    QStringList out;
    for (int i = 0; row && i < maxReadings && row[i]; ++i)
        out << QString::fromLatin1(syllables[row[i]]);
    out.sort();
    return out;
}

TEST(UnihanTables, ModernTonelessReadings) {
    struct Case {
        char16_t character;
        QStringList readings;
    };
    const Case cases[] = {
        {u'百', {"bai"}}, // not the archaic bo, mo
        {u'度', {"du", "duo"}},
        {u'乐', {"le", "yue"}},
        {u'重', {"chong", "zhong"}},
        {u'长', {"chang", "zhang"}},
        {u'略', {"lve"}},
        {u'女', {"nv"}},
        {u'〇', {"ling"}},
        {u'\uF92C', {"lang"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readings(c.character), c.readings) << QString(QChar(c.character)).toStdString();
    EXPECT_TRUE(readings(u'行').contains("xing"));
    EXPECT_TRUE(readings(u'行').contains("hang"));
}

TEST(UnihanTables, AlmostEveryCharacterHasAReadingAndSyllablesAreToneless) {
    int without = 0;
    for (int i = 0; i < hanCount; ++i)
        without += hanReadings[i][0] == 0;
    EXPECT_LT(without, 20);
    EXPECT_GT(syllableCount, 400);
    EXPECT_LT(syllableCount, 430);
    for (int id = 1; id < syllableCount; ++id)
        EXPECT_EQ(QString::fromLatin1(syllables[id]).toLower(), QString::fromLatin1(syllables[id]))
            << id;
}

TEST(UnihanTables, SimplifiedForms) {
    struct Case {
        char16_t character;
        char16_t simplified;
    };
    const Case cases[] = {
        {u'長', u'长'}, {u'銀', u'银'}, {u'樂', u'乐'},
        {u'慶', u'庆'}, {u'长', 0},     {u'乾', 0}, // its own simplified form among others
    };
    for (const Case& c : cases)
        EXPECT_EQ(hanSimplified[c.character - hanFirst], c.simplified)
            << QString(QChar(c.character)).toStdString();
}

} // namespace
