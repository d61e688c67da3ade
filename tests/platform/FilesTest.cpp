#include "platform/Files.h"

#include "support/TempProgramFolder.h"

#include <QFile>
#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A library-sized text, so that a change deep inside a long file is looked for too.
QByteArray longText() {
    QByteArray text;
    for (int line = 0; line < 40000; ++line)
        text += "932767A\xd0\xc2\xce\xc5          http://www.site" + QByteArray::number(line) +
                ".com.cn/\r\n";
    return text;
}

} // namespace

TEST(FileFingerprint, TheSameBytesMatchAndAnyChangeOfThemDoesNot) {
    const QByteArray seen = longText();
    const FileFingerprint fingerprint({}, seen);
    EXPECT_TRUE(fingerprint.matches(seen));
    EXPECT_TRUE(fingerprint.matches(QByteArray(seen.constData(), seen.size()))); // a copy

    struct Change {
        const char* what;
        QByteArray bytes;
    };
    QByteArray firstByte = seen, middleByte = seen, lastByte = seen, swapped = seen;
    firstByte[0] = '8';
    middleByte[seen.size() / 2] ^= 0x01;
    lastByte[seen.size() - 1] = '\r';
    std::swap(swapped[100], swapped[101]);
    const Change changes[] = {
        {"first byte", firstByte},         {"one bit in the middle", middleByte},
        {"last byte", lastByte},           {"two bytes swapped", swapped},
        {"one byte cut", seen.chopped(1)}, {"one byte more", seen + '\n'},
        {"emptied", QByteArray()},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        EXPECT_FALSE(fingerprint.matches(change.bytes));
    }
}

TEST(FileFingerprint, AnEmptyFileIsSeenAsEmptyAndANeverSeenFileMatchesNothing) {
    const FileFingerprint empty = FileFingerprint::written(QByteArray());
    EXPECT_TRUE(empty.matches(QByteArray()));
    EXPECT_FALSE(empty.matches("\r\n"));
    EXPECT_FALSE(FileFingerprint().matches(QByteArray()));
    EXPECT_FALSE(FileFingerprint().matches("x"));
}

TEST(FileFingerprint, OnlyTheStatusTakenBeforeTheReadCountsAsUnchanged) {
    TempProgramFolder folder;
    const QString path = folder.file("a.wf3");
    folder.write("a.wf3", " 0 \r\n");
    const FileFingerprint::Status before = FileFingerprint::statusOf(path);
    ASSERT_TRUE(before.exists);
    FileFingerprint written = FileFingerprint::written(" 0 \r\n");
    EXPECT_FALSE(written.hasStatus(before)); // learnt at the next look only
    written.learnStatus(before);
    EXPECT_TRUE(written.hasStatus(before));
    EXPECT_TRUE(FileFingerprint(before, " 0 \r\n").hasStatus(before));

    folder.write("a.wf3", " 1 \r\nA\r\n");
    EXPECT_FALSE(written.hasStatus(FileFingerprint::statusOf(path)));
    EXPECT_FALSE(FileFingerprint::statusOf(folder.file("none.wf3")).exists);
}

// A file is still once neither its content nor its name changed for a second; times far ahead
// of the clock (a share with another clock) tell nothing.
TEST(StillFile, AFileIsStillOnceItsTimesLieASecondInThePast) {
    using namespace std::chrono_literals;
    TempProgramFolder folder;
    folder.write("a.wf3", "written");
    const QString path = folder.file("a.wf3");
    EXPECT_FALSE(StillFile::isStill(FileFingerprint::statusOf(path))) << "just written";

    const struct {
        const char* what;
        std::chrono::milliseconds fromNow;
        bool still;
    } cases[] = {
        {"modified half a second ago", -500ms, false},
        {"modified two seconds ago", -2s, true},
        {"modified an hour ago", -1h, true},
        {"modified a little ahead of the clock", 300ms, false},
        {"modified an hour ahead of the clock", 1h, true},
    };
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    for (const auto& c : cases) {
        FileFingerprint::Status status = FileFingerprint::statusOf(path);
        status.modifiedNs = std::chrono::nanoseconds(now + c.fromNow).count();
        // The status change time is the older one: the modification time decides.
        status.changedNs = std::chrono::nanoseconds(now - 1h).count();
        EXPECT_EQ(StillFile::isStill(status), c.still) << c.what;
        // A rename changes the status change time only.
        std::swap(status.modifiedNs, status.changedNs);
        EXPECT_EQ(StillFile::isStill(status), c.still) << c.what << ", renamed";
    }
}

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
    OutsideFile::ChunkReader reader(path, 10);
    QByteArray chunks;
    for (QByteArrayView chunk = reader.next(); !chunk.isEmpty(); chunk = reader.next())
        chunks += chunk;
    EXPECT_EQ(reader.state(), FileRead<>(std::monostate()));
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
