// The program running on a folder while other processes write it: the command line importing
// into the open file, a second start of the program.
#include "library/EntryLine.h"
#include "library/LibraryFile.h"
#include "platform/Codec.h"
#include "platform/Files.h"
#include "platform/SingleInstance.h"
#include "platform/TextFile.h"
#include "skin/MainNames.h"
#include "small/SmallWindow.h"
#include "support/ControlNameOutput.h"
#include "support/PortableCopy.h"
#include "support/ProcessGroup.h"
#include "support/StartedProgram.h"

#include <QComboBox>
#include <QLocalServer>
#include <QSignalSpy>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace {

namespace N = MainNames;

// Two bookmarks in a folder named as category 1 (新闻), so they join the URL list shown.
const QByteArray bookmarks = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n"
                             "<DT><H3>\xe6\x96\xb0\xe9\x97\xbb</H3>\n<DL><p>\n"
                             "<DT><A HREF=\"http://one.example/\">one</A>\n"
                             "<DT><A HREF=\"http://two.example/\">two</A>\n"
                             "</DL><p>\n</DL><p>\n";

// Builds on StartedProgram's folder, window, library, dialogs and data file; PortableCopy runs the
// program as separate processes on the same folder.
class LibraryWritersProcessTest : public StartedProgram {
protected:
    void SetUp() override {
        StartedProgram::SetUp();
        // The maker's host is set to port 1 on localhost, so no message page comes from the
        // network during these tests.
        folder.write("Web.ini", "[Web]\r\nMainHost=127.0.0.1:1\r\n");
        folder.write("bookmarks.html", bookmarks);
    }

    // Sets the selected address and clicks the bar control, which records a visit to that address
    // in the open library.
    void visitSina() {
        library.selection().setAddress(QStringLiteral("http://sina.example/"));
        click(control(&window, N::imgComBar));
    }

    PortableCopy copy{folder};
};

TEST_F(LibraryWritersProcessTest, AnImportIntoTheOpenFileAndAVisitBothLand) {
    const QByteArray imported[] = {entryBytes("932767A", "one", 3, "http://one.example/"),
                                   entryBytes("932767A", "two", 3, "http://two.example/")};
    const QByteArray visited = entryBytes("932765A", gbk::Sina, 2, "http://sina.example/");
    // Two orders of the same writes: the window reloads the import before the visit, or the visit
    // is written before the window has looked; both must keep every write.
    const struct {
        const char* when;
        bool waitForTheList;
    } cases[] = {
        {"the window showed the import first", true},
        {"the visit came before the window looked", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        // Each case resets and reloads the data file, so the second case does not begin from the
        // first's result.
        folder.write("DataFile/a.wf3", libraryA);
        library.loadLibrary();
        // The window is started once; the second case reuses it.
        if (!window.isVisible())
            start();
        const PortableCopy::Finished import =
            copy.run({"--import", folder.file("bookmarks.html"), "--into", "a.wf3"});
        ASSERT_EQ(import.exitCode, 0) << import.output.toStdString();
        // Only the first case waits for the URL list to show an imported bookmark before visiting.
        if (c.waitForTheList) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return library.urlList().rows().contains(QStringLiteral("two")); }, 5000));
        }
        visitSina();
        // The file holds the original lines, both imported entries and the visit, in that order:
        // neither writer overwrote the other.
        EXPECT_EQ(dataFile(), crlf({" 2 ", gbk::News, gbk::Search, baiduNews, baiduSearch,
                                    imported[0], imported[1], visited}));
        EXPECT_TRUE(library.urlList().rows().contains(QStringLiteral("two")));
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
}

// Eight imports run one after another in a shell while the window visits every 5 ms; every import
// and every visit must end up in the file.
TEST_F(LibraryWritersProcessTest, ImportsRunningWhileTheWindowVisitsLoseNothing) {
    start();
    constexpr int imports = 8;
    QString script;
    for (int i = 0; i < imports; ++i) {
        const QString file = folder.file(QStringLiteral("b%1.html").arg(i));
        folder.write(QStringLiteral("b%1.html").arg(i),
                     "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n<DT><A HREF=\"http://b" +
                         QByteArray::number(i) + ".example/\">b</A>\n</DL><p>\n");
        // Each command ends the script with status 1 when it fails, so the one exit code checked
        // below covers all eight imports.
        script +=
            QStringLiteral("'%1' --import '%2' --into a.wf3 || exit 1\n").arg(copy.path(), file);
    }
    QProcess importing;
    // The same environment PortableCopy uses for its runs, so copies started by the shell behave
    // as in the other tests.
    importing.setProcessEnvironment(PortableCopy::environment());
    importing.start(QStringLiteral("sh"), {QStringLiteral("-c"), script});
    ASSERT_TRUE(importing.waitForStarted());
    int visits = 0;
    // Visits go on until the shell exits, so they overlap with the imports.
    while (importing.state() != QProcess::NotRunning) {
        visitSina();
        ++visits;
        QTest::qWait(5);
    }
    ASSERT_EQ(importing.exitCode(), 0) << importing.readAll().toStdString();
    const QString saved = Codec::decode(dataFile());
    for (int i = 0; i < imports; ++i)
        EXPECT_TRUE(saved.contains(QStringLiteral("http://b%1.example/").arg(i))) << i;
    const QStringList lines = TextFile::splitLines(saved);
    // The last line is the visited entry; its count must be one more than the visits made in the
    // loop, so no visit was lost to an import's rewrite.
    EXPECT_EQ(EntryLine::visits(lines.last()), 1 + visits) << visits << " visits";
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// True while the process has path open.
bool hasOpen(qint64 pid, const QString& path) {
    // Each entry under /proc/<pid>/fd is a symlink to what that descriptor has open, so comparing
    // its target with path tells whether the file is open.
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& descriptor :
         descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (QFileInfo(descriptors.filePath(descriptor)).symLinkTarget() == path)
            return true;
    }
    return false;
}

