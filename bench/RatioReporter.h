#pragma once

#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

// Keeps the median real time and counters of every benchmark so that ratios against a
// baseline from the same run can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median" ||
                run.error_occurred)
                continue;
            const std::string name = run.run_name.function_name;
            times_[name] = run.GetAdjustedRealTime();
            for (const auto& [counter, value] : run.counters)
                counters_[name + "/" + counter] = value.value;
        }
    }

    // The target is 0 for a figure shown for reference only.
    void printTimeRatio(const char* what, const std::string& measured, const std::string& baseline,
                        double target) const {
        printRatio(what, "ms", times_, measured, baseline, target);
    }
    void printCounterRatio(const char* what, const char* unit, const std::string& counter,
                           const std::string& measured, const std::string& baseline,
                           double target) const {
        printRatio(what, unit, counters_, measured + "/" + counter, baseline + "/" + counter,
                   target);
    }

private:
    static void printRatio(const char* what, const char* unit,
                           const std::map<std::string, double>& figures,
                           const std::string& measured, const std::string& baseline,
                           double target) {
        const auto m = figures.find(measured);
        const auto b = figures.find(baseline);
        if (m == figures.end() || b == figures.end())
            return;
        const double ratio = m->second / b->second;
        std::printf("%-28s %9.3f %s  baseline %9.3f %s  ratio %5.2f", what, m->second, unit,
                    b->second, unit, ratio);
        if (target > 0)
            std::printf("  (target %.1fx: %s)", target, ratio <= target ? "met" : "MISSED");
        std::printf("\n");
    }

    std::map<std::string, double> times_;
    std::map<std::string, double> counters_;
};

// Runs the benchmarks the command line selects, then prints each figure against its baseline.
inline int runWithRatios(int argc, char** argv,
                         const std::function<void(const RatioReporter&)>& printRatios) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
