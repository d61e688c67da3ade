// Commands made while something else writes the open library file: another copy of the
// program, the command line, a sync tool. Nothing either side wrote is lost; a save that
// fails or a read-only file leaves memory and file as they were.
#include "library/LibraryCommands.h"
#include "library/LibraryFile.h"
#include "library/LibraryWatcher.h"
#include "platform/Files.h"
#include "quicksave/EntrySave.h"
#include "support/EventLoopGaps.h"
#include "support/LibraryFixture.h"
#include "support/WriteLimit.h"

#include <QFile>
#include <QTest>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace {

const QByteArray a1 = entryBytes("932767A", "a1", 2, "http://a1.cn/");
const QByteArray a2 = entryBytes("932767A", "a2", 2, "http://a2.cn/");
const QByteArray b1 = entryBytes("932767B", "b1", 2, "http://b1.cn/");
const QByteArray b2 = entryBytes("932767B", "b2", 2, "http://b2.cn/");
// Added by the other writer.
const QByteArray x1 = entryBytes("932767A", "x1", 2, "http://x1.cn/");

// opened is what SetUp writes and opens. changedElsewhere differs from it only by x1 at the end.
// Any expected file that still holds x1 therefore shows that the command was made again on the
// other writer's file, not on the copy held in memory.
const QByteArray opened = crlf({" 2 ", "one", "two", a1, a2, b1});
const QByteArray changedElsewhere = crlf({" 2 ", "one", "two", a1, a2, b1, x1});

// Each test starts with DataFile/a.wf3 holding opened and already open in library. Tests that loop
// over cases call open again at the top of each round, so the file and memory saved by one case
// never reach the next.
class LibraryWritersTest : public LibraryFixture {
public:
    // The commands below reach these.
    using LibraryFixture::dialogs;
    using LibraryFixture::library;

protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        open("a.wf3", opened);
    }

    // Replaces the file the way sync tools and the command line do: a new file renamed over.
    void writeElsewhere(const QByteArray& bytes) {
        // rename replaces the directory entry in one step, so the path never names a half-written
        // file. This differs from folder.write on a.wf3 itself, which writes in place;
        // TheWatcherShowsAChangeMadeOnDisk covers both ways.
        folder.write("DataFile/a.wf3.new", bytes);
        ::rename(QFile::encodeName(folder.file("DataFile/a.wf3.new")).constData(),
                 QFile::encodeName(folder.file("DataFile/a.wf3")).constData());
    }

    QByteArray memory() const { return LibraryFile::bytes(library.document().content()); }

    // Takes in what changed on disk once the file has been still long enough to be read.
    void refreshOnceStill() {
        // The first refresh may find the file too recently changed to read. Waiting
        // StillFile::stillFor plus a 50 ms margin lets the second refresh find the file still and
        // take it.
        library.refreshFromDisk();
        QTest::qWait(int(StillFile::stillFor.count()) + 50);
        library.refreshFromDisk();
    }

public:
    EntrySave::Boxes boxes{QStringLiteral("http://n1.cn/"), QStringLiteral("n1"), 2};
    // entrySave and commands are built after the fixture base, so the library and dialogs they are
    // handed already exist.
    EntrySave entrySave{library, dialogs};
    LibraryCommands commands{library, dialogs};
};

// One command of each kind that writes the file.
struct Command {
    const char* what;
    std::function<void(LibraryWritersTest&)> run;
};