TEST_F(LibraryWritersProcessTest, AnImportStoppedWhileReadingItsFileKeepsNoOtherImportWaiting) {
    // 2000 distinct links followed by 400000 repeats of one, so reading the file lasts long enough
    // to stop the import in the middle.
    QByteArray longFile = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n";
    for (int i = 0; i < 2000; ++i)
        longFile += "<DT><A HREF=\"http://long" + QByteArray::number(i) + ".example/\">l</A>\n";
    longFile += QByteArray("<DT><A HREF=\"http://long0.example/\">again</A>\n").repeated(400000);
    folder.write("long.html", longFile + "</DL><p>\n");
    // Canonical, so it can equal the link targets read from /proc.
    const QString longPath = QFileInfo(folder.file("long.html")).canonicalFilePath();
    QProcess longImport;
    longImport.setProcessEnvironment(PortableCopy::environment());
    longImport.setProcessChannelMode(QProcess::MergedChannels);
    longImport.start(copy.path(), {"--import", longPath, "--into", "a.wf3"});
    ASSERT_TRUE(longImport.waitForStarted());
    // Waits until the long import has its file open, then stops it with SIGSTOP while it reads.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasOpen(longImport.processId(), longPath); }, 30000));
    ::kill(pid_t(longImport.processId()), SIGSTOP);
    // The quick import must run to its end while the long one is stopped, without waiting on it.
    const PortableCopy::Finished quick =
        copy.run({"--import", folder.file("bookmarks.html"), "--into", "a.wf3"});
    ::kill(pid_t(longImport.processId()), SIGCONT);
    // After SIGCONT the long import resumes and must still finish and save its own entries.
    ASSERT_TRUE(longImport.waitForFinished(60000));

    EXPECT_EQ(quick.exitCode, 0) << quick.output.toStdString();
    EXPECT_EQ(longImport.exitCode(), 0) << longImport.readAll().toStdString();
    const QString saved = Codec::decode(dataFile());
    // Both imports landed: the quick one's bookmarks and the long one's first and last distinct
    // links are in the file.
    for (const char* address :
         {"http://one.example/", "http://two.example/", "http://long0.example/",
          "http://long1999.example/", "http://sina.example/"})
        EXPECT_TRUE(saved.contains(QLatin1String(address))) << address;
}

TEST_F(LibraryWritersProcessTest, AWriterThatCannotHaveTheLockFailsAndChangesNothing) {
    start();
    const QString dataFolder = folder.file("DataFile");
    // The test holds an exclusive flock on the DataFile folder, so both the import and the
    // window's visit find it taken.
    const int held = ::open(QFile::encodeName(dataFolder).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    QProcess import;
    import.setProcessEnvironment(PortableCopy::environment());
    import.setProcessChannelMode(QProcess::MergedChannels);
    import.start(copy.path(), {"--import", folder.file("bookmarks.html"), "--into", "a.wf3"});
    // The list is taken before the refused visit so it can be compared afterwards.
    const QStringList rows = library.urlList().rows();
    visitSina();
    // The lock is released only after the import finishes, so the import never gets it.
    const bool finished = import.waitForFinished(60000);
    ::close(held);

    ASSERT_TRUE(finished);
    EXPECT_EQ(import.exitCode(), 1);
    // The import fails with exit code 1 and this one line naming the locked folder.
    EXPECT_EQ(QString::fromUtf8(import.readAll()), "linkvane: " + dataFolder +
                                                       " is locked by another writer; nothing "
                                                       "was written\n");
    // The window's refused visit shows one error box that names the folder.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.contains(dataFolder))
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("出错啦"));
    // Neither the file, the URL list nor the in-memory document changed.
    EXPECT_EQ(dataFile(), libraryA);
    EXPECT_EQ(library.urlList().rows(), rows);
    EXPECT_EQ(LibraryFile::bytes(library.document().content()), libraryA);
}

