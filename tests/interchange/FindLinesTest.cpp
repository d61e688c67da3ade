#include "interchange/FindLines.h"

#include "find/FindIndex.h"
#include "library/LibraryFile.h"
#include "platform/Codec.h"

#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// A field as a text stream writes the decoded text, tabs and line breaks as spaces.
QString fieldText(QString text) {
    for (QChar& c : text) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return text;
}

// The line of an entry as the command line wrote it from the entry's decoded text.
QByteArray decodedLine(const FindResult& found) {
    QByteArray line;
    QTextStream(&line) << fieldText(found.libraryFile) << '\t' << fieldText(found.categoryName)
                       << '\t' << fieldText(found.siteName) << '\t' << fieldText(found.address)
                       << '\t' << found.visits << '\n';
    return line;
}

// Written from the bytes, each line is the one its decoded text gives, whatever the bytes.
TEST(FindLines, AreWhatTheDecodedEntryGives) {
    const QString fileName = QStringLiteral("常\t用.wf3");
    const QByteArray head = Codec::encode(u" 3 \r\n门户\r\n银\t行\r\n搜索\r\n");
    const QByteArray entries[] = {
        Codec::encode(u"900005A百度           http://www.baidu.com/"),
        // GBK-only codes: the euro byte, 〇 and a compatibility ideograph
        "932767B\x80\xa9\x96\xfd\x9c" + QByteArray(12, ' ') + "http://a.cn/",
        // tabs inside the name and address, spaces around them
        "932767Ca\tb" + QByteArray(12, ' ') + "  http://b.cn/\tq x  ",
        // bytes that are not GBK: a stray 0xFF, a lead before a space, a lead at the end
        "900000A\xff\x81 x" + QByteArray(11, ' ') + "http://c.cn/\x81",
        // letters that name no category: past the count, lower case, a double-byte one
        "932767Dname           http://d.cn/",
        "932767aname           http://e.cn/",
        "932767\xd0\xc2name          http://f.cn/",
        // short lines, and count columns that are no number
        "932767A",
        "9327",
        "9-9999Aname           http://g.cn/",
        "\xd0\xc2"
        "32767Aname           http://h.cn/",
    };
    QByteArray file = head;
    for (const QByteArray& entry : entries)
        file += entry + "\r\n";
    const std::optional<LibraryContent> content = LibraryFile::parse(file);
    ASSERT_TRUE(content);
    ASSERT_EQ(content->entries.size(), qsizetype(std::size(entries)));

    QList<QByteArray> categoryFields;
    for (const QString& name : content->categoryNames)
        categoryFields.append(FindLines::field(name));
    const QByteArray fileField = FindLines::field(fileName);
    for (qsizetype row = 0; row < content->entries.size(); ++row) {
        QByteArray line;
        FindLines::append(fileField, categoryFields, content->entries.bytesAt(row), line);
        EXPECT_EQ(line, decodedLine(FindResult::of(fileName, *content, row)))
            << content->entries.bytesAt(row).toByteArray().toHex().constData();
    }
}

} // namespace
