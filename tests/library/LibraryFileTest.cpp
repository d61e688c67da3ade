#include "library/LibraryFile.h"

#include "platform/TextFile.h"

#include <gtest/gtest.h>

namespace {

TEST(LibraryFile, CountLine) {
    struct Case {
        QStringList lines;
        std::optional<int> count;
    };
    QStringList twenty = {" 20 "};
    for (int k = 1; k <= 20; ++k)
        twenty << QString::number(k);
    const Case cases[] = {
        {{" 3 ", "a", "b", "c"}, 3}, {{"3", "a", "b", "c"}, 3},
        {{"", "", " 0 "}, 0},        {twenty, 20},
        {{" 21 "}, std::nullopt},    {{" -1 "}, std::nullopt},
        {{"x"}, std::nullopt},       {{"2.5"}, std::nullopt},
        {{}, std::nullopt},          {{"", ""}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<LibraryContent> content =
            LibraryFile::parse(TextFile::encodeLines(c.lines));
        ASSERT_EQ(content.has_value(), c.count.has_value()) << c.lines.join('|').toStdString();
        if (content) {
            EXPECT_EQ(content->categoryCount, *c.count);
        }
    }
}

TEST(LibraryFile, EmptyLinesCountForNothing) {
    const QStringList lines = {"", " 2 ", "", "one", "", "two", "", "e1", "", "e2", ""};
    const LibraryContent content = *LibraryFile::parse(TextFile::encodeLines(lines));
    EXPECT_EQ(content.categoryNames, QStringList({"one", "two"}));
    EXPECT_EQ(content.entries.lines(), QStringList({"e1", "e2"}));
    EXPECT_EQ(LibraryFile::bytes(2, content.categoryNames, content.entries),
              " 2 \r\none\r\ntwo\r\ne1\r\ne2\r\n");
}

// The names end and the entries begin at any line end.
TEST(LibraryFile, NamesEndAndEntriesBeginAtAnyLineEnd) {
    struct Case {
        QByteArray file;
        QStringList names;
        QStringList entries;
    };
    const Case cases[] = {
        {" 1 \ncat\ne1\ne2", {"cat"}, {"e1", "e2"}},
        {" 1 \rcat\re1\r", {"cat"}, {"e1"}},
        {" 1 \r\ncat\r\n\r\n\ne1\r\n", {"cat"}, {"e1"}},
        {" 1 \r\ncat", {"cat"}, {}},
        {" 0 \r\ne1\r\ne2", {}, {"e1", "e2"}},
        {"\r\n 2 \r\n\r\na\n\rb\r\r\ne1", {"a", "b"}, {"e1"}},
    };
    // The head alone says where the same entry lines begin.
    const auto entriesAfterHead = [](const QByteArray& file, const LibraryHead& head) {
        QStringList lines;
        EntryList::forEachLine(file, head.entriesFrom,
                               [&lines](QByteArrayView line) { lines.append(line.toByteArray()); });
        return lines;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const std::optional<LibraryContent> content = LibraryFile::parse(c.file);
        ASSERT_TRUE(content);
        EXPECT_EQ(content->categoryNames, c.names);
        EXPECT_EQ(content->entries.lines(), c.entries);
        const std::optional<LibraryHead> head = LibraryFile::headAs("a.wf3", c.file);
        ASSERT_TRUE(head);
        EXPECT_EQ(head->categoryCount, c.names.size());
        EXPECT_EQ(head->categoryNames, c.names);
        EXPECT_EQ(entriesAfterHead(c.file, *head), c.entries);
    }
    const QByteArray olderFile = "1\r\n2\n\n3";
    const LibraryContent older = LibraryFile::parseOlderLayout(olderFile);
    EXPECT_EQ(older.categoryNames, QStringList({"1", "2", "3"}));
    EXPECT_TRUE(older.entries.isEmpty());
    const std::optional<LibraryHead> olderHead = LibraryFile::headAs("a.wfe", olderFile);
    ASSERT_TRUE(olderHead);
    EXPECT_EQ(olderHead->categoryCount, 11);
    EXPECT_EQ(olderHead->categoryNames, older.categoryNames);
    EXPECT_TRUE(entriesAfterHead(olderFile, *olderHead).isEmpty());
}

// A head that runs out before the count line's names do is no library file: read anyway, a
// save would write blank names and the next load would take entry lines for names.
TEST(LibraryFile, FewerNamesThanTheCountLineSaysIsNoLibraryFile) {
    const QByteArray files[] = {
        " 5 \r\na\r\nb\r\n",           " 2 \r\na", " 1 \r\n", " 3 \r\na\r\n\r\nb\r\n\r\n",
        "\r\n 20 \r\n1\r\n2\r\n3\r\n",
    };
    for (const QByteArray& file : files) {
        EXPECT_FALSE(LibraryFile::parse(file)) << file.toStdString();
        EXPECT_FALSE(LibraryFile::headAs("a.wf3", file)) << file.toStdString();
    }
    // The older layout has no count line: its names are read as far as they go.
    EXPECT_EQ(LibraryFile::parseOlderLayout(" 5 \r\na\r\nb\r\n").categoryNames,
              QStringList({" 5 ", "a", "b"}));
}

TEST(LibraryFile, OlderLayoutHasElevenNames) {
    QStringList lines;
    for (int k = 1; k <= 11; ++k)
        lines << QString::number(k) << "";
    lines << "e1"
          << " ";
    const LibraryContent content = LibraryFile::parseOlderLayout(TextFile::encodeLines(lines));
    EXPECT_EQ(content.categoryCount, 11);
    EXPECT_EQ(content.categoryNames.size(), 11);
    EXPECT_EQ(content.categoryNames.last(), "11");
    EXPECT_EQ(content.entries.lines(), QStringList({"e1", " "}));
}

// Entry lines are kept as the bytes they were read as: bytes that are not GBK and mixed line
// ends come back unchanged in the entries, each line ended by CR LF.
TEST(LibraryFile, EntriesAreWrittenBackByteForByte) {
    const QByteArray file = " 1 \r\ncat\r\n932767A\x81\xff\x80name\n932767Ab\r\r\n932767A\xd0\xc2";
    const LibraryContent content = *LibraryFile::parse(file);
    ASSERT_EQ(content.entries.size(), 3);
    EXPECT_EQ(content.entries.bytesAt(0), "932767A\x81\xff\x80name");
    EXPECT_EQ(content.entries.at(2), QStringLiteral("932767A新"));
    EXPECT_EQ(LibraryFile::bytes(1, content.categoryNames, content.entries),
              " 1 \r\ncat\r\n932767A\x81\xff\x80name\r\n932767Ab\r\n932767A\xd0\xc2\r\n");
}

} // namespace
