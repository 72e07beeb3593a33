#pragma once

// The table after Google Benchmark's own output: each figure of the program beside its floor,
// from the repetitions of both (see tableline.h).

#include "tableline.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Keeps every repetition's counters for the table, and shows only the aggregates (mean, median,
// deviation) on the console when there are repetitions.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    using ConsoleReporter::ConsoleReporter;

    struct Measured {
        // Each counter, one value per repetition.
        std::map<std::string, std::vector<double>> counters;
        bool failed = false;
        std::string error;
    };

    void ReportRuns(const std::vector<Run> &runs) override;
    const Measured *find(const std::string &name) const;

private:
    std::map<std::string, Measured> measured_;
};

// A line of the table: the benchmark of the program, the one of its floor, and the counter
// compared: by default "us", the median of the iterations' times in microseconds; any other
// "..._us" is a part's time, "..._kB" memory.
struct SummaryRow {
    std::string figure;
    std::string program;
    std::string baseline;
    double target; // 0: for reading, no target
    std::string counter = "us";
    std::string baselineCounter = "us";
};

// Rows that benchmarks in files of their own add to the table, each file when it registers its
// benchmarks; they come after tallyhand_bench.cpp's own.
std::vector<SummaryRow> &moreSummaryRows();

// The table's lines for the rows whose benchmarks ran; a failed one is reported on stderr and
// left out.
std::vector<tableline::Line> summarize(const SummaryReporter &reporter,
                                       const std::vector<SummaryRow> &rows);
