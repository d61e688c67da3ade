// From a change on disk to the URL list showing it: another writer renames a new copy of the
// open library file over it (as sync tools and the command line do), and the running program's
// watcher has the list show the new entry. Measured on a library of 3000 and of 32767 entries;
// each round adds one entry to the shown category. Beside it, the look the watcher takes each
// second while nothing changes.
#include "GeneratedLibrary.h"
#include "RatioReporter.h"
#include "config/IniFile.h"
#include "config/Options.h"
#include "library/Library.h"
#include "library/LibraryWatcher.h"
#include "platform/UserInterface.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

namespace {

// Answers every box with OK; the bench shows none.
class SilentDialogs : public Dialogs {
public:
    Answer message(const QString&, const QString&, Icon, Buttons) override { return Answer::Ok; }
    QString input(const QString&, const QString&) override { return {}; }
};

void changeOnDiskToList(benchmark::State& state, int entries) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("DataFile/a.wf3"));
    QByteArray bytes = generatedLibrary(entries);
    writeBenchFile(file, bytes);
    writeBenchFile(folder.filePath(QStringLiteral("Options.ini")),
                   "[System]\r\nFilePath=a.wf3\r\nSet1=0\r\nSet2=1\r\nSet3=0\r\nSet4=0\r\n"
                   "Set5=0\r\nSet6=0\r\n");
    SilentDialogs dialogs;
    IniFile ini(dialogs, folder.path());
    Options options(ini);
    options.setOptionsPath(folder.filePath(QStringLiteral("Options.ini")));
    options.readSwitches();
    Library library(DataFolder(folder.path()), options, dialogs);
    library.document().setFileName(QStringLiteral("a.wf3"));
    library.selection().setFileName(QStringLiteral("a.wf3"));
    library.loadLibrary();
    LibraryWatcher watcher(library);
    watcher.look();

    int round = 0;
    for (auto _ : state) {
        const int rows = library.urlList().rowCount();
        bytes += Codec::encode(EntryLine::make(u"A", QStringLiteral("added"),
                                               QStringLiteral("http://added%1.cn/").arg(++round))) +
                 "\r\n";
        writeBenchFile(file + QStringLiteral(".new"), bytes);
        std::rename(QFile::encodeName(file + QStringLiteral(".new")).constData(),
                    QFile::encodeName(file).constData());
        QElapsedTimer waited;
        waited.start();
        while (library.urlList().rowCount() == rows && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        if (library.urlList().rowCount() == rows) {
            state.SkipWithError("the list never showed the change");
            return;
        }
    }
}

// The look the watcher takes every second while nothing changes, with 50000 other files
// beside the open library file.
void idleLook(benchmark::State& state) {
    QTemporaryDir folder;
    writeBenchFile(folder.filePath(QStringLiteral("DataFile/a.wf3")), generatedLibrary(3000));
    for (int i = 0; i < 50000; ++i)
        writeBenchFile(folder.filePath(QStringLiteral("DataFile/note%1.txt").arg(i)), "x");
    SilentDialogs dialogs;
    IniFile ini(dialogs, folder.path());
    Options options(ini);
    Library library(DataFolder(folder.path()), options, dialogs);
    library.document().setFileName(QStringLiteral("a.wf3"));
    library.loadLibrary();
    LibraryWatcher watcher(library);
    // A folder changed in the last two seconds is listed at every look.
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 2500)
        watcher.look();
    for (auto _ : state)
        watcher.look();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    for (const int entries : {3000, 32767}) {
        benchmark::RegisterBenchmark(
            ("BM_ChangeOnDiskToList_" + std::to_string(entries)).c_str(),
            [entries](benchmark::State& state) { changeOnDiskToList(state, entries); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(10)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
    }
    benchmark::RegisterBenchmark("BM_IdleLook_50000OtherFiles", idleLook)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(100)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
    return runWithRatios(argc, argv, [](const RatioReporter& reporter) {
        reporter.printTimeLimit("change on disk to list shows it, 3000 entries",
                                "BM_ChangeOnDiskToList_3000", 1000.0);
        reporter.printTimeLimit("change on disk to list shows it, 32767 entries",
                                "BM_ChangeOnDiskToList_32767", 1000.0);
        reporter.printTimeLimit("idle look, 50000 other files in DataFile",
                                "BM_IdleLook_50000OtherFiles", 1.0);
    });
}
