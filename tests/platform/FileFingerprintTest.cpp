/*
 * Tests FileFingerprint, which records a file's bytes, and optionally its file system status, so
 * that a later read can be told unchanged. matches compares whole contents. hasStatus compares a
 * status taken from the disk. A fingerprint made by written() has no status until learnStatus adds
 * the one taken at the next look.
 */
#include "platform/FileFingerprint.h"

#include "support/TempProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// A library-sized text, so that a change deep inside a long file is looked for too.
QByteArray longText() {
    // 40000 lines of about fifty bytes each, close to two megabytes.
    QByteArray text;
    for (int line = 0; line < 40000; ++line)
        text += "932767A\xd0\xc2\xce\xc5          http://www.site" + QByteArray::number(line) +
                ".com.cn/\r\n";
    return text;
}

} // namespace

TEST(FileFingerprint, TheSameBytesMatchAndAnyChangeOfThemDoesNot) {
    const QByteArray seen = longText();
    // The empty braces give a default status, so only the bytes are recorded.
    const FileFingerprint fingerprint({}, seen);
    EXPECT_TRUE(fingerprint.matches(seen));
    EXPECT_TRUE(fingerprint.matches(QByteArray(seen.constData(), seen.size()))); // a copy

    struct Change {
        const char* what;
        QByteArray bytes;
    };
    // Most changes keep the length, so a check of size alone would pass them. The last byte, a
    // newline, becomes a carriage return.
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
    // A default fingerprint has seen no file, so even empty bytes fail to match, unlike one
    // written as empty.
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

    // New content with a new size changes the status, so the learnt one no longer matches it.
    folder.write("a.wf3", " 1 \r\nA\r\n");
    EXPECT_FALSE(written.hasStatus(FileFingerprint::statusOf(path)));
    EXPECT_FALSE(FileFingerprint::statusOf(folder.file("none.wf3")).exists);
}
