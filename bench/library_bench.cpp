// Library file speed on a file of 32767 entries with GBK names, each operation measured
// beside a baseline that does only the unavoidable file work, in the same run:
//   load + fill (Set1 on)  against  reading and decoding the same file
//   visit + save           against  writing the same bytes the same crash-safe way
// (QSaveFile: write beside, sync, rename); a plain write is shown for reference.
#include "GeneratedLibrary.h"
#include "RatioReporter.h"
#include "config/IniFile.h"
#include "config/Options.h"
#include "library/EntryLine.h"
#include "library/Library.h"
#include "platform/Codec.h"
#include "platform/TextFile.h"
#include "platform/UserInterface.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int entryCount = 32767;
const QString benchFileName = QStringLiteral("bench.wf3");

class SilentDialogs : public Dialogs {
public:
    Answer message(const QString&, const QString&, Icon, Buttons) override { return Answer::Ok; }
    QString input(const QString&, const QString&) override { return {}; }
};

// A program folder holding Options.ini (Set1 and Set2 on) and the generated library file.
class BenchFolder {
public:
    BenchFolder() {
        writeBenchFile(path() + "/Options.ini",
                       "[System]\r\nSkinPath=a\r\nFilePath=bench.wf3\r\nSet1=1\r\nSet2=1\r\n"
                       "Set3=0\r\nSet4=0\r\nSet5=0\r\nSet6=0\r\n[main]\r\nEdition=3.1\r\n");
        bytes_ = generatedLibrary(entryCount);
        writeBenchFile(libraryPath(), bytes_);
    }
    QString path() const { return dir_.path(); }
    QString libraryPath() const { return path() + "/DataFile/" + benchFileName; }
    const QByteArray& bytes() const { return bytes_; }

private:
    QTemporaryDir dir_;
    QByteArray bytes_;
};

BenchFolder& folder() {
    static BenchFolder instance;
    return instance;
}

// The library as start-up leaves it.
struct LoadedLibrary {
    SilentDialogs dialogs;
    IniFile ini{dialogs, folder().path()};
    Options options{ini};
    Library library{DataFolder(folder().path()), options, dialogs};

    LoadedLibrary() {
        options.setOptionsPath(folder().path() + "/Options.ini");
        options.readSwitches();
        library.document().setFileName(benchFileName);
        library.selection().setFileName(benchFileName);
    }

    // Puts the middle entry's address into TxtWZ.
    void visitMiddleEntry() {
        const EntryList& entries = library.document().content().entries;
        library.selection().setAddress(
            EntryLine::address(entries.at(entries.size() / 2)).toString());
    }
};

void BM_ReadAndDecode(benchmark::State& state) {
    for (auto _ : state) {
        QFile file(folder().libraryPath());
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(Codec::decode(file.readAll()));
    }
}

void BM_LoadAndFill(benchmark::State& state) {
    LoadedLibrary loaded;
    for (auto _ : state) {
        loaded.library.loadLibrary();
        benchmark::DoNotOptimize(loaded.library.urlList().rowCount());
    }
    if (loaded.library.urlList().rowCount() != entryCount)
        state.SkipWithError("the URL list does not hold every entry");
}

void BM_WriteSameBytes(benchmark::State& state) {
    for (auto _ : state) {
        QSaveFile file(folder().libraryPath());
        file.open(QIODevice::WriteOnly);
        file.write(folder().bytes());
        if (!file.commit())
            state.SkipWithError("write failed");
    }
}

void BM_PlainWriteSameBytes(benchmark::State& state) {
    const QString path = folder().path() + "/plain.bin";
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(folder().bytes());
    }
}

void BM_VisitAndSave(benchmark::State& state) {
    LoadedLibrary loaded;
    loaded.library.loadLibrary();
    for (auto _ : state) {
        state.PauseTiming();
        loaded.visitMiddleEntry();
        state.ResumeTiming();
        loaded.library.countVisit();
    }
}

// The first visit after loading: the first change to the entry lines read from the file.
void BM_FirstVisitAfterLoad(benchmark::State& state) {
    LoadedLibrary loaded;
    for (auto _ : state) {
        state.PauseTiming();
        loaded.library.loadLibrary();
        loaded.visitMiddleEntry();
        state.ResumeTiming();
        loaded.library.countVisit();
    }
}

// Medians of several repetitions: the machine may be busy with other work.
#define LIBRARY_BENCHMARK(function)                                                                \
    BENCHMARK(function)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true)

LIBRARY_BENCHMARK(BM_ReadAndDecode);
LIBRARY_BENCHMARK(BM_LoadAndFill);
LIBRARY_BENCHMARK(BM_WriteSameBytes);
LIBRARY_BENCHMARK(BM_PlainWriteSameBytes);
LIBRARY_BENCHMARK(BM_VisitAndSave);
LIBRARY_BENCHMARK(BM_FirstVisitAfterLoad);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return runWithRatios(argc, argv, [](const RatioReporter& reporter) {
        reporter.printTimeRatio("LoadLibrary + fill, 32767 entries", "BM_LoadAndFill",
                                "read + decode the file", "BM_ReadAndDecode", 1.0);
        reporter.printTimeRatio("visit + save", "BM_VisitAndSave",
                                "crash-safe write of the same bytes", "BM_WriteSameBytes", 1.5);
        reporter.printTimeRatio("first visit after load", "BM_FirstVisitAfterLoad",
                                "crash-safe write of the same bytes", "BM_WriteSameBytes", 0);
        reporter.printTimeRatio("visit + save", "BM_VisitAndSave", "plain write of the same bytes",
                                "BM_PlainWriteSameBytes", 0);
    });
}
