#include "platform/OutsideFile.h"

#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

// The cap holds whatever the size says: a file one byte past it is refused or cut, one of
// exactly the cap is read whole.
TEST(OutsideFile, ReadsAtMostTheCap) {
    const TempProgramFolder folder;
    folder.write("ten", "0123456789");
    const QString path = folder.file("ten");
    EXPECT_EQ(OutsideFile::read(path, 10, OutsideFile::Beyond::refuse),
              FileRead<QByteArray>(QByteArray("0123456789")));
    EXPECT_EQ(OutsideFile::read(path, 9, OutsideFile::Beyond::refuse).reason(),
              "is larger than 1 MB");
    EXPECT_EQ(OutsideFile::read(path, 4, OutsideFile::Beyond::cut),
              FileRead<QByteArray>(QByteArray("0123")));
    QByteArray chunks;
    EXPECT_EQ(OutsideFile::readChunks(path, 10,
                                      [&](QByteArrayView chunk) {
                                          chunks += chunk;
                                          return true;
                                      }),
              FileRead<>(std::monostate()));
    EXPECT_EQ(chunks, "0123456789");
}

// Devices (whose size is 0), pipes and links to them are refused without a read that could
// block or never end; a missing file gives the system's reason.
TEST(OutsideFile, OnlyRegularFilesAreRead) {
    const TempProgramFolder folder;
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.file("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/urandom"), folder.file("random")));
    for (const QString& path : {QStringLiteral("/dev/zero"), folder.file("fifo"),
                                folder.file("random"), QStringLiteral("/proc/self")}) {
        EXPECT_EQ(OutsideFile::read(path, 1 << 20, OutsideFile::Beyond::cut).reason(),
                  "is not a regular file")
            << path.toStdString();
        EXPECT_EQ(OutsideFile::copy(path, folder.file("copy"), 1 << 20).reason(),
                  "is not a regular file");
        EXPECT_FALSE(folder.exists("copy"));
    }
    EXPECT_EQ(OutsideFile::read(folder.file("none"), 10, OutsideFile::Beyond::cut).reason(),
              "No such file or directory");
}

// Read as the reader asks: the chunks up to the cap, then nothing, and the state says why.
TEST(OutsideFile, ChunkReaderStopsAtTheCapAndSaysWhy) {
    const TempProgramFolder folder;
    folder.write("big", QByteArray(200 * 1024, 'x'));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.file("fifo")).constData(), 0600), 0);
    const struct {
        const char* name;
        qint64 cap;
        qsizetype handedOut;
        QString reason;
    } cases[] = {
        {"big", 200 * 1024, 200 * 1024, {}},
        {"big", 100 * 1024, 64 * 1024, "is larger than 1 MB"},
        {"fifo", 1 << 20, 0, "is not a regular file"},
        {"none", 1 << 20, 0, "No such file or directory"},
    };
    for (const auto& c : cases) {
        OutsideFile::ChunkReader reader(folder.file(c.name), c.cap);
        QByteArray read;
        for (QByteArrayView chunk = reader.next(); !chunk.isEmpty(); chunk = reader.next())
            read += chunk;
        EXPECT_EQ(read, QByteArray(c.handedOut, 'x')) << c.name << ' ' << c.cap;
        EXPECT_EQ(reader.state().reason(), c.reason) << c.name << ' ' << c.cap;
        EXPECT_TRUE(reader.next().isEmpty()) << c.name << ' ' << c.cap;
    }
}
