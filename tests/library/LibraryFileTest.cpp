#include "library/LibraryFile.h"

#include <gtest/gtest.h>

namespace {

TEST(LibraryFile, CountLine) {
    struct Case {
        QStringList lines;
        std::optional<int> count;
    };
    const Case cases[] = {
        {{" 3 ", "a", "b", "c"}, 3}, {{"3", "a", "b", "c"}, 3},
        {{"", "", " 0 "}, 0},        {{" 20 "}, 20},
        {{" 21 "}, std::nullopt},    {{" -1 "}, std::nullopt},
        {{"x"}, std::nullopt},       {{"2.5"}, std::nullopt},
        {{}, std::nullopt},          {{"", ""}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<LibraryContent> content = LibraryFile::parse(c.lines);
        ASSERT_EQ(content.has_value(), c.count.has_value()) << c.lines.join('|').toStdString();
        if (content)
            EXPECT_EQ(content->categoryCount, *c.count);
    }
}

TEST(LibraryFile, EmptyLinesCountForNothing) {
    const QStringList lines = {"", " 2 ", "", "one", "", "two", "", "e1", "", "e2", ""};
    const LibraryContent content = *LibraryFile::parse(lines);
    EXPECT_EQ(content.categoryNames, QStringList({"one", "two"}));
    EXPECT_EQ(content.entries, QStringList({"e1", "e2"}));
    EntryList entries;
    entries.assign(content.entries);
    EXPECT_EQ(LibraryFile::bytes(2, content.categoryNames, entries),
              " 2 \r\none\r\ntwo\r\ne1\r\ne2\r\n");
}

TEST(LibraryFile, OlderLayoutHasElevenNames) {
    QStringList lines;
    for (int k = 1; k <= 11; ++k)
        lines << QString::number(k) << "";
    lines << "e1"
          << " ";
    const LibraryContent content = LibraryFile::parseOlderLayout(lines);
    EXPECT_EQ(content.categoryCount, 11);
    EXPECT_EQ(content.categoryNames.size(), 11);
    EXPECT_EQ(content.categoryNames.last(), "11");
    EXPECT_EQ(content.entries, QStringList({"e1", " "}));
}

} // namespace
