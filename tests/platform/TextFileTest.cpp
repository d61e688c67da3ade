/*
 * Tests TextFile, which reads and writes lines as GBK with CR LF and also reads, copies and
 * compares raw bytes. readLines works in chunks of chunkSize and is checked against a reference:
 * Codec::decode of the whole file, then splitLines. Saves write a copy beside the target and put
 * it in place. The tests therefore check names that leave no room for that copy, kept permissions,
 * symbolic links and chains of them, and that nothing is left beside the file.
 */
#include "platform/TextFile.h"

#include "platform/Codec.h"
#include "platform/Files.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(TextFile, SplitsOnEveryLineEndAndKeepsEmptyLines) {
    // CR LF, a lone CR and a lone LF each end a line, so the empty line between two CR LF pairs is
    // kept.
    EXPECT_EQ(TextFile::splitLines(u"a\r\n\r\nb\rc\nd"), (QStringList{"a", "", "b", "c", "d"}));
    // A final line end adds no empty line after it, and empty text gives no lines at all.
    EXPECT_EQ(TextFile::splitLines(u"a\r\n"), QStringList{"a"});
    EXPECT_TRUE(TextFile::splitLines(u"").isEmpty());
}

TEST(TextFile, WritesGbkWithCrLfAndReadsItBack) {
    TempProgramFolder folder;
    const QString path = folder.file("x.txt");
    TextFile::writeLines(path, {QStringLiteral(" 1 "), QStringLiteral("新闻")});
    // Every line, the last included, ends in CR LF, and each Chinese character becomes its two GBK
    // bytes.
    EXPECT_EQ(folder.read("x.txt"), QByteArray(" 1 \r\n\xd0\xc2\xce\xc5\r\n"));
    EXPECT_EQ(TextFile::readLines(path), (QStringList{" 1 ", "新闻"}));
}

// Lines are decoded one by one: the result is the whole file decoded, then split, also
// where a lead byte stands before a line end or at the end of the file.
TEST(TextFile, ReadLinesDecodesAsTheWholeFileWould) {
    TempProgramFolder folder;
    // The short files cover mixed line ends, lone lead bytes before a line end or at the end,
    // other stray high bytes, an empty file and a file that is only a line end.
    const QByteArray files[] = {
        "a\r\n\r\nb\rc\nd",
        "\xd0\xc2\r\n\xd0\r\n\xce",
        "\x81\n\xff\r\x80\xa1\r\n",
        "0123456789abcdef\xd0\xc2\xce\xc5"
        "01234567\xff\r\n",
        "",
        "\r\n",
    };
    const QByteArray pair = "\xd0\xc2";
    const QByteArray longFiles[] = {
        // CR LF across the first chunk's end, lines of every length, CR-only lines
        QByteArray(TextFile::chunkSize - 1, 'x') + "\r\n" + pair + "\r\n",
        QByteArray(TextFile::chunkSize - 2, 'x') + "\r\n\r\r" + pair.repeated(50000),
        QByteArray("a\rb\r").repeated(100000),
    };
    QByteArray mixed;
    // Varies the pair count, the run of 'a', and CR LF or LF endings, with a 0xFF byte on each
    // line. The loop runs until the bytes pass three chunks, so pairs and line ends fall on chunk
    // edges in many ways.
    for (int i = 0; mixed.size() < 3 * TextFile::chunkSize; ++i)
        mixed += pair.repeated(i % 7) + QByteArray(i % 13, 'a') + "\xff" + (i % 3 ? "\r\n" : "\n");
    for (const QByteArray& bytes :
         QList<QByteArray>(std::begin(files), std::end(files)) +
             QList<QByteArray>(std::begin(longFiles), std::end(longFiles)) +
             QList<QByteArray>{mixed}) {
        folder.write("x.txt", bytes);
        EXPECT_EQ(TextFile::readLines(folder.file("x.txt")),
                  TextFile::splitLines(Codec::decode(bytes)))
            << bytes.toHex().toStdString();
    }
}

