#include "platform/FileError.h"
#include "platform/TextFile.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

TEST(TextFile, SplitsOnEveryLineEndAndKeepsEmptyLines) {
    EXPECT_EQ(TextFile::splitLines(u"a\r\n\r\nb\rc\nd"),
              (QStringList{"a", "", "b", "c", "d"}));
    EXPECT_EQ(TextFile::splitLines(u"a\r\n"), QStringList{"a"});
    EXPECT_TRUE(TextFile::splitLines(u"").isEmpty());
}

TEST(TextFile, WritesGbkWithCrLfAndReadsItBack) {
    TempProgramFolder folder;
    const QString path = folder.file("x.txt");
    TextFile::writeLines(path, {QStringLiteral(" 1 "), QStringLiteral("新闻")});
    EXPECT_EQ(folder.read("x.txt"), QByteArray(" 1 \r\n\xd0\xc2\xce\xc5\r\n"));
    EXPECT_EQ(TextFile::readLines(path), (QStringList{" 1 ", "新闻"}));
}

TEST(TextFile, MissingFileReadsAsNothingAndUnwritableFileThrows) {
    TempProgramFolder folder;
    EXPECT_FALSE(TextFile::readLines(folder.file("none.txt")).has_value());
    EXPECT_THROW(TextFile::writeLines(folder.file("no/such/dir/x.txt"), {"a"}), FileError);
}