// Each call builds fresh lambdas that take the fixture as an argument, so several tests can share
// the list. Tests match their expected arrays to this order by index. Adding or reordering a kind
// means updating every such array.
QList<Command> commandsOfEachKind() {
    return {
        {"visit",
         [](LibraryWritersTest& t) {
             // countVisit acts on the entry whose address the selection holds. In the expected
             // file, the visited a1 moves to the end and is written with prefix 932766A instead of
             // 932767A.
             t.library.selection().setAddress("http://a1.cn/");
             t.library.countVisit();
         }},
        {"add category",
         [](LibraryWritersTest& t) {
             // The scripted input dialog hands out queued answers in order, and addCategory takes
             // "three" as the new category name.
             t.dialogs.typed.enqueue("three");
             t.commands.addCategory();
         }},
        {"rename category",
         [](LibraryWritersTest& t) {
             // After opening, the selected category is "one". The expected file shows it renamed
             // to "uno".
             t.dialogs.typed.enqueue("uno");
             t.commands.renameCategory();
         }},
        {"delete category", [](LibraryWritersTest& t) { t.commands.deleteCategory(); }},
        {"delete entry",
         [](LibraryWritersTest& t) {
             // This goes through the document directly rather than through a command. The expected
             // file still keeps x1, so the document's own removal also works on what is on disk.
             t.library.document().removeEntriesWithAddress(u"http://a2.cn/");
         }},
        {"dialog add", [](LibraryWritersTest& t) { t.entrySave.add(t.boxes); }},
        {"dialog edit",
         [](LibraryWritersTest& t) {
             t.library.selection().setAddress("http://a1.cn/");
             // Category 1 keeps the edited entry in "one". The expected result shows a1 replaced
             // by a1edited, placed at the end.
             t.boxes = {"http://a1.cn/new", "a1new", 1};
             t.entrySave.edit(t.boxes);
         }},
    };
}

TEST_F(LibraryWritersTest, EachCommandIsMadeAgainOnWhatAnotherWriterSaved) {
    const QByteArray a1visited = entryBytes("932766A", "a1", 2, "http://a1.cn/");
    const QByteArray n1 = entryBytes("932767B", "n1", 2, "http://n1.cn/");
    const QByteArray a1edited = entryBytes("932767A", "a1new", 5, "http://a1.cn/new");
    // expected[i] belongs to kinds[i]. Every result keeps x1. Deleting category "one" drops a1, a2
    // and x1. It also rewrites b1 with prefix 932767A, since "two" is now the only category.
    const QByteArray expected[] = {
        crlf({" 2 ", "one", "two", a2, b1, x1, a1visited}),
        crlf({" 3 ", "one", "two", "three", a1, a2, b1, x1}),
        crlf({" 2 ", "uno", "two", a1, a2, b1, x1}),
        crlf({" 1 ", "two", entryBytes("932767A", "b1", 2, "http://b1.cn/")}),
        crlf({" 2 ", "one", "two", a1, b1, x1}),
        crlf({" 2 ", "one", "two", a1, a2, b1, x1, n1}),
        crlf({" 2 ", "one", "two", a2, b1, x1, a1edited}),
    };
    const QList<Command> kinds = commandsOfEachKind();
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(kinds[i].what);
        // Reopening restores both file and memory to opened. Then the other writer renames
        // changedElsewhere over the file, so memory is stale when the command runs.
        open("a.wf3", opened);
        boxes = {"http://n1.cn/", "n1", 2};
        writeElsewhere(changedElsewhere);
        kinds[i].run(*this);
        EXPECT_EQ(dataFile("a.wf3"), expected[i]);
        EXPECT_EQ(memory(), expected[i]) << "memory holds what was saved";
        // Only OK/Cancel confirmation boxes may appear. Any other kind of message means the
        // command reported a problem instead of quietly redoing its work.
        for (const ScriptedDialogs::Shown& shown : dialogs.messages)
            EXPECT_EQ(shown.buttons, Dialogs::Buttons::OkCancel) << "only the confirmation";
        // Clearing here means the next round checks only its own messages.
        dialogs.messages.clear();
    }
}

TEST_F(LibraryWritersTest, TheListsShowWhatWasReadAgain) {
    writeElsewhere(changedElsewhere);
    library.selection().setAddress("http://b1.cn/");
    // The visit makes the library read the file again. No explicit refresh is made, yet the rows
    // for category "one" then include x1.
    library.countVisit();
    EXPECT_EQ(library.urlList().rows(), QStringList({"a1", "a2", "x1"}));
}

