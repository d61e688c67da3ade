/*
 * Checks PinyinMatch, which tells how far a typed word reaches into a name: Whole when it covers
 * every character, Part when it covers only a consecutive run, None otherwise. Each ideograph may
 * be typed as a full toneless reading or its initial (zh and ch included), the last also by a
 * reading's beginning, while Latin letters and ideographs in the word match themselves. A separate
 * test checks mayFind against lettersOf.
 */
#include "find/PinyinMatch.h"

#include "find/Folding.h"

#include <gtest/gtest.h>

namespace {

using Reach = PinyinMatch::Reach;

// Folds word and name before matching, so the cases may mix capitals, traditional characters and Ü
// and still compare as folded text.
Reach reach(const QString& word, const QString& name) {
    return PinyinMatch(Folding::fold(word)).in(Folding::fold(name));
}

TEST(PinyinMatch, WholeSyllablesInitialsAndTheLastSyllablesBeginning) {
    struct Case {
        QString word;
        QString name;
        Reach reach;
    };
    // bd reaches 百度 Whole through the initials b and d, and the space in 百 度 does not stop it; in
    // 百度知道 it covers only the first two characters, so it is Part, while bzd skips 度 and reaches
    // nothing. Order matters too: db and baidud find nothing.
    const Case cases[] = {
        {"baidu", "百度", Reach::Whole},
        {"bd", "百度", Reach::Whole},
        {"bdu", "百度", Reach::Whole},
        {"baid", "百度", Reach::Whole},
        {"bd", "百 度", Reach::Whole},
        {"b", "百度", Reach::Part},
        {"ba", "百度", Reach::Part},
        {"du", "百度", Reach::Part},
        {"bd", "百度知道", Reach::Part},
        {"bdzd", "百度知道", Reach::Whole},
        {"dzhid", "百度知道", Reach::Part},
        {"bzd", "百度知道", Reach::None}, // characters must be consecutive
        {"db", "百度", Reach::None},
        {"baidud", "百度", Reach::None},
        {"bi", "百度", Reach::None},
        {"bo", "百", Reach::None}, // an archaic reading is not one
        {"gsyh", "工商银行", Reach::Whole},
        {"yinhang", "工商银行", Reach::Part},
        {"GSYH", "工商银行", Reach::Whole},
        {"qqyy", "QQ音乐", Reach::Whole},
        {"qqyinyue", "QQ音乐", Reach::Whole},
        {"qyinle", "QQ音乐", Reach::Part},
        {"yy", "QQ音乐", Reach::Part},
        {"zhch", "长城", Reach::Whole}, // zh, ch as initials
        {"zc", "長城", Reach::Whole},
        {"changcheng", "長城", Reach::Whole},
        {"zhangc", "长城", Reach::Whole},
        {"新lang", "新浪", Reach::Whole},
        {"新浪", "新浪", Reach::Whole},
        {"", "百度", Reach::None},
        {"bd", "", Reach::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reach(c.word, c.name), c.reach)
            << c.word.toStdString() << " in " << c.name.toStdString();
}

// Every reading the table gives a character is tried, so 银行 is found as yinhang and yinxing and by
// either initial pair.
TEST(PinyinMatch, EveryReadingOfAPolyphoneCounts) {
    struct Case {
        QString word;
        QString name;
    };
    const Case cases[] = {
        {"yinhang", "银行"},   {"yinxing", "银行"},    {"yh", "银行"},  {"yx", "银行"},
        {"chongqing", "重庆"}, {"zhongqing", "重庆"},  {"cq", "重庆"},  {"yinyue", "音乐"},
        {"yinle", "音乐"},     {"zhangcheng", "长城"}, {"chang", "长"}, {"hang", "行"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reach(c.word, c.name), Reach::Whole)
            << c.word.toStdString() << " in " << c.name.toStdString();
}

// v spells ü, as ü itself does, and lue and nue also find 略 and 虐; nu does not find 女, whose only
// reading holds ü, while lu finds 绿 through a second reading.
TEST(PinyinMatch, VStandsForUUmlautAndLueAndNueFindIt) {
    struct Case {
        QString word;
        QString name;
        Reach reach;
    };
    const Case cases[] = {
        {"lve", "略", Reach::Whole},      {"lue", "略", Reach::Whole},
        {"lüe", "略", Reach::Whole},      {"LÜE", "略", Reach::Whole},
        {"nve", "虐", Reach::Whole},      {"nue", "虐", Reach::Whole},
        {"moulve", "谋略", Reach::Whole}, {"lv", "绿", Reach::Whole},
        {"lvse", "绿色", Reach::Whole},   {"lu", "绿", Reach::Whole}, // 绿 reads lu too
        {"nü", "女", Reach::Whole},       {"nu", "女", Reach::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reach(c.word, c.name), c.reach)
            << c.word.toStdString() << " in " << c.name.toStdString();
}

// eling covers 二〇 but not 二三, so it is Part; elel covers all four characters of 二〇二〇.
TEST(PinyinMatch, IdeographicZeroAndCompatibilityIdeographsHaveReadings) {
    EXPECT_EQ(reach("ling", "〇"), Reach::Whole);
    EXPECT_EQ(reach("eling", "二〇二三"), Reach::Part);
    EXPECT_EQ(reach("elel", "二〇二〇"), Reach::Whole);
    EXPECT_EQ(reach("lang", "\uF92C"), Reach::Whole); // 郎 of the compatibility block
    EXPECT_EQ(reach("xinlang", "新\uF92C"), Reach::Whole);
}

TEST(PinyinMatch, TheLettersOfANameTellWhichWordsMayFindIt) {
    struct Case {
        QString word;
        QString name;
        bool may;
    };
    const Case cases[] = {
        {"baidu", "百度", true},  {"du", "百度", true},
        {"lue", "略", true},      {"lüe", "略", true},
        {"qqyy", "QQ音乐", true}, {"新浪", "新浪网", true},
        {"xl", "新浪网", true},   {"sina", "百度", false},
        {"ai", "百度", false}, // no reading starts with a
        {"新浪", "百度", false},  {"w", "QQ音乐", false},
    };
    for (const Case& c : cases) {
        // Each word that reaches its name gets true; one whose letters or ideographs the name
        // cannot give, such as ai for 百度, gets false.
        const PinyinMatch match(Folding::fold(c.word));
        EXPECT_EQ(match.mayFind(PinyinMatch::lettersOf(Folding::fold(c.name))), c.may)
            << c.word.toStdString() << " in " << c.name.toStdString();
    }
}

} // namespace
