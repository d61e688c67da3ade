#include "library/EntryList.h"

#include <gtest/gtest.h>

namespace {

QByteArray encoded(const EntryList& list) {
    QByteArray bytes = "head\r\n";
    list.appendEncodedTo(bytes);
    return bytes;
}

TEST(EntryList, EncodedBytesFollowEveryChange) {
    EntryList list;
    list.assign({QStringLiteral("新闻"), "b", "c"});
    EXPECT_EQ(encoded(list), "head\r\n\xd0\xc2\xce\xc5\r\nb\r\nc\r\n");

    list.replace(0, QStringLiteral("搜索"));
    list.append("");
    list.append("d");
    EXPECT_EQ(list.takeAt(1), "b");
    EXPECT_EQ(encoded(list), "head\r\n\xcb\xd1\xcb\xf7\r\nc\r\nd\r\n");

    list.removeAt(1);
    EXPECT_EQ(list.lines(), QStringList({QStringLiteral("搜索"), "", "d"}));
    EXPECT_EQ(encoded(list), "head\r\n\xcb\xd1\xcb\xf7\r\nd\r\n");

    list.clear();
    EXPECT_EQ(encoded(list), "head\r\n");
}

TEST(EntryList, ChangesBeforeTheFirstEncodingAreEncoded) {
    EntryList list;
    list.assign({"a", "b", "c"});
    list.append(QStringLiteral("新闻"));
    EXPECT_EQ(list.takeAt(0), "a");
    list.replace(0, "B");
    list.removeAt(1);
    EXPECT_EQ(encoded(list), "head\r\nB\r\n\xd0\xc2\xce\xc5\r\n");
    list.append("e");
    EXPECT_EQ(encoded(list), "head\r\nB\r\n\xd0\xc2\xce\xc5\r\ne\r\n");
}

} // namespace
