#include "platform/BoundedCursor.h"

#include <gtest/gtest.h>

// A read that does not fit is refused and ends the cursor: nothing after it is read, even
// what would fit on its own.
TEST(BoundedCursor, ARefusedReadEndsTheCursor) {
    BoundedCursor cursor(QByteArrayView("\x01\x02\x03\x04\x05\x06", 6));
    EXPECT_EQ(cursor.takeLittleEndian<quint16>(), quint16(0x0201));
    EXPECT_EQ(cursor.take(5), std::nullopt);
    EXPECT_TRUE(cursor.atEnd());
    EXPECT_EQ(cursor.take(1), std::nullopt);
    EXPECT_EQ(cursor.takeLittleEndian<quint8>(), std::nullopt);

    BoundedCursor negative(QByteArrayView("abc"));
    EXPECT_EQ(negative.take(-1), std::nullopt);
    EXPECT_TRUE(negative.atEnd());
}

TEST(BoundedCursor, ReadsExactlyToTheEnd) {
    BoundedCursor cursor(QByteArrayView("\x10\x00\x00\x00xy", 6));
    EXPECT_EQ(cursor.takeLittleEndian<qint32>(), 16);
    EXPECT_EQ(cursor.left(), 2);
    EXPECT_EQ(cursor.take(2), QByteArrayView("xy"));
    EXPECT_TRUE(cursor.atEnd());
    EXPECT_EQ(cursor.take(0), QByteArrayView());
}

// Skips and searches stop at the end; a needle that never comes leaves the cursor there.
TEST(BoundedCursor, SkipsAndSearchesStopAtTheEnd) {
    BoundedCursor text(QStringView(u"ab  <c>--> d"));
    EXPECT_EQ(text.takeWhile([](QChar c) { return c.isLetter(); }), u"ab");
    text.takeWhile([](QChar c) { return c == u' '; });
    EXPECT_EQ(text.peek(), u'<');
    EXPECT_EQ(text.takeUntil(u'>'), u"<c");
    text.skipPast(QStringView(u"-->"));
    EXPECT_EQ(text.rest(), u" d");
    text.skipPast(u'>');
    EXPECT_TRUE(text.atEnd());
    text.skip(3);
    EXPECT_TRUE(text.atEnd());
    EXPECT_EQ(text.rest(), u"");
}
