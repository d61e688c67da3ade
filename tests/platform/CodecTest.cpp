#include "platform/Codec.h"

#include <QTextStream>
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

// Straight to UTF-8, the bytes come out as a text stream writes their decoded text: every
// double-byte code, and bytes that are not GBK as the replacement character. (Text follows
// them in the stream: at its very end, a stream holds back a last stray character.)
TEST(Codec, DecodesToUtf8AsATextStreamWritesTheText) {
    QByteArray everyPair;
    for (int lead = 0x81; lead <= 0xfe; ++lead) {
        for (int trail = 0x40; trail <= 0xfe; ++trail)
            everyPair += char(lead) + QByteArray(1, char(trail)) + ' ';
    }
    const QByteArray cases[] = {
        everyPair,
        QByteArray("\xff\xfe\x81", 3),
        QByteArray("ab\x81\x7f"
                   "cd\x80\x81 \t\x00",
                   11),
        QByteArray("0123456789\xff"
                   "abcdefghijklmnop\xc4\xe3"
                   "0123456\x81",
                   37),
        QByteArray(),
    };
    for (const QByteArray& bytes : cases) {
        QByteArray streamed;
        QTextStream(&streamed) << Codec::decode(bytes) << '\n';
        QByteArray direct(3 * bytes.size(), Qt::Uninitialized);
        direct.truncate(Codec::decodeToUtf8(bytes, direct.data()) - direct.constData());
        direct += '\n';
        EXPECT_EQ(direct, streamed)
            << bytes.first(std::min<qsizetype>(bytes.size(), 40)).toHex().constData();
    }
}
