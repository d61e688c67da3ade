// Peak memory and time of reading hostile outside files, each a small generated fixture:
// each is read in a child process, and its resident high-water mark (VmHWM, as wait4 reports
// it) is given as the growth over the size at the fork, in MiB.
//   NetscapeDeepNesting:   100,000 nested folders (a 4 MB file), imported
//   NetscapeManyBookmarks: 2,000,000 bookmarks (a 100 MB file; 128 MB are read), imported
//   ChromiumJson:          a Bookmarks file of 32 MB, the largest read, imported
//   PlacesLoop:            a places.sqlite whose folder sits in itself, repeated
//   FirefoxSessionBomb:    a 1 MB mozLz4 file unpacking to 64 MB of tabs, harvested
//   ChromiumMiddleInserts: a session of a million navigations inserted mid-tab, harvested
#include "browsers/ChromiumSession.h"
#include "browsers/FirefoxSession.h"
#include "interchange/BookmarkFile.h"
#include "interchange/LibraryImport.h"
#include "platform/DesktopModule.h"
#include "support/MozLz4File.h"
#include "support/SessionFileWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

qint64 residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// Runs work in a child process; the growth of the child's peak resident size over the size
// at the fork, in MiB. work's result is the child's exit status (kept below 256).
void measureInChild(benchmark::State& state, const std::function<int()>& work,
                    const char* resultName) {
    for (auto _ : state) {
        const qint64 atFork = residentKiB();
        const pid_t child = fork();
        if (child == 0)
            _exit(work());
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        state.counters["peak_MiB"] = double(usage.ru_maxrss - atFork) / 1024;
        state.counters[resultName] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
}

// Imports the file at path into an empty library in a child; reports the peak and whether
// the file was read (1) or refused (0).
void import(benchmark::State& state, const QString& path) {
    measureInChild(
        state,
        [&path] {
            LibraryContent library;
            LibraryImport import(library);
            const DesktopModule desktop(DesktopModule::pathForExecutable());
            const FileRead<> read = BookmarkFile::read(
                path, [&import](Bookmark&& bookmark) { import.take(bookmark); }, desktop);
            import.addTo(library);
            return read ? 1 : 0;
        },
        "read");
}

void BM_NetscapeDeepNesting(benchmark::State& state) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("deep.html"));
    {
        constexpr int depth = 100000;
        QByteArray file = "<!DOCTYPE NETSCAPE-Bookmark-file-1><DL><p>";
        for (int level = 0; level < depth; ++level)
            file += "<DT><H3>L" + QByteArray::number(level) + "</H3><DL><p>";
        file += "<DT><A HREF=\"http://deep.example/\">Deep</A>" +
                QByteArray("</DL><p>").repeated(depth);
        writeFile(path, file);
    }
    import(state, path);
}

void BM_NetscapeManyBookmarks(benchmark::State& state) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("many.html"));
    {
        QByteArray file = "<!DOCTYPE NETSCAPE-Bookmark-file-1><DL><p>";
        for (int i = 0; i < 2000000; ++i)
            file += "<DT><A HREF=\"http://site" + QByteArray::number(i) +
                    ".example/\">A title of a page</A>\n";
        writeFile(path, file);
    }
    import(state, path);
}

void BM_ChromiumJson(benchmark::State& state) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Bookmarks"));
    {
        QByteArray children;
        for (int i = 0; children.size() < BookmarkFile::maxJsonBytes - 200; ++i)
            children += R"({"type":"url","name":"t","url":"http://s)" + QByteArray::number(i) +
                        R"(.cn/"},)";
        children.chop(1);
        writeFile(path,
                  R"({"roots":{"bookmark_bar":{"name":"Bar","children":[)" + children + "]}}}");
    }
    import(state, path);
}

void BM_PlacesLoop(benchmark::State& state) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("places.sqlite"));
    {
        sqlite3* database = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &database);
        QByteArray sql = "CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url, title);"
                         "CREATE TABLE moz_bookmarks (id, type, fk, parent, position, title, guid);"
                         "INSERT INTO moz_places VALUES (1, 'http://a.cn/', 'a');"
                         "INSERT INTO moz_bookmarks VALUES (2, 2, NULL, 1, 0, 'menu', "
                         "'menu________'), (3, 1, 1, 7, 0, 'A', 'a');";
        for (int i = 0; i < 200; ++i)
            sql += "INSERT INTO moz_bookmarks VALUES (7, 2, NULL, 7, 0, 'Loop', 'l'),"
                   "(7, 2, NULL, 2, 0, 'Loop', 'm');";
        sqlite3_exec(database, sql.constData(), nullptr, nullptr, nullptr);
        sqlite3_close(database);
    }
    import(state, path);
}

void BM_FirefoxSessionBomb(benchmark::State& state) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("recovery.jsonlz4"));
    {
        const QByteArray tab = R"({"entries":[{"url":"a"}]},)";
        QByteArray json = R"({"windows":[{"tabs":[)" +
                          tab.repeated((MozLz4::maxDecompressedSize - 100) / tab.size()) + "{}]}]}";
        writeFile(path, mozLz4File(json));
    }
    measureInChild(
        state, [&path] { return FirefoxSession::readOpenPages(path).isEmpty() ? 0 : 1; }, "listed");
}

void BM_ChromiumMiddleInserts(benchmark::State& state) {
    QByteArray bytes;
    {
        SessionFileWriter file;
        file.windowType(1).tabWindow(1, 5);
        for (int32_t i = 0; i < 1000000; ++i)
            file.navigation(5, (i % 2 ? 1 : -1) * (i / 2), "http://n.cn/", "");
        bytes = file.bytes();
    }
    measureInChild(
        state, [&bytes] { return int(ChromiumSession(bytes).openPages().size()); }, "listed");
}

} // namespace

#define HOSTILE_BENCHMARK(function)                                                                \
    BENCHMARK(function)->Unit(benchmark::kMillisecond)->Iterations(1)

HOSTILE_BENCHMARK(BM_NetscapeDeepNesting);
HOSTILE_BENCHMARK(BM_NetscapeManyBookmarks);
HOSTILE_BENCHMARK(BM_ChromiumJson);
HOSTILE_BENCHMARK(BM_PlacesLoop);
HOSTILE_BENCHMARK(BM_FirefoxSessionBomb);
HOSTILE_BENCHMARK(BM_ChromiumMiddleInserts);

BENCHMARK_MAIN();
