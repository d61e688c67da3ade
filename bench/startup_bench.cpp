// Start-up of the program to its main window on the screen, against two baselines: a bare Qt
// window, and a window of Chinese text (a label, an address box and 20 list rows in the
// desktop's font). Each is a fresh process per iteration (offscreen platform), the three
// taking turns: wall time from the start of the process to its window being exposed, and the
// process's peak resident memory. The program opens a library of 32767 entries with Set1 on,
// and the maker's host refuses connections; once more with a host that accepts and never
// answers, where the window must not wait for the message page much longer than a second.
//
// Beside it, a bookmark manager a user might pick instead: buku printing the same 32767
// bookmarks (buku -p), its database written directly with the sqlite3 program.
#include "RatioReporter.h"
#include "StartupFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTcpServer>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int entryCount = 32767;

StartupFolder& startupFolder() {
    static StartupFolder folder(entryCount);
    return folder;
}

// The maker's host as a socket that takes connections and never answers: nothing here ever
// accepts or reads them.
QByteArray silentHost() {
    static QTcpServer silent;
    if (!silent.isListening())
        silent.listen(QHostAddress::LocalHost);
    return "127.0.0.1:" + QByteArray::number(silent.serverPort());
}

StartupFolder& silentHostFolder() {
    static StartupFolder folder(entryCount, silentHost());
    return folder;
}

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

void BM_ChineseWindow(benchmark::State& state) {
    measureStartup(state, QStringLiteral(CHINESE_WINDOW_PROBE), {});
}

void BM_ProgramStartup(benchmark::State& state) {
    measureStartup(state, QStringLiteral(LINKVANE_STARTUP_PROBE), {startupFolder().path()});
}

void BM_ProgramStartupSilentHost(benchmark::State& state) {
    measureStartup(state, QStringLiteral(LINKVANE_STARTUP_PROBE), {silentHostFolder().path()});
}

// A text as an SQL string literal.
QByteArray sqlText(const QString& text) {
    return '\'' + text.toUtf8().replace('\'', "''") + '\'';
}

// A home whose buku database holds the generated entries: the address, the site name as the
// title and the category as the tag.
class BukuHome {
public:
    BukuHome() {
        QByteArray sql = "BEGIN;\n"
                         "CREATE TABLE bookmarks (id integer PRIMARY KEY, URL text NOT NULL "
                         "UNIQUE, metadata text default '', tags text default ',', desc text "
                         "default '', flags integer default 0);\n";
        for (const GeneratedEntry& entry : generatedEntries(entryCount)) {
            sql += "INSERT INTO bookmarks (URL, metadata, tags, desc, flags) VALUES (" +
                   sqlText(entry.address) + ", " + sqlText(entry.name) + ", " +
                   sqlText(u',' + generatedCategoryName(entry.category) + u',') + ", '', 0);\n";
        }
        sql += "COMMIT;\n";
        QDir().mkpath(database());
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"), {database() + QStringLiteral("/bookmarks.db")});
        sqlite.write(sql);
        sqlite.closeWriteChannel();
        written_ = sqlite.waitForFinished(60000) && sqlite.exitStatus() == QProcess::NormalExit &&
                   sqlite.exitCode() == 0;
    }

    bool isWritten() const { return written_; }
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), dir_.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir_.path() + QStringLiteral("/data"));
        return environment;
    }

private:
    QString database() const { return dir_.path() + QStringLiteral("/data/buku"); }

    QTemporaryDir dir_;
    bool written_ = false;
};

void BM_BukuPrintAll(benchmark::State& state) {
    if (QStandardPaths::findExecutable(QStringLiteral("buku")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty()) {
        state.SkipWithError("buku or sqlite3 is not installed");
        return;
    }
    static BukuHome home;
    if (!home.isWritten()) {
        state.SkipWithError("the buku database could not be written");
        return;
    }
    qsizetype printed = 0;
    for (auto _ : state) {
        QProcess buku;
        buku.setProcessEnvironment(home.environment());
        QElapsedTimer clock;
        clock.start();
        buku.start(QStringLiteral("buku"),
                   {QStringLiteral("--nostdin"), QStringLiteral("-p"), QStringLiteral("--nc")});
        if (!buku.waitForFinished(120000) || buku.exitCode() != 0) {
            state.SkipWithError("buku -p failed");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        printed = buku.readAllStandardOutput().count("http://www.site");
    }
    if (printed != entryCount)
        state.SkipWithError("buku did not print every bookmark");
}

#define STARTUP_BENCHMARK(function)                                                                \
    BENCHMARK(function)                                                                            \
        ->UseManualTime()                                                                          \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Iterations(10)                                                                           \
        ->Repetitions(5)                                                                           \
        ->ReportAggregatesOnly(true)

STARTUP_BENCHMARK(BM_BareWindow);
STARTUP_BENCHMARK(BM_ChineseWindow);
STARTUP_BENCHMARK(BM_ProgramStartup);
BENCHMARK(BM_ProgramStartupSilentHost)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BukuPrintAll)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The programs take turns, repetition by repetition, so that a busy machine weighs on all.
    std::vector<char*> arguments(argv, argv + argc);
    char interleaved[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaved);
    int count = int(arguments.size());
    return runWithRatios(
        count, arguments.data(),
        [](const RatioReporter& reporter) {
            // A guard above what start-up takes today (about 1.4-1.5x the time, 1.3x the memory).
            reporter.printTimeRatio("start-up to main window, 32767 entries", "BM_ProgramStartup",
                                    "Chinese-text window", "BM_ChineseWindow", 1.6);
            reporter.printCounterRatio("peak memory (VmHWM)", "MB", "peak_MB", "BM_ProgramStartup",
                                       "Chinese-text window", "BM_ChineseWindow", 1.35);
            reporter.printTimeRatio("start-up to main window, 32767 entries", "BM_ProgramStartup",
                                    "bare Qt window", "BM_BareWindow", 2);
            reporter.printCounterRatio("peak memory (VmHWM)", "MB", "peak_MB", "BM_ProgramStartup",
                                       "bare Qt window", "BM_BareWindow", 1.5);
            reporter.printTimeRatio("Chinese-text window to shown", "BM_ChineseWindow",
                                    "bare Qt window", "BM_BareWindow", 0);
            reporter.printCounterRatio("Chinese-text window peak memory", "MB", "peak_MB",
                                       "BM_ChineseWindow", "bare Qt window", "BM_BareWindow", 0);
            // The window waits at most a second for the message page, while the other steps run.
            reporter.printTimeExcess("start-up, maker's host silent", "BM_ProgramStartupSilentHost",
                                     "host refusing", "BM_ProgramStartup", 1000);
            reporter.printTimeRatio("buku -p, the same 32767 bookmarks", "BM_BukuPrintAll",
                                    "this program's start-up", "BM_ProgramStartup", 0);
        },
        RatioReporter::Work::InChildProcesses);
}
