/*
 * Checks AddressUri::of, which leaves only characters a URI may hold raw. Spaces, quotes, control
 * characters, the characters <>\^`{|} and non-ASCII characters, as their UTF-8 bytes, are
 * percent-encoded. A valid %XX escape is kept, and any other % becomes %25. Each case also checks
 * that a second encoding changes nothing.
 */
#include "platform/Text.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace {

TEST(AddressUriTest, EncodesWhatAUriMayNotHoldRawAndKeepsTheRest) {
    struct Case {
        QString address;
        QString uri;
    };
    // Shell characters such as ;$() stay as they are, being legal in a URI; only the space and the
    // quotes are encoded.
    const QList<Case> cases = {
        {QStringLiteral("http://a.test/x y?q=\"1\";$(rm -rf ~)"),
         QStringLiteral("http://a.test/x%20y?q=%221%22;$(rm%20-rf%20~)")},
        {QStringLiteral("wrapped://h.test/a\";touch x;\""),
         QStringLiteral("wrapped://h.test/a%22;touch%20x;%22")},
        // Escapes stay; a "%" that starts none is encoded itself.
        {QStringLiteral("http://h.test/%41%zz%4"), QStringLiteral("http://h.test/%41%25zz%254")},
        {QStringLiteral("http://h.test/a%"), QStringLiteral("http://h.test/a%25")},
        {QStringLiteral("http://h.test/%e6%b1%89"), QStringLiteral("http://h.test/%e6%b1%89")},
        {QStringLiteral("http://h.test/100%u"), QStringLiteral("http://h.test/100%25u")},
        // Non-ASCII characters as their UTF-8 bytes.
        {QStringLiteral("http://汉字.test/请输入?q=é"),
         QStringLiteral("http://%E6%B1%89%E5%AD%97.test/%E8%AF%B7%E8%BE%93%E5%85%A5?q=%C3%A9")},
        {QStringLiteral("http://h.test/a\nb\tc\rd") + QChar(0x7F) + QChar(0),
         QStringLiteral("http://h.test/a%0Ab%09c%0Dd%7F%00")},
        {QStringLiteral("http://h.test/<>\\^`{|}"),
         QStringLiteral("http://h.test/%3C%3E%5C%5E%60%7B%7C%7D")},
        // Every character a URI holds raw.
        {QStringLiteral("http://u:p@[::1]:8080/a-b._~!$&'()*+,;=/Z9?x=1#f"),
         QStringLiteral("http://u:p@[::1]:8080/a-b._~!$&'()*+,;=/Z9?x=1#f")},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        const QString uri = AddressUri::of(c.address);
        EXPECT_EQ(uri, c.uri);
        EXPECT_EQ(AddressUri::of(uri), uri) << "encoding twice changes nothing";
        // Skipped where the address has a "%": decoding would also turn kept escapes such as %41
        // into the characters they stand for.
        if (!c.address.contains(QLatin1Char('%'))) {
            EXPECT_EQ(QUrl::fromPercentEncoding(uri.toLatin1()), c.address)
                << "decoding gives the address back";
        }
    }
}

} // namespace
