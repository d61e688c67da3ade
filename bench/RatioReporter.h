#pragma once

#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

// Keeps the median real time (in milliseconds) and the counters of every benchmark, so that
// each figure can be printed after the console output as a row of the summary table:
//   | figure | measured | baseline | baseline figure | ratio | target | met |
// Ratios and targets are judged on real time. Where the benchmarks do their work in this
// process, the CPU time follows in brackets: on a busy machine it shows the work itself.
// A benchmark run without repetitions gives its one run instead of the median.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    enum class Work { InProcess, InChildProcesses };

    explicit RatioReporter(Work work) : showCpu_(work == Work::InProcess) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const std::string name = run.run_name.function_name;
            if (!median && (run.run_type != Run::RT_Iteration || medians_.count(name)))
                continue;
            if (median)
                medians_[name] = true;
            const double toMilliseconds = 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            times_[name] = run.GetAdjustedRealTime() * toMilliseconds;
            cpuTimes_[name] = run.GetAdjustedCPUTime() * toMilliseconds;
            for (const auto& [counter, value] : run.counters)
                counters_[name + "/" + counter] = value.value;
        }
    }

    // The time of measured against that of baseline; a target of 0 only reports the ratio.
    void printTimeRatio(const char* what, const std::string& measured, const char* baselineWhat,
                        const std::string& baseline, double target) const {
        const auto m = times_.find(measured);
        const auto b = times_.find(baseline);
        if (m == times_.end() || b == times_.end())
            return printMissing(what);
        std::printf("| %s | %s | %s | %s |", what, timeOf(measured).c_str(), baselineWhat,
                    timeOf(baseline).c_str());
        printJudgement(m->second / b->second, target);
    }
    void printCounterRatio(const char* what, const char* unit, const std::string& counter,
                           const std::string& measured, const char* baselineWhat,
                           const std::string& baseline, double target) const {
        printRatio(what, unit, counters_, measured + "/" + counter, baselineWhat,
                   baseline + "/" + counter, target);
    }
    // A counter of measured against a fixed limit in the counter's unit.
    void printCounterLimit(const char* what, const char* unit, const std::string& counter,
                           const std::string& measured, double limit) const {
        const auto m = counters_.find(measured + "/" + counter);
        if (m == counters_.end())
            return printMissing(what);
        std::printf("| %s | %.1f %s | - | - | - | <= %g %s | %s |\n", what, m->second, unit, limit,
                    unit, m->second <= limit ? "met" : "MISSED");
    }
    // The time of measured against a fixed limit in milliseconds.
    void printTimeLimit(const char* what, const std::string& measured, double limit) const {
        const auto m = times_.find(measured);
        if (m == times_.end())
            return printMissing(what);
        std::printf("| %s | %s | - | - | - | <= %g ms | %s |\n", what, timeOf(measured).c_str(),
                    limit, m->second <= limit ? "met" : "MISSED");
    }
    // How much longer measured takes than baseline, against a limit in milliseconds.
    void printTimeExcess(const char* what, const std::string& measured, const char* baselineWhat,
                         const std::string& baseline, double limit) const {
        const auto m = times_.find(measured);
        const auto b = times_.find(baseline);
        if (m == times_.end() || b == times_.end())
            return printMissing(what);
        const double excess = m->second - b->second;
        std::printf("| %s | %s | %s | %s | +%s ms | <= +%g ms | %s |\n", what,
                    timeOf(measured).c_str(), baselineWhat, timeOf(baseline).c_str(),
                    number(excess).c_str(), limit, excess <= limit ? "met" : "MISSED");
    }
    // The time of measured, for reference.
    void printTime(const char* what, const std::string& measured) const {
        if (!times_.count(measured))
            return printMissing(what);
        std::printf("| %s | %s | - | - | - | report | - |\n", what, timeOf(measured).c_str());
    }

private:
    static void printRatio(const char* what, const char* unit,
                           const std::map<std::string, double>& figures,
                           const std::string& measured, const char* baselineWhat,
                           const std::string& baseline, double target) {
        const auto m = figures.find(measured);
        const auto b = figures.find(baseline);
        if (m == figures.end() || b == figures.end())
            return printMissing(what);
        std::printf("| %s | %.1f %s | %s | %.1f %s |", what, m->second, unit, baselineWhat,
                    b->second, unit);
        printJudgement(m->second / b->second, target);
    }
    static void printJudgement(double ratio, double target) {
        if (target > 0)
            std::printf(" %.2fx | <= %gx | %s |\n", ratio, target,
                        ratio <= target ? "met" : "MISSED");
        else
            std::printf(" %.2fx | report | - |\n", ratio);
    }
    std::string timeOf(const std::string& name) const {
        char text[64];
        if (showCpu_)
            std::snprintf(text, sizeof text, "%s ms (CPU %s ms)", number(times_.at(name)).c_str(),
                          number(cpuTimes_.at(name)).c_str());
        else
            std::snprintf(text, sizeof text, "%s ms", number(times_.at(name)).c_str());
        return text;
    }
    // Four significant digits at most, without an exponent.
    static std::string number(double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.*f",
                      value >= 100  ? 0
                      : value >= 10 ? 1
                      : value >= 1  ? 2
                                    : 3,
                      value);
        return text;
    }
    // A figure whose benchmark failed or was skipped: its row says so instead of vanishing.
    static void printMissing(const char* what) {
        std::printf("| %s | not measured (see the log) | - | - | - | - | - |\n", what);
    }

    bool showCpu_;
    std::map<std::string, bool> medians_;
    std::map<std::string, double> times_;
    std::map<std::string, double> cpuTimes_;
    std::map<std::string, double> counters_;
};

// Runs the benchmarks the command line selects, then prints each figure as a table row.
inline int runWithRatios(int argc, char** argv,
                         const std::function<void(const RatioReporter&)>& printRatios,
                         RatioReporter::Work work = RatioReporter::Work::InProcess) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(work);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
