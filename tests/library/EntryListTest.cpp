#include "library/EntryList.h"

#include <gtest/gtest.h>

namespace {

QByteArray encoded(const EntryList& list) {
    QByteArray bytes = "head\r\n";
    list.appendEncodedTo(bytes);
    return bytes;
}

// Lines of every length from 1 to 40 bytes, so that breaks fall at each place within and
// across the blocks the scanner compares at once, each ended by CR LF, CR, LF or a run of them.
TEST(EntryList, ReadsLinesOfAnyLengthEndedByAnyBreak) {
    const QByteArray breaks[] = {"\r\n", "\r", "\n", "\r\n\r\n", "\n\r", "\r\r\n"};
    const QByteArray head = "head\r\n";
    QByteArray text = head;
    QStringList expected;
    for (int length = 1; length <= 40; ++length) {
        for (const QByteArray& lineBreak : breaks) {
            const QByteArray line(length, char('a' + length % 26));
            text += line + lineBreak;
            expected.append(QString::fromLatin1(line));
        }
    }
    text += "last";
    expected.append("last");
    EXPECT_EQ(EntryList(text, head.size()).lines(), expected);
    EXPECT_EQ(EntryList(text.chopped(4), head.size()).lines(), expected.first(expected.size() - 1));
    QStringList walked;
    EntryList::forEachLine(text, head.size(),
                           [&walked](QByteArrayView line) { walked.append(line.toByteArray()); });
    EXPECT_EQ(walked, expected);
}

TEST(EntryList, EncodedBytesFollowEveryChange) {
    EntryList list = EntryList::of({QStringLiteral("新闻"), "b", "c"});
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
    EntryList list = EntryList::of({"a", "b", "c"});
    list.append(QStringLiteral("新闻"));
    EXPECT_EQ(list.takeAt(0), "a");
    list.replace(0, "B");
    list.removeAt(1);
    EXPECT_EQ(encoded(list), "head\r\nB\r\n\xd0\xc2\xce\xc5\r\n");
    list.append("e");
    EXPECT_EQ(encoded(list), "head\r\nB\r\n\xd0\xc2\xce\xc5\r\ne\r\n");
}

// A visit takes a line out and appends it; after many, the buffer is rebuilt from the live
// lines, and a filtered copy made earlier keeps what it showed.
TEST(EntryList, ManyMovesKeepEveryLineAndCopiesKeepTheirs) {
    QStringList expected;
    for (int i = 0; i < 50; ++i)
        expected << QStringLiteral("93276%1行%2").arg(i % 10).arg(i);
    EntryList list = EntryList::of(expected);
    const EntryList evens = list.filtered([](QByteArrayView line) { return line[5] % 2 == 0; });
    for (int round = 0; round < 400; ++round) {
        const qsizetype row = (round * 7) % list.size();
        list.append(list.takeAt(row));
        expected.append(expected.takeAt(row));
    }
    list.replace(3, QStringLiteral("改"));
    expected[3] = QStringLiteral("改");
    EXPECT_EQ(list.lines(), expected);
    ASSERT_EQ(evens.size(), 25);
    EXPECT_EQ(evens.at(1), QStringLiteral("932762行2"));
}

} // namespace
