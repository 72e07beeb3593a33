// The lineup search and the value of one order, each beside its baseline:
//
//   Exhaustive/9     every order of nine batters, on all cores and on one | the plain brute
//                    force on one core (each of the 9! orders valued on its own)
//   Exhaustive/10    every order of ten batters, on all cores
//   Local/25         the local search for 25 batters, on all cores
//   Order/9, /25     one order's expected runs per game | what a simulation would need to tell
//                    two orders 0.01 runs a game apart with 95 % confidence
//   Choose/9of12     the best nine of twelve and their order, proven, on all cores | every one
//                    of the 220 sets searched for its best order (BruteForceChoice/9of12)
//   Choose/9of15     the same of fifteen with a time limit of 30 s: proven, or the best found
//                    and the most any lineup could score | the 5,005 sets each searched
//
// A summary of the figures against their targets follows Google Benchmark's own output.

#include "benchmarkarguments.h"
#include "gamesimulator.h"
#include "lineupchoice.h"
#include "lineupmodel.h"
#include "lineupsearch.h"
#include "lineupteams.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <numeric>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr int Innings = 9;
constexpr unsigned TeamSeed = 2024;

const lineup::LineupModel &team(int batters)
{
    static std::map<int, lineup::LineupModel> teams;
    auto found = teams.find(batters);
    if (found == teams.end())
        found =
            teams.emplace(batters, lineup::LineupModel(lineupteams::randomTeam(batters, TeamSeed)))
                .first;
    return found->second;
}

