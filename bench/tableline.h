#pragma once

// One line of the "How fast" table: a figure of Tallyhand's beside its floor, the fairest bare
// Qt way to do the same work. tallyhand_bench and startup_harness both write these, as a
// markdown row and as a tab-separated line that bench/run-table.sh puts together. Free of Qt
// and Google Benchmark, so that the harness needs neither.

#include <cstdio>
#include <string>
#include <vector>

namespace tableline {

enum class Unit { Seconds, Kilobytes };

// The quantile q of a set of figures (linear between the two nearest ranks).
double quantile(std::vector<double> values, double q);

struct Line {
    std::string figure;
    Unit unit = Unit::Seconds;
    // One figure per repetition (per start, for startup_harness), taken in turns.
    std::vector<double> tallyhand;
    std::vector<double> baseline;
    double target = 0; // 0: shown for reading, no target

    double tallyhandMedian() const { return quantile(tallyhand, 0.5); }
    double baselineMedian() const { return quantile(baseline, 0.5); }
    // Of the medians.
    double ratio() const;
    // How far the ratio moves as the repetitions spread: the interquartile range of the ratios
    // of the repetitions taken in turns (the first of each over the first of the other, and so
    // on), over their median. Two runs' ratios that differ by more than this differ by more
    // than chance would make likely.
    double noise() const;
    std::string met() const;
};

std::string shown(double value, Unit unit);

// | figure | Tallyhand | baseline | ratio | target | met | noise |
void printMarkdownHeader(std::FILE *out);
void printMarkdown(const Line &line, std::FILE *out);
// figure, Tallyhand, baseline, ratio, target, met, noise, then the ratio and the noise as plain
// numbers for comparing runs; tabs between them.
void printTsv(const Line &line, std::FILE *out);

} // namespace tableline