TEST(TextFile, MissingFileReadsAsNothingAndUnwritableFileThrows) {
    TempProgramFolder folder;
    // A missing file gives no value, unlike an empty file, which gives an empty list.
    EXPECT_FALSE(TextFile::readLines(folder.file("none.txt")).has_value());
    // readBytes reports the system's reason instead.
    EXPECT_EQ(TextFile::readBytes(folder.file("none.txt")).reason(), "No such file or directory");
    // A missing folder is not created: the write throws FileError.
    EXPECT_THROW(TextFile::writeLines(folder.file("no/such/dir/x.txt"), {"a"}), FileError);
}

// The copy a save writes beside the file adds 16 bytes to its name, and a name holds 255: a
// longer one fails as too long, before anything is written.
TEST(TextFile, ANameTooLongForTheCopyBesideItFailsAsTooLong) {
    TempProgramFolder folder;
    for (const int bytes : {239, 240, 255}) {
        SCOPED_TRACE(bytes);
        // Bytes, not characters, count: "好" takes three in UTF-8.
        const QString name = QString(bytes - 3, u'n') + QStringLiteral("好");
        EXPECT_EQ(QFile::encodeName(name).size(), bytes);
        // fitsName answers without writing: true up to 239 bytes.
        EXPECT_EQ(TextFile::fitsName(name), bytes <= 239);
        try {
            TextFile::writeBytes(folder.file(name), "x");
            EXPECT_TRUE(bytes <= 239);
            // Removed so that each size starts from an empty folder.
            QFile::remove(folder.file(name));
        } catch (const FileError& error) {
            EXPECT_GT(bytes, 239);
            EXPECT_EQ(error.errorNumber(), ENAMETOOLONG);
        }
        // Neither a finished save nor a refused one leaves a file, the copy beside included.
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
    }
}

TEST(TextFile, ASaveReplacesTheFileInPlaceAndLeavesNothingBeside) {
    TempProgramFolder folder;
    folder.write("DataFile/a.wf3", "old");
    const QString path = folder.file("DataFile/a.wf3");
    // These group bits must survive the save, so the file's mode is kept.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ReadGroup | QFileDevice::WriteGroup);
    QFile::link(path, folder.file("link.wf3"));

    // The save goes through the link, so it must write the target and not replace the link with a
    // file.
    TextFile::writeBytes(folder.file("link.wf3"), "new");

    EXPECT_EQ(folder.read("DataFile/a.wf3"), "new");
    EXPECT_TRUE(QFileInfo(folder.file("link.wf3")).isSymLink());
    // Owner, group and other bits; the user bits repeat the owner ones.
    EXPECT_EQ(QFile::permissions(path) & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ReadGroup |
                                                     QFileDevice::WriteGroup);
    // Hidden files are listed too, so a copy left over from the save would show up here.
    EXPECT_EQ(QDir(folder.file("DataFile")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"a.wf3"});
}

