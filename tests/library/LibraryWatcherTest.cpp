// The watcher's look at DataFile while nothing changes: a folder holding many other files is
// not listed again, and what changes is still shown.
#include "library/LibraryWatcher.h"

#include "library/LibraryFile.h"
#include "support/LibraryFixture.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

const QByteArray a1 = entryBytes("932767A", "a1", 2, "http://a1.cn/");
const QByteArray a2 = entryBytes("932767A", "a2", 2, "http://a2.cn/");
const QByteArray opened = crlf({" 1 ", "one", a1});
const QByteArray changed = crlf({" 1 ", "one", a1, a2});

// Counts the listings of a folder: the kernel reports every read of its entries.
class FolderListings {
public:
    explicit FolderListings(const QString& folder)
        : queue_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        ::inotify_add_watch(queue_, QFile::encodeName(folder).constData(), IN_ACCESS);
    }
    ~FolderListings() { ::close(queue_); }
    FolderListings(const FolderListings&) = delete;
    FolderListings& operator=(const FolderListings&) = delete;

    // The listings since the last call; reads of files inside do not count.
    int take() const {
        int listings = 0;
        alignas(inotify_event) char buffer[4096];
        ssize_t length;
        while ((length = ::read(queue_, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len == 0)
                    ++listings;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return listings;
    }

private:
    int queue_;
};

class LibraryWatcherTest : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        for (int i = 0; i < 2000; ++i)
            folder.write(QStringLiteral("DataFile/note%1.txt").arg(i), "x");
        open("a.wf3", opened);
    }

    QByteArray memory() const { return LibraryFile::bytes(library.document().content()); }
};

TEST_F(LibraryWatcherTest, LooksListTheFolderOnlyWhenItChanged) {
    LibraryWatcher watcher(library);
    FolderListings listings(folder.file("DataFile"));
    // A folder that changed a moment ago is listed again: its times may not show the next
    // change yet.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            listings.take();
            watcher.look();
            return listings.take() == 0;
        },
        10000));
    for (int i = 0; i < 5; ++i)
        watcher.look();
    EXPECT_EQ(listings.take(), 0);

    folder.write("DataFile/b.wf3", opened);
    watcher.look();
    EXPECT_EQ(library.document().libraryFiles(), QStringList({"a.wf3", "b.wf3"}));
    QFile::remove(folder.file("DataFile/b.wf3"));
    watcher.look();
    EXPECT_EQ(library.document().libraryFiles(), QStringList({"a.wf3"}));
    EXPECT_GT(listings.take(), 0);

    // The open file written in place leaves the folder as it was, and is still shown.
    folder.write("DataFile/a.wf3", changed);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            watcher.look();
            return memory() == changed;
        },
        5000));
}

} // namespace
