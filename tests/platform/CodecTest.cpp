#include "platform/Codec.h"

#include <gtest/gtest.h>

TEST(Codec, DecodesGbkAndAscii) {
    EXPECT_EQ(Codec::decode(QByteArray("\xc4\xe3\xba\xc3 ok")), QStringLiteral("你好 ok"));
    EXPECT_EQ(Codec::encode(QStringLiteral("浏览：12次")), QByteArray("\xe4\xaf\xc0\xc0\xa3\xba"
                                                                      "12\xb4\xce"));
}

TEST(Codec, InvalidBytesSurviveARoundTrip) {
    const QByteArray cases[] = {
        QByteArray("\xff\xfe\x81", 3), // 0xFF never leads; a lead at the very end
        QByteArray("ab\x81\x7f"
                   "cd",
                   6), // lead followed by a byte no code uses
        QByteArray("\xc4\xe3\xa0\x30\x00\x80", 6),
        // ASCII runs longer than eight bytes around invalid bytes and a last lead
        QByteArray("0123456789\xff"
                   "abcdefghijklmnop\xc4\xe3"
                   "0123456\x81",
                   37),
    };
    for (const QByteArray& bytes : cases) {
        const QString text = Codec::decode(bytes);
        EXPECT_EQ(Codec::encode(text), bytes) << bytes.toHex().constData();
    }
}

TEST(Codec, EveryInvalidByteIsOneCharacter) {
    // Column positions count characters, so one stray byte must not swallow the next one.
    EXPECT_EQ(Codec::decode(QByteArray("\xff"
                                       "A"))
                  .size(),
              2);
    EXPECT_EQ(Codec::decode(QByteArray("\x81"
                                       " "))
                  .size(),
              2); // no code has a space as trail
}

TEST(Codec, DecodesSinglePairs) {
    EXPECT_EQ(Codec::decodePair(0xC4, 0xE3), QChar(u'你'));
    EXPECT_FALSE(Codec::decodePair(0x81, 0x7F).has_value());
    EXPECT_FALSE(Codec::decodePair(0xFF, 0xA1).has_value());
}

TEST(Codec, DecodesLongAsciiRunsAroundCodes) {
    const QByteArray ascii = "http://www.site12345.com.cn/index.html?q=abcdefghijklmnopqrstuvwxyz";
    const QString asciiText = QString::fromLatin1(ascii);
    for (int cut = 0; cut <= 40; ++cut) {
        const QByteArray bytes = ascii.left(cut) + "\xc4\xe3" + ascii.mid(cut) + "\xff";
        EXPECT_EQ(Codec::decode(bytes),
                  asciiText.left(cut) + u'你' + asciiText.mid(cut) + QChar(0xDCFF))
            << cut;
    }
}