// Sync folders and dotfile managers reach a file through links, also links to links: the save
// writes the file at the end of the chain and every link stays a link.
TEST(TextFile, ASaveThroughAChainOfLinksWritesTheFileAtItsEnd) {
    const struct {
        const char* what;
        QList<std::pair<const char*, const char*>> links; // link, its target as written
        const char* end;                                  // the file the chain ends at
    } cases[] = {
        {"two absolute links", {{"a.wf3", "@/l1"}, {"l1", "@/real/a.wf3"}}, "real/a.wf3"},
        {"two relative links", {{"a.wf3", "l1"}, {"l1", "real/a.wf3"}}, "real/a.wf3"},
        {"three links across folders",
         {{"a.wf3", "sub/l1"}, {"sub/l1", "../l2"}, {"l2", "real/a.wf3"}},
         "real/a.wf3"},
        {"a chain ending nowhere yet", {{"a.wf3", "l1"}, {"l1", "real/new.wf3"}}, "real/new.wf3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramFolder folder;
        QDir().mkpath(folder.file("real"));
        QDir().mkpath(folder.file("sub"));
        // The last case leaves the chain's end missing, so the save has to create it.
        if (QByteArrayView(c.what) != "a chain ending nowhere yet")
            folder.write(c.end, "old");
        for (const auto& [link, target] : c.links) {
            // '@' is replaced by the temporary folder's path, which makes those targets absolute.
            // The others are resolved from the link's own folder.
            const QString written = QString::fromLatin1(target).replace(u'@', folder.path());
            ASSERT_EQ(::symlink(QFile::encodeName(written).constData(),
                                QFile::encodeName(folder.file(link)).constData()),
                      0);
        }

        TextFile::writeBytes(folder.file("a.wf3"), "new");

        EXPECT_EQ(folder.read(c.end), "new");
        EXPECT_TRUE(QFileInfo(folder.file(c.end)).isFile());
        for (const auto& [link, target] : c.links)
            EXPECT_TRUE(QFileInfo(folder.file(link)).isSymLink()) << link;
        // Only the written file remains in real/, the folder at the chain's end.
        EXPECT_EQ(QDir(folder.file("real")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(c.end).fileName()});
    }
}

TEST(TextFile, CopyReplacesTheTargetWithTheSameBytes) {
    TempProgramFolder folder;
    QByteArray bytes;
    // Just over two chunks of varied byte values, so a copy crosses chunk edges and ends on a
    // short chunk of 7 bytes.
    for (int i = 0; bytes.size() < 2 * TextFile::chunkSize + 7; ++i)
        bytes += char(i * 37);
    folder.write("from.bin", bytes);
    // The target holds other bytes, and copying from the empty file later must leave nothing of
    // them.
    folder.write("to.bin", "older and longer than nothing");
    TextFile::copy(folder.file("from.bin"), folder.file("to.bin"));
    EXPECT_EQ(folder.read("to.bin"), bytes);
    folder.write("empty.bin", "");
    TextFile::copy(folder.file("empty.bin"), folder.file("to.bin"));
    EXPECT_EQ(folder.read("to.bin"), "");
    // Both a missing source and a missing target folder throw FileError.
    EXPECT_THROW(TextFile::copy(folder.file("none.bin"), folder.file("to.bin")), FileError);
    EXPECT_THROW(TextFile::copy(folder.file("from.bin"), folder.file("no/dir/x.bin")), FileError);
}

TEST(TextFile, SameBytesComparesWholeFiles) {
    TempProgramFolder folder;
    QByteArray bytes;
    for (int i = 0; bytes.size() < 2 * TextFile::chunkSize + 7; ++i)
        bytes += char(i * 37);
    QByteArray lastDiffers = bytes;
    // Differs only in the last byte, which lies in the final short chunk.
    lastDiffers.back() = char(lastDiffers.back() + 1);
    folder.write("a.bin", bytes);
    folder.write("same.bin", bytes);
    folder.write("last.bin", lastDiffers);
    folder.write("shorter.bin", bytes.chopped(1));
    folder.write("empty.bin", "");
    folder.write("empty2.bin", "");
    EXPECT_TRUE(TextFile::sameBytes(folder.file("a.bin"), folder.file("same.bin")));
    EXPECT_TRUE(TextFile::sameBytes(folder.file("empty.bin"), folder.file("empty2.bin")));
    EXPECT_FALSE(TextFile::sameBytes(folder.file("a.bin"), folder.file("last.bin")));
    EXPECT_FALSE(TextFile::sameBytes(folder.file("a.bin"), folder.file("shorter.bin")));
    EXPECT_FALSE(TextFile::sameBytes(folder.file("a.bin"), folder.file("none.bin")));
    // A missing file is never equal to anything, not even to itself.
    EXPECT_FALSE(TextFile::sameBytes(folder.file("none.bin"), folder.file("none.bin")));
}
