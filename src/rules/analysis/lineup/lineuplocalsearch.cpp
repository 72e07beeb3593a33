#include "lineupsearch.h"

#include "rankedteam.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace lineup {

namespace {

// Restarts looking for the best order and for the worst, each from its own starting order:
// the first from the batters ranked by their own strength, the others shuffled with a fixed
// seed, so that the answer does not depend on the run or on the threads. Together they fit
// in one round of the threads of a machine with 14 cores or more.
constexpr int BestRestarts = 8;
constexpr int WorstRestarts = 6;
// A restart stops at an order no swap or move improves, or after this many passes over them.
constexpr int MaxPasses = 40;
// After it settles, a restart is kicked this many times (see improve()); with fewer, the
// search missed the worst order of some teams of 7 to 9 batters.
constexpr int Kicks = 2;
constexpr unsigned KickSeeds = 5000;

// Exchange two places, or take the batter at `from` out and put him in at `to`.
struct Move {
    int from;
    int to;
    bool exchange;
};

std::vector<Move> neighbourhood(int batters)
{
    std::vector<Move> moves;
    for (int from = 0; from < batters; ++from)
        for (int to = from + 1; to < batters; ++to)
            moves.push_back({from, to, true});
    // A move by one place is an exchange already.
    for (int from = 0; from < batters; ++from)
        for (int to = 0; to < batters; ++to)
            if (std::abs(from - to) > 1)
                moves.push_back({from, to, false});
    return moves;
}

RankOrder moved(const RankOrder &order, const Move &move)
{
    RankOrder result = order;
    if (move.exchange)
        std::swap(result[move.from], result[move.to]);
    else if (move.from < move.to)
        std::rotate(result.begin() + move.from, result.begin() + move.from + 1,
                    result.begin() + move.to + 1);
    else
        std::rotate(result.begin() + move.to, result.begin() + move.from,
                    result.begin() + move.from + 1);
    return result;
}

// The most orders one restart may value: every start of each cycle counts.
quint64 budget(int batters)
{
    return (1 + Kicks) * (1 + quint64(MaxPasses) * neighbourhood(batters).size()) * batters;
}

struct Restart {
    RankDirection direction;
    unsigned seed; // 0: the batters ranked by their strength; else a shuffle
    OrderRanking best;
    OrderRanking worst;
    quint64 evaluated = 0;
    bool cancelled = false;
};

RankOrder startingOrder(const RankedTeam &team, const Restart &restart)
{
    const int batters = team.size();
    RankOrder order{};
    std::iota(order.begin(), order.begin() + batters, 0);
    if (restart.seed == 0) {
        const std::array<double, MaxBatters> strength = ownStrength(team);
        const bool strongFirst = restart.direction == RankDirection::HighestFirst;
        std::stable_sort(order.begin(), order.begin() + batters, [&](int a, int b) {
            return strongFirst ? strength[a] > strength[b] : strength[a] < strength[b];
        });
        return order;
    }
    // Fisher-Yates with the generator's own numbers, the same with every standard library.
    std::mt19937 random(restart.seed);
    for (int place = batters - 1; place > 0; --place)
        std::swap(order[place], order[random() % unsigned(place + 1)]);
    return order;
}

// Each order valued is a cycle: its value from every first batter comes at the cost of one,
// and the search goes on from the best of them.
void improve(const RankedTeam &team, int innings, Restart &restart, LineupSearchControl *control)
{
    const int batters = team.size();
    const std::vector<Move> moves = neighbourhood(batters);
    const OrderRanking &goal =
        restart.direction == RankDirection::HighestFirst ? restart.best : restart.worst;
    ProgressCounter progress(control);
    std::array<double, MaxBatters> values{};
    const auto bestStart = [&](const RankOrder &cycle) {
        team.runsForEveryStart(cycle, innings, values.data());
        const int first =
            offerEveryStart(cycle, values.data(), batters, restart.best, restart.worst, goal);
        return std::pair(rotated(cycle, first, batters), values[first]);
    };
    // Swaps and moves, each taken when it betters the order, until none does.
    const auto descend = [&](RankOrder &order, double &runs) {
        for (int pass = 0; pass < MaxPasses && !restart.cancelled; ++pass) {
            bool improved = false;
            for (const Move &move : moves) {
                const auto [candidate, candidateRuns] = bestStart(moved(order, move));
                if (goal.ranksBefore(candidateRuns, candidate.data(), runs, order.data())) {
                    order = candidate;
                    runs = candidateRuns;
                    improved = true;
                }
                if (!progress.add(batters)) {
                    restart.cancelled = true;
                    break;
                }
            }
            if (!improved)
                break;
        }
    };
    auto [order, runs] = bestStart(startingOrder(team, restart));
    progress.add(batters);
    descend(order, runs);
    // Then kicked out of where it settled by two random exchanges, to settle again; the
    // better of the two places is kept.
    std::mt19937 random(restart.seed + KickSeeds);
    for (int kick = 0; kick < Kicks && !restart.cancelled && batters > 3; ++kick) {
        RankOrder kicked = order;
        for (int exchange = 0; exchange < 2; ++exchange)
            std::swap(kicked[random() % unsigned(batters)], kicked[random() % unsigned(batters)]);
        auto [settled, settledRuns] = bestStart(kicked);
        progress.add(batters);
        descend(settled, settledRuns);
        if (goal.ranksBefore(settledRuns, settled.data(), runs, order.data())) {
            order = settled;
            runs = settledRuns;
        }
    }
    restart.evaluated = progress.counted();
    // What this restart did not need comes off the total; a cancelled one keeps it there.
    if (control && !restart.cancelled)
        control->lowerTotal(budget(batters) - restart.evaluated);
}

} // namespace

LineupSearchResult localSearch(const LineupModel &model, int innings, LineupSearchControl *control,
                               int threads)
{
    if (model.problem() != LineupProblem::None)
        return refused(model.problem());
    const RankedTeam team(model);
    const int batters = team.size();
    std::vector<Restart> restarts;
    const auto addRestarts = [&](RankDirection direction, int count, unsigned firstShuffle) {
        for (int restart = 0; restart < count; ++restart)
            restarts.push_back({direction, restart == 0 ? 0 : firstShuffle + restart,
                                OrderRanking(batters, BestOrdersKept),
                                OrderRanking(batters, 1, RankDirection::LowestFirst)});
    };
    // Shuffles of their own for the worst, so that they start elsewhere than the best.
    addRestarts(RankDirection::HighestFirst, BestRestarts, 0);
    addRestarts(RankDirection::LowestFirst, WorstRestarts, BestRestarts);
    if (control)
        control->setTotal(restarts.size() * budget(batters));
    workInParallel(restarts, threads,
                   [&](Restart &restart) { improve(team, innings, restart, control); });

    return mergedResult(team, restarts, false, control);
}

} // namespace lineup