TEST_F(LibraryWritersTest, AChangeThatNoLongerAppliesIsDroppedQuietly) {
    // a1 is missing from this file, so the visit has nothing to count. The library takes the other
    // writer's bytes into memory, leaves the file untouched and shows no message.
    const QByteArray withoutA1 = crlf({" 2 ", "one", "two", a2, b1});
    writeElsewhere(withoutA1);
    library.selection().setAddress("http://a1.cn/");
    library.countVisit();
    EXPECT_EQ(dataFile("a.wf3"), withoutA1);
    EXPECT_EQ(memory(), withoutA1);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // The category was deleted elsewhere: the command finds nothing to delete.
    const QByteArray onlyOne = crlf({" 1 ", "one", a2});
    writeElsewhere(onlyOne);
    library.selection().setCategoryName("two");
    commands.deleteCategory();
    EXPECT_EQ(dataFile("a.wf3"), onlyOne);
    // categoryNames comes from memory, so this shows the library took the file as it is on disk.
    EXPECT_EQ(library.document().content().categoryNames, QStringList({"one"}));
}

// Unlike the quiet drop above, adding and editing through the dialogs throw FileError when their
// target is gone. The file keeps the other writer's bytes.
TEST_F(LibraryWritersTest, TheDialogsAddOrEditThatNoLongerAppliesFailsAsASave) {
    const QByteArray withoutTwoNorA1 = crlf({" 1 ", "one", a2});
    const struct {
        const char* what;
        std::function<void()> run;
    } cases[] = {
        {"add into a category deleted elsewhere", [&] { entrySave.add(boxes); }},
        {"edit of an entry deleted elsewhere",
         [&] {
             library.selection().setAddress("http://a1.cn/");
             // Category 1 is "one", which still exists in withoutTwoNorA1, so only the edited
             // entry is missing. The add case keeps the default category 2, "two", which is gone.
             boxes.category = 1;
             entrySave.edit(boxes);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open("a.wf3", opened);
        writeElsewhere(withoutTwoNorA1);
        EXPECT_THROW(c.run(), FileError);
        EXPECT_EQ(dataFile("a.wf3"), withoutTwoNorA1);
    }
}

TEST_F(LibraryWritersTest, AFailedSaveChangesNeitherMemoryNorFile) {
    const struct {
        const char* how;
        std::function<void()> makeFail;
        std::function<void()> undo;
    } failures[] = {
        {"read-only file",
         [&] { QFile::setPermissions(folder.file("DataFile/a.wf3"), QFile::ReadOwner); },
         [&] {
             QFile::setPermissions(folder.file("DataFile/a.wf3"),
                                   QFile::ReadOwner | QFile::WriteOwner);
         }},
        {"write failure", [] {}, [] {}},
    };
    // Each failure is tried with each command, 2 × 7 = 14 rounds. Every round reopens, so the file
    // starts as opened.
    for (const auto& failure : failures) {
        for (const Command& command : commandsOfEachKind()) {
            SCOPED_TRACE(std::string(failure.how) + ": " + command.what);
            open("a.wf3", opened);
            boxes = {"http://n1.cn/", "n1", 2};
            failure.makeFail();
            // before, rows and category are taken after makeFail. Permissions alone change neither
            // memory nor the lists.
            const QByteArray before = memory();
            const QStringList rows = library.urlList().rows();
            const QString category = library.selection().categoryName();
            try {
                // The WriteLimit lives only inside the try block. It is gone by the time undo runs
                // and the checks below read the file.
                std::optional<WriteLimit> limit;
                if (QByteArrayView(failure.how) == "write failure")
                    limit.emplace();
                command.run(*this);
                // ADD_FAILURE, unlike FAIL, does not return from the test function, so the
                // remaining rounds and checks still run.
                ADD_FAILURE() << "no error";
            } catch (const FileError& error) {
                EXPECT_EQ(error.path(), folder.file("DataFile/a.wf3"));
                if (QByteArrayView(failure.how) == "read-only file") {
                    EXPECT_EQ(error.reason(), FileError::Reason::ReadOnly);
                }
                if (QByteArrayView(failure.how) == "write failure") {
                    EXPECT_EQ(error.errorNumber(), EFBIG);
                }
            }
            // undo gives write permission back before the checks and before the next round's open
            // rewrites the file.
            failure.undo();
            EXPECT_EQ(dataFile("a.wf3"), opened);
            EXPECT_EQ(memory(), before);
            EXPECT_EQ(library.urlList().rows(), rows);
            EXPECT_EQ(library.selection().categoryName(), category);
            // A command may ask for confirmation before its save fails. So the last message, if
            // any, must be that OK/Cancel box, never an error box.
            EXPECT_TRUE(dialogs.messages.isEmpty() ||
                        dialogs.messages.last().buttons == Dialogs::Buttons::OkCancel);
            dialogs.messages.clear();
            // Only a.wf3 may remain in the folder. A save that failed must not leave a temporary
            // or partial copy next to it.
            EXPECT_EQ(QDir(folder.file("DataFile")).entryList(QDir::Files).size(), 1)
                << "no copy left beside the file";
        }
    }
}

TEST_F(LibraryWritersTest, ADataFolderDeletedWhileOpenIsMadeAgainByTheNextSave) {
    const QByteArray a1visited = entryBytes("932766A", "a1", 2, "http://a1.cn/");
    // Only visit and rename category (kinds 0 and 2) are used here.
    const QList<Command> kinds = {commandsOfEachKind()[0], commandsOfEachKind()[2]};
    // There is no reopen between rounds. The second expected file therefore still holds a1visited
    // from the first round's save, now with "one" renamed to "uno". x1 never appears, since
    // nothing is written elsewhere.
    const QByteArray expected[] = {
        crlf({" 2 ", "one", "two", a2, b1, a1visited}),
        crlf({" 2 ", "uno", "two", a2, b1, a1visited}),
    };
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(kinds[i].what);
        // The folder is deleted each round, including the file saved by the previous round. The
        // save must create the folder and file again from memory.
        ASSERT_TRUE(QDir(folder.file("DataFile")).removeRecursively());
        library.refreshFromDisk();
        kinds[i].run(*this);
        const QByteArray& saved = expected[i];
        EXPECT_EQ(dataFile("a.wf3"), saved);
        EXPECT_EQ(memory(), saved);
        library.refreshFromDisk();
        // A further refresh lists a.wf3 again, showing the file was saved where the library looks
        // for it.
        EXPECT_EQ(library.document().libraryFiles(), QStringList({"a.wf3"}));
    }
}

// Writes a file in place a piece at a time, as a slow program does, until done or stopped.
class SlowWriter {
public:
    // The file is opened without O_CREAT, so it must already exist. O_TRUNC empties it first, so
    // readers see it grow from nothing. piece is size / pieces + 1, so the chunks always cover
    // every byte. For example, 100 bytes in 30 pieces gives a piece of 4 and 25 writes.
    SlowWriter(const QString& path, const QByteArray& bytes, int pieces)
        : thread_([this, path, bytes, pieces] {
              const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_TRUNC);
              const qsizetype piece = bytes.size() / pieces + 1;
              for (qsizetype at = 0; at < bytes.size() && !stopped_; at += piece) {
                  const qsizetype size = std::min(piece, bytes.size() - at);
                  // A short or failed write ends the loop early. done_ is still set once the file
                  // is closed.
                  if (::write(file, bytes.constData() + at, size_t(size)) != size)
                      break;
                  // At 50 ms a piece, 30 pieces take at most about 1.5 s. 1000 pieces take far
                  // longer.
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              }
              ::close(file);
              done_ = true;
          }) {}
    // stopped_ makes a writer still running stop after its current piece. join waits for it, so
    // the file is closed before the next round reopens a.wf3.
    ~SlowWriter() {
        stopped_ = true;
        thread_.join();
    }

    bool done() const { return done_; }

private:
    // Both flags are read by the test thread while the writer thread sets them, hence atomic.
    std::atomic<bool> stopped_ = false;
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

TEST_F(LibraryWritersTest, AFileBeingWrittenInPlaceIsTakenOnlyOnceItHasBeenStill) {
    QList<QByteArray> lines{" 2 ", "one", "two", a1};
    for (int i = 0; i < 3000; ++i)
        lines.append(entryBytes("932767B", "w", 1, "http://w" + QByteArray::number(i) + ".cn/"));
    const QByteArray written = crlf(lines);
    // Index 3 is a1, after the header and two category names. Removing it lets the visited a1 be
    // appended at the end, as a visit writes it.
    lines.removeAt(3);
    const QByteArray writtenAndVisited =
        crlf(lines + QList<QByteArray>{entryBytes("932766A", "a1", 2, "http://a1.cn/")});
    LibraryWatcher watcher(library);
    const struct {
        const char* what;
        int pieces;
        bool visit;
    } cases[] = {
        {"the window only watches", 30, false},
        {"a visit while the writer writes", 30, true},
        {"a visit while the writer writes past the wait", 1000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open("a.wf3", opened);
        watcher.look();
        SlowWriter writer(folder.file("DataFile/a.wf3"), written, c.pieces);
        // Checks start only once the file has grown past opened's size, so they run while the
        // writer is mid-file.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dataFile("a.wf3").size() > opened.size(); }));
        if (!c.visit) {
            bool torn = false;
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    // torn latches true if memory ever holds anything other than the old content
                    // or the complete new file.
                    torn = torn || (memory() != opened && memory() != written);
                    return memory() == written;
                },
                10000));
            EXPECT_FALSE(torn) << "memory took a half-written file";
            continue;
        }
        const EventLoopGaps gaps;
        library.selection().setAddress("http://a1.cn/");
        // With 30 pieces, countVisit returns only after the writer is done, and it saves on top of
        // the full file. With 1000 pieces, it gives up with StillBeingWritten and leaves memory
        // and file to the writer.
        if (c.pieces == 30) {
            library.countVisit();
            EXPECT_TRUE(writer.done());
            EXPECT_EQ(dataFile("a.wf3"), writtenAndVisited);
            EXPECT_EQ(memory(), writtenAndVisited);
        } else {
            try {
                library.countVisit();
                ADD_FAILURE() << "no error";
            } catch (const FileError& error) {
                EXPECT_EQ(error.path(), folder.file("DataFile/a.wf3"));
                EXPECT_EQ(error.reason(), FileError::Reason::StillBeingWritten);
            }
            EXPECT_FALSE(writer.done());
            // The file holds a prefix of written, so nothing the library wrote was mixed into it.
            EXPECT_TRUE(written.startsWith(dataFile("a.wf3"))) << "only the writer wrote";
            EXPECT_EQ(memory(), opened);
        }
        // Waiting for the file must not block the event loop. The longest gap seen over the round
        // must stay under 500 ms.
        EXPECT_LT(gaps.longest(), std::chrono::milliseconds(500)) << "the window kept answering";
    }
}

