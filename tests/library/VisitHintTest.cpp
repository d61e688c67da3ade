#include "library/EntryList.h"
#include "library/EntryVisit.h"

#include <gtest/gtest.h>

namespace {

const EntryList linesFixture = EntryList::of({
    QStringLiteral("932766A新浪             http://sina.example/"),
    QStringLiteral("832766A百度             http://baidu.example/news"),
    QStringLiteral("932760B百度             http://baidu.example/"),
    QStringLiteral("000000C最多             http://most.example/"),
    QStringLiteral("000001C次多             http://less.example/"),
    QStringLiteral("932767D短行"),
    QStringLiteral("932767E\U0001F600x            http://emoji.example/"),
});

TEST(VisitHintTest, NamesTheMatchingEntryAndItsVisits) {
    const struct {
        const char* rowText;
        bool bySiteName;
        const char* hint;
    } cases[] = {
        {"新浪", true, "新浪\n\r  浏览：1次"},
        {"百度", true, "百度\n\r  浏览：7次"}, // the later line wins
        {"  http://baidu.example/news ", false, "百度\n\r  浏览：32768次"},
        {"最多", true, "最多\n\r  浏览：327670次（已达上限，不再计数）"},
        {"次多", true, "次多\n\r  浏览：327669次"},
        {"http://sina.example/", true, ""}, // names compared, not addresses
        {"短行", true, ""},                 // lines of 22 characters or fewer are skipped
        {"", false, ""},
        {"\t新浪", true, ""}, // only plain spaces are trimmed
        {"新浪\u3000", true, ""},
        {"?x", true, ""},          // a name outside GBK is stored as "?" and matches nothing
        {"\U0001F600x", true, ""}, // and the character itself has no GBK code
    };
    for (const auto& c : cases)
        EXPECT_EQ(VisitHint::of(linesFixture, QString::fromUtf8(c.rowText), c.bySiteName),
                  QString::fromUtf8(c.hint))
            << c.rowText;
}

TEST(VisitHintTest, TheTooltipShowsTwoCleanLines) {
    EXPECT_EQ(VisitHint::forDisplay(QStringLiteral("新浪\n\r  浏览：1次")),
              QStringLiteral("新浪\n  浏览：1次"));
}

} // namespace
