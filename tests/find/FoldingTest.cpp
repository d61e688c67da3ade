/*
 * Checks that Folding::fold lowers Latin letters, Ä, Ö and Ü included, narrows full-width letters,
 * digits, punctuation and the ideographic space, and maps traditional and compatibility ideographs
 * to their simplified or unified forms, leaving characters without one as they are.
 */
#include "find/Folding.h"

#include <gtest/gtest.h>

namespace {

TEST(Folding, FoldsCaseWidthAndTraditionalForms) {
    struct Case {
        QString text;
        QString folded;
    };
    const Case cases[] = {
        {"BaiDu.COM", "baidu.com"},
        {"ＡＢＣ", "abc"},
        {"ｓｉｎａ．ｃｏｍ１２３", "sina.com123"},
        {"Ａ\u3000Ｂ", "a b"},
        {"長城", "长城"},
        {"銀行", "银行"},
        {"工商銀行ＱＱ音樂", "工商银行qq音乐"},
        {"ÄÖÜ", "äöü"},
        {"\uF92C", "郎"}, // a compatibility ideograph as its unified form
        {"〇", "〇"},
        {"乾隆", "乾隆"}, // its own simplified form too
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Folding::fold(c.text), c.folded) << c.text.toStdString();
}

} // namespace
