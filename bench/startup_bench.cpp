// Start-up of the program to its main window on the screen, against a bare Qt window
// program, each a fresh process per iteration (offscreen platform): wall time from the
// start of the process to its window being exposed, and the process's peak resident memory.
// The program opens a library of 32767 entries with Set1 on, and the maker's host refuses
// connections.
#include "GeneratedLibrary.h"
#include "RatioReporter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int entryCount = 32767;

// A copy of the staged program folder with the generated library as the remembered file.
class StartupFolder {
public:
    StartupFolder() {
        const QString stage = QStringLiteral(LINKVANE_STAGE_DIR);
        QProcess::execute(QStringLiteral("cp"),
                          {QStringLiteral("-r"), stage + QStringLiteral("/Skin"), path()});
        writeBenchFile(path() + "/Options.ini",
                       QByteArray("[System]\r\nSkinPath=") + skinName(stage) +
                           "\r\nFilePath=bench.wf3\r\nSet1=1\r\nSet2=1\r\nSet3=0\r\nSet4=0\r\n"
                           "Set5=0\r\nSet6=0\r\n[main]\r\nEdition=3.1\r\n");
        // Port 9 on the loopback: nothing listens, every fetch is refused at once.
        writeBenchFile(path() + "/Web.ini",
                       "[Web]\r\nMainHost=127.0.0.1:9\r\nForumHost=127.0.0.1:9\r\n"
                       "SecondHost=127.0.0.1:9\r\n");
        writeBenchFile(path() + "/DataFile/bench.wf3", generatedLibrary(entryCount));
    }
    QString path() const { return dir_.path(); }

private:
    // The first shipped skin's folder name, as GBK bytes for Options.ini.
    static QByteArray skinName(const QString& stage) {
        const QStringList skins =
            QDir(stage + QStringLiteral("/Skin")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return Codec::encode(skins.value(0));
    }

    QTemporaryDir dir_;
};

// Runs a probe once; false when it did not report its window.
bool runProbe(const QString& program, const QStringList& arguments, benchmark::State& state,
              double& peakKilobytes) {
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    probe.start(program, arguments);
    if (!probe.waitForFinished(30000))
        return false;
    state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    const QByteArray report = probe.readAllStandardOutput().trimmed();
    if (!report.startsWith("shown "))
        return false;
    peakKilobytes = report.mid(6).toDouble();
    return true;
}

void measureStartup(benchmark::State& state, const QString& program, const QStringList& arguments) {
    double peakKilobytes = 0;
    for (auto _ : state) {
        if (!runProbe(program, arguments, state, peakKilobytes)) {
            state.SkipWithError("the probe did not show its window");
            return;
        }
    }
    state.counters["peak_MB"] = peakKilobytes / 1024;
}

void BM_BareWindow(benchmark::State& state) {
    measureStartup(state, QStringLiteral(BARE_WINDOW_PROBE), {});
}

void BM_ProgramStartup(benchmark::State& state) {
    static StartupFolder folder;
    measureStartup(state, QStringLiteral(LINKVANE_STARTUP_PROBE), {folder.path()});
}

#define STARTUP_BENCHMARK(function)                                                                \
    BENCHMARK(function)                                                                            \
        ->UseManualTime()                                                                          \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Iterations(10)                                                                           \
        ->Repetitions(5)                                                                           \
        ->ReportAggregatesOnly(true)

STARTUP_BENCHMARK(BM_BareWindow);
STARTUP_BENCHMARK(BM_ProgramStartup);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return runWithRatios(argc, argv, [](const RatioReporter& reporter) {
        reporter.printTimeRatio("start-up to main window", "BM_ProgramStartup", "BM_BareWindow", 2);
        reporter.printCounterRatio("peak memory", "MB", "peak_MB", "BM_ProgramStartup",
                                   "BM_BareWindow", 1.5);
    });
}
