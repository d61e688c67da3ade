// Peak resident memory of the program importing the largest Chromium "Bookmarks" file it
// reads (32 MB): `linkvane --import Bookmarks` runs as its own process, and its high-water
// mark (wait4's ru_maxrss) is the figure. The file is laid out as Chromium writes it: keys
// sorted, three spaces of indent, folders of bookmarks on the bar and in other bookmarks.
#include "RatioReporter.h"
#include "interchange/BookmarkFile.h"
#include "support/PortableCopy.h"
#include "support/TempProgramFolder.h"

#include <QByteArray>
#include <QFile>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

QByteArray bookmarkNode(int i, const QByteArray& indent) {
    const QByteArray n = QByteArray::number(i);
    return indent + "{\n" + indent + R"(   "date_added": "1331)" + n.rightJustified(14, '0') +
           "\",\n" + indent + R"(   "date_last_used": "0",)" + "\n" + indent +
           R"(   "guid": "5f0c2a4e-8d3b-4c6a-9e21-)" + n.rightJustified(12, '0') + "\",\n" +
           indent + R"(   "id": ")" + n + "\",\n" + indent + R"(   "name": "网页标题 )" + n +
           " - A page of the site\",\n" + indent + R"(   "type": "url",)" + "\n" + indent +
           R"(   "url": "https://www.site)" + n + ".example.com/path/to/page.html?id=" + n +
           "\"\n" + indent + "}";
}

// Folders of 100 bookmarks each under one root, until the root holds about size bytes; written
// a folder at a time, so that the bench's own memory stays small.
void writeRoot(QFile& out, const QByteArray& name, const QByteArray& key, qint64 size, int& next) {
    const QByteArray indent = "            ";
    out.write("      \"" + key + "\": {\n         \"children\": [ ");
    qint64 written = 0;
    for (int folder = 0; written < size; ++folder) {
        QByteArray children;
        for (int i = 0; i < 100; ++i)
            children += (i ? ",\n" : "") + bookmarkNode(next++, indent);
        written += out.write((folder ? ",\n         {\n" : "{\n") +
                             QByteArray("         \"children\": [ ") + children.trimmed() +
                             " ],\n         \"name\": \"文件夹 " + QByteArray::number(folder) +
                             "\",\n         \"type\": \"folder\"\n         }");
    }
    out.write(" ],\n         \"name\": \"" + name + "\",\n         \"type\": \"folder\"\n      }");
}

// The whole file at path. The bench must never hold it: a spawned child's peak resident size
// starts from its parent's, and would report the bench's memory as the program's.
void writeBookmarksFile(const QString& path, qint64 size) {
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    int next = 0;
    const qint64 rootSize = size / 2 - 16 * 1024;
    out.write("{\n   \"checksum\": \"0123456789abcdef0123456789abcdef\",\n   \"roots\": {\n");
    writeRoot(out, "Bookmarks bar", "bookmark_bar", rootSize, next);
    out.write(",\n");
    writeRoot(out, "Other bookmarks", "other", rootSize, next);
    out.write(
        ",\n      \"synced\": {\n         \"children\": [  ],\n         \"name\": \"Mobile "
        "bookmarks\",\n         \"type\": \"folder\"\n      }\n   },\n   \"version\": 1\n}\n");
}

// Runs the program on arguments; its exit status and peak resident size in MiB.
std::pair<int, double> runProgram(const QList<QByteArray>& arguments) {
    std::vector<char*> argv;
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return {-1, 0};
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, double(usage.ru_maxrss) / 1024};
}

void BM_ImportLargestChromiumFile(benchmark::State& state) {
    const TempProgramFolder folder;
    folder.write(QStringLiteral("Options.ini"), "[System]\r\nSkinPath=a\r\n");
    writeBookmarksFile(folder.file(QStringLiteral("Bookmarks")),
                       BookmarkFile::maxJsonBytes - 64 * 1024);
    // A portable copy: the library goes to the temporary folder's DataFile.
    const PortableCopy program(folder);
    const QList<QByteArray> arguments{QFile::encodeName(program.path()), "--import",
                                      QFile::encodeName(folder.file(QStringLiteral("Bookmarks")))};
    for (auto _ : state) {
        const auto [status, peakMiB] = runProgram(arguments);
        if (status != 0)
            state.SkipWithError("the import failed");
        state.counters["peak_MiB"] = peakMiB;
    }
}

BENCHMARK(BM_ImportLargestChromiumFile)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return runWithRatios(argc, argv, [](const RatioReporter& reporter) {
        reporter.printCounterLimit("import of a 32 MB Chromium Bookmarks file, peak memory", "MiB",
                                   "peak_MiB", "BM_ImportLargestChromiumFile", 64);
    });
}
