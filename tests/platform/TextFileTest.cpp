#include "platform/TextFile.h"

#include "platform/Codec.h"
#include "platform/FileError.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

TEST(TextFile, SplitsOnEveryLineEndAndKeepsEmptyLines) {
    EXPECT_EQ(TextFile::splitLines(u"a\r\n\r\nb\rc\nd"), (QStringList{"a", "", "b", "c", "d"}));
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

// Lines are decoded one by one: the result is the whole file decoded, then split, also
// where a lead byte stands before a line end or at the end of the file.
TEST(TextFile, ReadLinesDecodesAsTheWholeFileWould) {
    TempProgramFolder folder;
    const QByteArray files[] = {
        "a\r\n\r\nb\rc\nd",
        "\xd0\xc2\r\n\xd0\r\n\xce",
        "\x81\n\xff\r\x80\xa1\r\n",
        "0123456789abcdef\xd0\xc2\xce\xc5"
        "01234567\xff\r\n",
        "",
        "\r\n",
    };
    for (const QByteArray& bytes : files) {
        folder.write("x.txt", bytes);
        EXPECT_EQ(TextFile::readLines(folder.file("x.txt")),
                  TextFile::splitLines(Codec::decode(bytes)))
            << bytes.toHex().toStdString();
    }
}

TEST(TextFile, MissingFileReadsAsNothingAndUnwritableFileThrows) {
    TempProgramFolder folder;
    EXPECT_FALSE(TextFile::readLines(folder.file("none.txt")).has_value());
    EXPECT_THROW(TextFile::writeLines(folder.file("no/such/dir/x.txt"), {"a"}), FileError);
}