// An import into a new category must reach the small window's category list, while the selection
// stays on category 1.
TEST_F(LibraryWritersProcessTest, TheSmallWindowShowsAnImportIntoANewCategory) {
    start();
    program.windows().switchToSmallWindow();
    ASSERT_TRUE(program.smallWindow().window());
    QComboBox* categories = program.smallWindow().window()->controls().categoryList;
    folder.write("elsewhere.html", "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n"
                                   "<DT><H3>Elsewhere</H3>\n<DL><p>\n"
                                   "<DT><A HREF=\"http://elsewhere.example/\">x</A>\n"
                                   "</DL><p>\n</DL><p>\n");
    const PortableCopy::Finished import =
        copy.run({"--import", folder.file("elsewhere.html"), "--into", "a.wf3"});
    ASSERT_EQ(import.exitCode, 0) << import.output.toStdString();
    // A third entry appears: the library's two categories plus Elsewhere.
    EXPECT_TRUE(QTest::qWaitFor([&] { return categories->count() == 3; }, 5000));
    EXPECT_EQ(categories->itemText(2), "Elsewhere");
    EXPECT_EQ(library.selection().categoryName(), QStringLiteral("新闻"));
}

TEST_F(LibraryWritersProcessTest, AnImportIntoAReadOnlyFileIsRefused) {
    // Owner and group may only read; the permissions are read back so the final check compares
    // with what was actually set.
    QFile::setPermissions(folder.file("DataFile/a.wf3"), QFile::ReadOwner | QFile::ReadGroup);
    const QFile::Permissions readOnly = QFile::permissions(folder.file("DataFile/a.wf3"));
    const PortableCopy::Finished import =
        copy.run({"--import", folder.file("bookmarks.html"), "--into", "a.wf3"});
    EXPECT_EQ(import.exitCode, 1);
    // The refusal names the file and writes nothing, and the permissions are left as they were.
    EXPECT_EQ(import.output, "linkvane: " + folder.file("DataFile/a.wf3") +
                                 " is read-only; nothing was written\n");
    EXPECT_EQ(dataFile(), libraryA);
    EXPECT_EQ(QFile::permissions(folder.file("DataFile/a.wf3")), readOnly);
}

// The test claims the folder's single instance itself; a second start with no arguments must ask
// it to the front and exit with 0, leaving the file alone.
TEST_F(LibraryWritersProcessTest, ASecondStartRaisesTheFirstAndLeaves) {
    SingleInstance running(folder.path());
    ASSERT_TRUE(running.claim());
    QSignalSpy front(&running, &SingleInstance::frontRequested);
    const PortableCopy::Finished second = copy.run({}, 30000);
    EXPECT_EQ(second.exitCode, 0) << second.output.toStdString();
    // The request may arrive before the spy starts waiting, so a count above zero is enough.
    EXPECT_TRUE(front.count() > 0 || front.wait(5000));
    EXPECT_EQ(dataFile(), libraryA);
}

TEST_F(LibraryWritersProcessTest, TwoRealStartsOnOneFolderLeaveOneRunning) {
    // A real first program, started as its own process with the copy's environment.
    ProcessGroup first;
    first.setEnvironment(PortableCopy::environment());
    ASSERT_TRUE(first.start(copy.path(), {}));
    // The first listens once its window is up: a second start then leaves at once.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QFileInfo::exists(SingleInstance::socketPath(folder.path())); }, 30000));
    // Once its socket exists, a second start exits with 0 and the first keeps running.
    const PortableCopy::Finished second = copy.run({}, 30000);
    EXPECT_EQ(second.exitCode, 0) << second.output.toStdString();
    EXPECT_TRUE(first.isRunning());
    // The command line still runs beside the window.
    EXPECT_EQ(copy.run({"--version"}).exitCode, 0);
    // An import from the command line still succeeds while the first program runs, and does not
    // end it.
    const PortableCopy::Finished import =
        copy.run({"--import", folder.file("bookmarks.html"), "--into", "a.wf3"});
    EXPECT_EQ(import.exitCode, 0) << import.output.toStdString();
    EXPECT_TRUE(first.isRunning());
}

TEST_F(LibraryWritersProcessTest, ASocketLeftByAKilledProgramDoesNotStopTheNextStart) {
    // Makes a socket file at the instance path with nothing listening: bind creates the file and
    // closing the socket leaves it behind.
    const QByteArray path = QFile::encodeName(SingleInstance::socketPath(folder.path()));
    // A socket file nobody listens on, as a program killed while running leaves it.
    const int leftOver = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    ::unlink(path.constData());
    // The path is unlinked just before, so bind can create the file there.
    ASSERT_EQ(::bind(leftOver, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(leftOver);
    ASSERT_TRUE(QFileInfo::exists(QString::fromLocal8Bit(path)));

    // The next claim succeeds in spite of the leftover file, and holding the path then makes a
    // further claim fail.
    SingleInstance next(folder.path());
    EXPECT_TRUE(next.claim());
    SingleInstance after(folder.path());
    EXPECT_FALSE(after.claim()) << "the next start listens in its place";
}

} // namespace
