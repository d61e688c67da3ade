#include "platform/TextFile.h"

#include "platform/FileError.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

TEST(TextFile, MissingFileReadsAsNothingAndUnwritableFileThrows) {
    TempProgramFolder folder;
    EXPECT_FALSE(TextFile::readLines(folder.file("none.txt")).has_value());
    EXPECT_THROW(TextFile::writeLines(folder.file("no/such/dir/x.txt"), {"a"}), FileError);
}

TEST(TextFile, ASaveReplacesTheFileInPlaceAndLeavesNothingBeside) {
    TempProgramFolder folder;
    folder.write("DataFile/a.wf3", "old");
    const QString path = folder.file("DataFile/a.wf3");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ReadGroup | QFileDevice::WriteGroup);
    QFile::link(path, folder.file("link.wf3"));

    TextFile::writeBytes(folder.file("link.wf3"), "new");

    EXPECT_EQ(folder.read("DataFile/a.wf3"), "new");
    EXPECT_TRUE(QFileInfo(folder.file("link.wf3")).isSymLink());
    // Owner, group and other bits; the user bits repeat the owner ones.
    EXPECT_EQ(QFile::permissions(path) & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ReadGroup |
                                                     QFileDevice::WriteGroup);
    EXPECT_EQ(QDir(folder.file("DataFile")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"a.wf3"});
}