// A read-only file is still opened and listed. Deleting it throws, and both the file and its
// listing remain.
TEST_F(LibraryWritersTest, AReadOnlyFileIsShownAndNeverDeleted) {
    QFile::setPermissions(folder.file("DataFile/a.wf3"), QFile::ReadOwner);
    open("a.wf3", opened);
    EXPECT_EQ(library.urlList().rows(), QStringList({"a1", "a2"}));
    EXPECT_THROW(commands.deleteLibraryFile(), FileError);
    EXPECT_EQ(dataFile("a.wf3"), opened);
    EXPECT_EQ(library.document().libraryFiles(), QStringList({"a.wf3"}));
}

TEST_F(LibraryWritersTest, AChangeOnDiskKeepsTheCategoryAndTheSelectedEntry) {
    // The selection starts in category "two" at row 1, b2. The cases run one after another without
    // reopening, so each starts from the state the previous case left.
    library.selectCategory(2);
    library.selection().setCategoryName("two");
    library.selection().setSelectedRow(1);
    library.selection().setAddress("http://b2.cn/");
    const struct {
        const char* what;
        QByteArray file;
        QStringList rows;
        QString category;
        int selectedRow;
        QString address;
    } cases[] = {
        {"an entry comes before the selected one",
         crlf({" 2 ", "one", "two", a1, entryBytes("932767B", "b0", 2, "http://b0.cn/"), b1, b2}),
         {"b0", "b1", "b2"},
         "two",
         2,
         "http://b2.cn/"},
        {"the selected entry is gone",
         crlf({" 2 ", "one", "two", a1, b1}),
         {"b1"},
         "two",
         -1,
         "http://b1.cn/"},
        {"the category is gone",
         crlf({" 1 ", "one", a1, a2}),
         {"a1", "a2"},
         "one",
         0,
         "http://a1.cn/"},
    };
    // Case one inserts b0 first, and the selection follows b2's address from row 1 to row 2. In
    // case two, b2 is gone: the row becomes -1 and the address becomes b1's. In case three, "two"
    // is gone: the selection falls back to "one", row 0, a1's address.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeElsewhere(c.file);
        refreshOnceStill();
        EXPECT_EQ(library.urlList().rows(), c.rows);
        EXPECT_EQ(library.selection().categoryName(), c.category);
        EXPECT_EQ(library.selection().selectedRow(), c.selectedRow);
        EXPECT_EQ(library.selection().address(), c.address);
        EXPECT_EQ(memory(), c.file);
    }
}

