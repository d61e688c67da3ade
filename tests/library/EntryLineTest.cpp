/*
 * Checks EntryLine's column rules for an entry line: six count columns, one letter, a
 * fifteen-character name, and the address from index 22 on. Fields are cut by column, and only
 * plain spaces are trimmed. The byte readers must cut an encoded line where its decoded text is
 * cut. visited advances the count columns, and withLetter changes only the letter.
 */
#include "library/EntryLine.h"

#include "platform/Codec.h"

#include <gtest/gtest.h>

namespace {

TEST(EntryLine, NewEntryHasFixedColumns) {
    // A new line starts at 932767 with zero visits. abc is padded to fifteen characters, so the
    // address starts at index 7 + 15 = 22.
    EXPECT_EQ(EntryLine::make(u"B", "abc", "http://a.cn/"), "932767Babc            http://a.cn/");
    const QString full =
        EntryLine::make(u"A", QStringLiteral("一二三四五六七八九十一二三四五"), "http://x.cn/");
    EXPECT_EQ(full.mid(22), "http://x.cn/");
    EXPECT_EQ(EntryLine::siteName(full), QStringLiteral("一二三四五六七八九十一二三四五"));
    EXPECT_EQ(EntryLine::visits(full), 0);
}

TEST(EntryLine, FieldsAreCutByColumn) {
    // The line reaches the address column after 7 + 2 + 13 = 22 characters. The address column's
    // two leading spaces and its trailing space are trimmed.
    const QString line = "932767C" + QStringLiteral("新浪") + QString(13, u' ') + "  http://s.cn/ ";
    EXPECT_EQ(EntryLine::letter(line), u"C");
    EXPECT_EQ(EntryLine::siteName(line), QStringLiteral("新浪"));
    EXPECT_EQ(EntryLine::address(line), u"http://s.cn/");
    EXPECT_TRUE(EntryLine::hasAddress(Codec::encode(line), "http://s.cn/"));

    const QString shortLine = "932767Aname"; // 22 characters or fewer: no address
    EXPECT_EQ(EntryLine::address(shortLine), u"");
    EXPECT_FALSE(EntryLine::hasAddress(Codec::encode(shortLine), ""));
    // hasAddress needs a line that reaches the address column. 22 bytes never match, not even an
    // empty address. 23 spaces give an address column that trims to empty.
    EXPECT_FALSE(EntryLine::hasAddress(QByteArray(22, ' '), ""));
    EXPECT_TRUE(EntryLine::hasAddress(QByteArray(23, ' '), ""));
}

TEST(EntryLine, OnlyPlainSpacesAreTrimmedFromNameAndAddress) {
    const struct {
        QString name;    // columns 8-22
        QString address; // column 23 on
        QString siteName;
        QString trimmedAddress;
    } cases[] = {
        {"  ab" + QString(11, u' '), "  http://a.cn/  ", "ab", "http://a.cn/"},
        {"\tab\t" + QString(11, u' '), "\thttp://a.cn/\t", "\tab\t", "\thttp://a.cn/\t"},
        {QStringLiteral("\u00a0ab\u00a0") + QString(11, u' '), QStringLiteral("http://a.cn/\u00a0"),
         QStringLiteral("\u00a0ab\u00a0"), QStringLiteral("http://a.cn/\u00a0")},
        {QStringLiteral(" \u3000新浪\u3000 ") + QString(9, u' '),
         QStringLiteral(" \u3000http://a.cn/ "), QStringLiteral("\u3000新浪\u3000"),
         QStringLiteral("\u3000http://a.cn/")},
    };
    // Every name part is fifteen characters, so the address part starts at index 22. Tabs, U+00A0
    // and U+3000 are kept; only ASCII spaces go.
    for (const auto& c : cases) {
        const QString line = "932767A" + c.name + c.address;
        EXPECT_EQ(EntryLine::siteName(line), c.siteName) << line.toStdString();
        EXPECT_EQ(EntryLine::address(line), c.trimmedAddress) << line.toStdString();
        EXPECT_TRUE(EntryLine::hasAddress(Codec::encode(line), Codec::encode(c.trimmedAddress)))
            << line.toStdString();
    }
}

// The byte columns must cut a line where its decoded text is cut, whatever bytes it holds.
TEST(EntryLine, ByteColumnsFollowTheDecodedCharacters) {
    const QByteArray lines[] = {
        "932767Bname           http://a.cn/",
        "932767C\xd0\xc2\xc0\xcb" + QByteArray(13, ' ') + "http://b.cn/",
        // Stray lead bytes, the euro byte and an invalid pair each count as one character.
        "93276\x81"
        "D\xff\x80\x81\x20\xd0\xc2"
        "abcdefghijklm  http://c.cn/ ",
        "932767E\xd0\xc2\xd0\xc2\xd0\xc2\xd0\xc2\xd0\xc2\xd0\xc2\xd0\xc2\xd0\xc2\xd0",
        "9327",
        "",
        // Count columns that are not six digits are read from the decoded text.
        "9-9999Aname           http://a.cn/",
        "+12345Aname",
        "9\xd0\xc2"
        "3276Aname",
        "12345",
    };
    for (const QByteArray& bytes : lines) {
        const QString line = Codec::decode(bytes);
        const EntryLine::ColumnBytes columns = EntryLine::columnBytes(bytes);
        EXPECT_EQ(columns.letter, EntryLine::letterBytes(bytes)) << bytes.toHex().toStdString();
        EXPECT_EQ(columns.siteName, EntryLine::siteNameBytes(bytes)) << bytes.toHex().toStdString();
        EXPECT_EQ(columns.address, EntryLine::addressBytes(bytes)) << bytes.toHex().toStdString();
        EXPECT_EQ(EntryLine::visits(bytes), EntryLine::visits(line)) << bytes.toHex().toStdString();
        EXPECT_EQ(Codec::decode(EntryLine::siteNameBytes(bytes)), EntryLine::siteName(line))
            << bytes.toHex().toStdString();
        EXPECT_EQ(Codec::decode(EntryLine::letterBytes(bytes)), EntryLine::letter(line))
            << bytes.toHex().toStdString();
        EXPECT_EQ(EntryLine::reachesAddress(bytes), line.size() > 22)
            << bytes.toHex().toStdString();
        EXPECT_EQ(Codec::decode(EntryLine::addressBytes(bytes)), EntryLine::address(line))
            << bytes.toHex().toStdString();
        // hasAddress is checked only for lines that reach the address column, because shorter
        // lines match no address at all.
        if (line.size() > 22) {
            EXPECT_TRUE(EntryLine::hasAddress(bytes, Codec::encode(EntryLine::address(line))))
                << bytes.toHex().toStdString();
        }
    }
}

TEST(EntryLine, VisitArithmetic) {
    struct Case {
        const char* before;
        const char* after;
        int visitsAfter;
    };
    // The cases fit visits = (9 − first digit) × 32767 + (32767 − last five digits). 900000 gives
    // 32767, 832766 gives 32767 + 1 = 32768, and 000000 gives 9 × 32767 + 32767 = 327670.
    const Case cases[] = {
        {"932767", "932766", 1},      {"900001", "900000", 32767}, // visit 32767
        {"900000", "832766", 32768}, // visit 32768: rank down, countdown restarts
        {"832766", "832765", 32769},  {"100000", "032766", 294904},
        {"000001", "000000", 327670}, // the highest count
        {"000000", "000000", 327670}, // at the limit the line stays valid
        {"9-9999", "832766", 32768},  // a damaged, negative countdown counts as 0
    };
    for (const Case& c : cases) {
        // Every line shares the same letter, name and address, so only the six count columns may
        // change.
        const QString line = QString::fromLatin1(c.before) + "Aname           http://a.cn/";
        const QString next = EntryLine::visited(line);
        EXPECT_EQ(next, QString::fromLatin1(c.after) + "Aname           http://a.cn/") << c.before;
        EXPECT_EQ(EntryLine::visits(next), c.visitsAfter) << c.before;
        EXPECT_TRUE(next[0].isDigit()) << c.before;
    }
}

// The count columns 123456 and the address stay; only the letter column changes.
TEST(EntryLine, ReletteringKeepsEverythingElse) {
    EXPECT_EQ(EntryLine::withLetter(u"123456Cname           http://a.cn/", u"B"),
              "123456Bname           http://a.cn/");
}

} // namespace