QList<int> sheetOrder(int batters)
{
    QList<int> order(batters);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// Through the const overload: with this GCC and Google Benchmark 1.7 the other one spoilt the
// double it was given, which the figures read afterwards.
void keep(const lineup::LineupSearchResult &result)
{
    benchmark::DoNotOptimize(std::as_const(result.best.runsPerGame));
}

// The search run over and over on the same team, its last answer kept for the figures.
template<typename Search>
lineup::LineupSearchResult searched(benchmark::State &state, int batters, Search search)
{
    const lineup::LineupModel &model = team(batters);
    lineup::LineupSearchResult result;
    for (auto _ : state) {
        result = search(model);
        keep(result);
    }
    state.counters["orders"] = double(result.ordersEvaluated);
    state.counters["best_runs"] = result.best.runsPerGame;
    return result;
}

void exhaustive(benchmark::State &state, int batters, int threads)
{
    const lineup::LineupSearchResult result =
        searched(state, batters, [threads](const lineup::LineupModel &model) {
            return lineup::exhaustiveSearch(model, Innings, nullptr, threads);
        });
    if (!result.proven)
        state.SkipWithError("the search did not prove its answer");
}

void bruteForce(benchmark::State &state, int batters)
{
    const lineup::LineupSearchResult result =
        searched(state, batters, [](const lineup::LineupModel &model) {
            return lineup::bruteForceSearch(model, Innings);
        });
    // The same answer as the cyclic search, or the speed-up means nothing.
    if (result.best.rows != lineup::exhaustiveSearch(team(batters), Innings).best.rows)
        state.SkipWithError("brute force and exhaustive search disagree");
}

void local(benchmark::State &state, int batters)
{
    searched(state, batters,
             [](const lineup::LineupModel &model) { return lineup::localSearch(model, Innings); });
}

void oneOrder(benchmark::State &state, int batters)
{
    const lineup::LineupModel &model = team(batters);
    const QList<int> order = sheetOrder(batters);
    for (auto _ : state)
        benchmark::DoNotOptimize(model.runsPerGame(order, Innings));
}

// Games of the sheet's order played out: the time per game and the spread of runs give the
// games a simulation needs before the 95 % interval of the difference of two orders' means
// (two independent samples of n games each: 1.96 * sqrt(2 * variance / n)) is within 0.01
// runs a game.
void simulatedGames(benchmark::State &state, int batters)
{
    const lineup::LineupModel &model = team(batters);
    std::vector<simulation::Chances> order;
    for (int batter = 0; batter < batters; ++batter)
        order.push_back(model.probabilities(batter).byOutcome);
    simulation::GameSimulator simulator(order, 1);
    simulation::Sample sample;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        sample.add(simulator.playGame(Innings));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double perOrder = 2 * sample.variance() * std::pow(1.96 / 0.01, 2);
    state.counters["runs_variance"] = sample.variance();
    state.counters["simulated_runs"] = sample.mean();
    state.counters["exact_runs"] = model.runsPerGame(sheetOrder(batters), Innings);
    state.counters["games_needed"] = 2 * perOrder;
    state.counters["seconds_needed"] = 2 * perOrder * seconds / sample.games;
}

// The best `batters` of the team's first `candidates` players: the branch and bound, stopped at
// the time limit if it comes first.
void choose(benchmark::State &state, int candidates, int batters, int seconds)
{
    lineup::LineupRules rules;
    rules.batters = batters;
    lineup::LineupSearchResult result;
    for (auto _ : state) {
        lineup::LineupSearchControl control;
        control.setDeadline(QDeadlineTimer(qint64(seconds) * 1000));
        result = lineup::findLineup(team(candidates), Innings, rules, &control);
        keep(result);
    }
    state.counters["proven"] = result.proven ? 1 : 0;
    state.counters["best_runs"] = result.best.runsPerGame;
    state.counters["bound"] = result.bound;
    state.counters["lineups"] = double(result.lineups);
    state.counters["orders"] = double(result.ordersEvaluated);
}

// Every set of `batters` of the first `candidates` players searched for its best order by the
// exhaustive search on all cores: the plain way to the same answer.
void bruteForceChoice(benchmark::State &state, int candidates, int batters)
{
    const lineup::LineupModel &players = team(candidates);
    double best = 0;
    QList<int> bestRows;
    for (auto _ : state) {
        std::vector<bool> in(std::size_t(candidates), false);
        std::fill(in.begin(), in.begin() + batters, true);
        best = 0;
        do {
            QList<lineup::BatterProbabilities> chances;
            QList<int> rows;
            for (int candidate = 0; candidate < candidates; ++candidate)
                if (in[std::size_t(candidate)]) {
                    chances << players.probabilities(candidate);
                    rows << players.row(candidate);
                }
            const lineup::LineupSearchResult set =
                lineup::exhaustiveSearch(lineup::LineupModel(chances, rows), Innings);
            // A tie (closer than 1e-12) goes to the rows read from the leadoff, as in the search.
            const double gain = set.best.runsPerGame - best;
            if (gain > 1e-12 || (gain > -1e-12 && set.best.rows < bestRows)) {
                best = set.best.runsPerGame;
                bestRows = set.best.rows;
            }
        } while (std::prev_permutation(in.begin(), in.end()));
        benchmark::DoNotOptimize(best);
    }
    state.counters["best_runs"] = best;
    lineup::LineupRules rules;
    rules.batters = batters;
    const lineup::LineupSearchResult chosen = lineup::findLineup(players, Innings, rules);
    if (chosen.proven && chosen.best.rows != bestRows)
        state.SkipWithError("the branch and bound and every set searched disagree");
}

// ---------------------------------------------------------------------------------------------
// The summary: medians when repeated, a single run as it is.

struct Figure {
    double seconds = 0;
    std::map<std::string, double> counters;
    std::string error;
};

class FigureReporter : public benchmark::ConsoleReporter
{
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            const std::string name = run.run_name.function_name;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred)
                figures_[name].error = run.error_message;
            else if (median || (run.run_type == Run::RT_Iteration && !repeated_.count(name))) {
                Figure &figure = figures_[name];
                figure.seconds =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
                for (const auto &[counter, value] : run.counters)
                    figure.counters[counter] = value.value;
            }
            if (median)
                repeated_[name] = true;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    const Figure *find(const std::string &name) const
    {
        const auto found = figures_.find(name);
        return found == figures_.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Figure> figures_;
    std::map<std::string, bool> repeated_;
};

std::string shown(double seconds)
{
    char text[32];
    if (seconds >= 1)
        std::snprintf(text, sizeof text, "%.2f s", seconds);
    else if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.1f ms", seconds * 1e3);
    else
        std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
    return text;
}

struct SummaryRow {
    const char *figure;
    const char *measured;
    const char *baseline;        // empty: none
    const char *baselineCounter; // empty: the baseline's time
    double target;               // seconds; 0: none
};

void printSummary(const FigureReporter &reporter)
{
    const SummaryRow rows[] = {
        {"9 batters, exhaustive, all cores, vs brute force on one core", "Exhaustive/9/all-cores",
         "BruteForce/9/one-core", "", 0.25},
        {"9 batters, exhaustive, one core, vs brute force on one core", "Exhaustive/9/one-core",
         "BruteForce/9/one-core", "", 2.0},
        {"10 batters, exhaustive, all cores", "Exhaustive/10/all-cores", "", "", 3.0},
        {"25 batters, local search, all cores", "Local/25/all-cores", "", "", 2.0},
        {"one order's value, 9 batters, vs a simulation telling 0.01 runs apart", "Order/9",
         "Simulation/9", "seconds_needed", 20e-6},
        {"one order's value, 25 batters, vs a simulation telling 0.01 runs apart", "Order/25",
         "Simulation/25", "seconds_needed", 0},
        {"best 9 of 12 chosen and proven, all cores, vs every set searched", "Choose/9of12",
         "BruteForceChoice/9of12", "", 5.0},
        {"best 9 of 15 chosen (30 s limit), all cores, vs every set searched", "Choose/9of15",
         "BruteForceChoice/9of15", "", 30.0},
    };
    std::printf("\n| figure | measured | baseline | baseline/measured | target | met? |\n");
    std::printf("|---|---:|---:|---:|---:|---|\n");
    for (const SummaryRow &row : rows) {
        const Figure *measured = reporter.find(row.measured);
        if (!measured)
            continue; // filtered out
        const Figure *baseline = *row.baseline ? reporter.find(row.baseline) : nullptr;
        if (!measured->error.empty() || (baseline && !baseline->error.empty())) {
            std::printf("| %s | FAILED %s | %s | | | |\n", row.figure, measured->error.c_str(),
                        baseline ? baseline->error.c_str() : "");
            continue;
        }
        double base = 0;
        if (baseline)
            base = *row.baselineCounter ? baseline->counters.at(row.baselineCounter)
                                        : baseline->seconds;
        const std::string target = row.target > 0 ? "<= " + shown(row.target) : "-";
        const char *met = row.target > 0 ? (measured->seconds <= row.target ? "yes" : "NO") : "-";
        char ratio[32] = "-";
        if (base > 0)
            std::snprintf(ratio, sizeof ratio, "%.0fx", base / measured->seconds);
        std::printf("| %s | %s | %s | %s | %s | %s |\n", row.figure,
                    shown(measured->seconds).c_str(), base > 0 ? shown(base).c_str() : "-", ratio,
                    target.c_str(), met);
    }
    for (const char *name : {"Choose/9of12", "Choose/9of15"})
        if (const Figure *chosen = reporter.find(name); chosen && chosen->error.empty())
            std::printf("\n%s: %s, best %.4f runs a game, bound %.4f; %.0f of %.0f lineups "
                        "valued\n",
                        name, chosen->counters.at("proven") > 0 ? "proven" : "not proven",
                        chosen->counters.at("best_runs"), chosen->counters.at("bound"),
                        chosen->counters.at("orders"), chosen->counters.at("lineups"));
    if (const Figure *simulation = reporter.find("Simulation/9");
        simulation && simulation->error.empty())
        std::printf("\nSimulation/9: %.0f games (variance of runs a game %.2f) for 0.01 runs at "
                    "95 %%\n",
                    simulation->counters.at("games_needed"),
                    simulation->counters.at("runs_variance"));
    std::fflush(stdout);
}

void registerBenchmarks()
{
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("Exhaustive/9/all-cores", [](benchmark::State &s) { exhaustive(s, 9, 0); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    RegisterBenchmark("Exhaustive/9/one-core", [](benchmark::State &s) { exhaustive(s, 9, 1); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->UseRealTime();
    RegisterBenchmark("BruteForce/9/one-core", [](benchmark::State &s) { bruteForce(s, 9); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->UseRealTime();
    RegisterBenchmark("Exhaustive/10/all-cores", [](benchmark::State &s) { exhaustive(s, 10, 0); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->UseRealTime();
    RegisterBenchmark("Local/25/all-cores", [](benchmark::State &s) { local(s, 25); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->UseRealTime();
    const auto once = [](benchmark::internal::Benchmark *registered) {
        return registered->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
    };
    once(RegisterBenchmark("Choose/9of12", [](benchmark::State &s) { choose(s, 12, 9, 30); }));
    once(RegisterBenchmark("BruteForceChoice/9of12",
                           [](benchmark::State &s) { bruteForceChoice(s, 12, 9); }));
    once(RegisterBenchmark("Choose/9of15", [](benchmark::State &s) { choose(s, 15, 9, 30); }));
    // Some minutes: once only, however many repetitions the others run.
    once(RegisterBenchmark("BruteForceChoice/9of15", [](benchmark::State &s) {
             bruteForceChoice(s, 15, 9);
         })->Repetitions(1));
    for (int batters : {9, 25}) {
        RegisterBenchmark(("Order/" + std::to_string(batters)).c_str(), [batters](
                                                                            benchmark::State &s) {
            oneOrder(s, batters);
        })->Unit(benchmark::kMicrosecond);
        RegisterBenchmark(("Simulation/" + std::to_string(batters)).c_str(),
                          [batters](benchmark::State &s) { simulatedGames(s, batters); })
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(1.0);
    }
}

} // namespace

int main(int argc, char **argv)
{
    BenchmarkArguments arguments(
        argc, argv, {"--benchmark_repetitions=3", "--benchmark_display_aggregates_only=true"});
    benchmark::Initialize(&arguments.count, arguments.values());
    if (benchmark::ReportUnrecognizedArguments(arguments.count, arguments.values()))
        return 1;
    registerBenchmarks();
    FigureReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                  : benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printSummary(reporter);
    benchmark::Shutdown();
    return 0;
}