TEST_F(LibraryWritersTest, AFileThatDisappearsOrIsNoLongerALibraryStaysShown) {
    // The first value is a header with no categories after it. The empty case removes the file
    // instead of writing it. Either way, the library keeps what it last read.
    for (const QByteArray& broken : {QByteArray(" 99 \r\n"), QByteArray()}) {
        if (broken.isEmpty())
            QFile::remove(folder.file("DataFile/a.wf3"));
        else
            writeElsewhere(broken);
        refreshOnceStill();
        EXPECT_EQ(memory(), opened);
        EXPECT_EQ(library.urlList().rows(), QStringList({"a1", "a2"}));
    }
}

TEST_F(LibraryWritersTest, SyncToolsFilesAreNotLibraryFilesButConflictCopiesAre) {
    folder.write("DataFile/.syncthing.a.wf3.tmp", opened);
    folder.write("DataFile/~syncthing~a.wf3.tmp", opened);
    folder.write("DataFile/.stfolder/x.wf3", opened);
    folder.write("DataFile/a.wf3.sync-conflict-20261213-101010-ABCDEFG", opened);
    folder.write("DataFile/a.sync-conflict-20261213-101010-ABCDEFG.wf3", changedElsewhere);
    // Of the five files written, only the conflict copy whose name ends in .wf3 is expected beside
    // a.wf3. Not listed are the dot and tilde temporaries, the file inside .stfolder, and the copy
    // whose name continues after .wf3. Opening stays on a.wf3.
    library.refreshFromDisk();
    EXPECT_EQ(library.document().libraryFiles(),
              QStringList({"a.sync-conflict-20261213-101010-ABCDEFG.wf3", "a.wf3"}));
    EXPECT_EQ(memory(), opened);
}

TEST_F(LibraryWritersTest, TheWatcherShowsAChangeMadeOnDisk) {
    LibraryWatcher watcher(library);
    watcher.look();
    const struct {
        const char* how;
        std::function<void()> write;
    } writes[] = {
        {"renamed over", [&] { writeElsewhere(changedElsewhere); }},
        {"written in place", [&] { folder.write("DataFile/a.wf3", opened); }},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.how);
        // This compares the how pointers of the same array, true only for the first case. The
        // in-place write puts opened back, so the target changes between rounds.
        const QByteArray target = w.how == writes[0].how ? changedElsewhere : opened;
        w.write();
        EXPECT_TRUE(QTest::qWaitFor([&] { return memory() == target; }, 5000));
    }
    // After the in-place write of opened, category "one" again lists only a1 and a2.
    EXPECT_EQ(library.urlList().rows(), QStringList({"a1", "a2"}));
}

} // namespace
