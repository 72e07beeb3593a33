/*
 * Collects the counters of each benchmark's repetitions as results arrive, then pairs a program's
 * figures with its floor's for the closing table. ReportRuns fills a map by benchmark name, and
 * summarize has to follow the runs because it reads that map through find. Rows that other files
 * contribute gather in one shared list, which summarize does not read by itself.
 */
#include "benchsummary.h"

#include <cstdio>

void SummaryReporter::ReportRuns(const std::vector<Run> &runs)
{
    std::vector<Run> shown;
    for (const Run &run : runs) {
        // The function name leaves out suffixes such as the minimum time or manual timing, so rows
        // can name a benchmark plainly.
        const std::string name = run.run_name.function_name;
        Measured &m = measured_[name];
        if (run.error_occurred) {
            m.failed = true;
            m.error = run.error_message;
        } else if (run.run_type == Run::RT_Iteration) {
            for (const auto &[counter, value] : run.counters)
                m.counters[counter].push_back(value.value);
        }
        if (run.run_type == Run::RT_Aggregate || run.repetitions <= 1 || run.error_occurred)
            shown.push_back(run);
    }
    if (!shown.empty())
        ConsoleReporter::ReportRuns(shown);
}

const SummaryReporter::Measured *SummaryReporter::find(const std::string &name) const
{
    const auto found = measured_.find(name);
    return found == measured_.end() ? nullptr : &found->second;
}

std::vector<SummaryRow> &moreSummaryRows()
{
    // Built on the first call, so static initialisers in other files can add rows before main, in
    // whatever order they run.
    static std::vector<SummaryRow> rows;
    return rows;
}

namespace {

const std::vector<double> *values(const SummaryReporter::Measured &m, const std::string &counter)
{
    const auto found = m.counters.find(counter);
    return found == m.counters.end() ? nullptr : &found->second;
}

} // namespace

std::vector<tableline::Line> summarize(const SummaryReporter &reporter,
                                       const std::vector<SummaryRow> &rows)
{
    std::vector<tableline::Line> lines;
    for (const SummaryRow &row : rows) {
        const SummaryReporter::Measured *program = reporter.find(row.program);
        const SummaryReporter::Measured *baseline = reporter.find(row.baseline);
        if (!program || !baseline)
            continue; // filtered out
        // One failed repetition drops the row, even if others left values.
        if (program->failed || baseline->failed) {
            std::fprintf(stderr, "%s: FAILED %s %s\n", row.figure.c_str(), program->error.c_str(),
                         baseline->error.c_str());
            continue;
        }
        const std::vector<double> *p = values(*program, row.counter);
        const std::vector<double> *b = values(*baseline, row.baselineCounter);
        if (!p || !b || p->empty() || b->empty())
            continue;
        tableline::Line line;
        line.figure = row.figure;
        const bool memory = row.counter.ends_with("_kB");
        line.unit = memory ? tableline::Unit::Kilobytes : tableline::Unit::Seconds;
        // Time counters arrive in microseconds: 2500 becomes 0.0025 s, while kilobytes stay as
        // they are.
        const double scale = memory ? 1 : 1e-6;
        for (const double value : *p)
            line.tallyhand.push_back(value * scale);
        for (const double value : *b)
            line.baseline.push_back(value * scale);
        line.target = row.target;
        lines.push_back(line);
    }
    return lines;
}
