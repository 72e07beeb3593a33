#include "lineupsearch.h"

#include "rankedteam.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace lineup {

namespace {

// Restarts looking for the best order and for the worst, each from its own starting order:
// the first from the batters ranked by their own strength, the others shuffled with a fixed
// seed, so that the answer does not depend on the run or on the threads.
constexpr int BestRestarts = 8;
constexpr int WorstRestarts = 4;
// A restart stops at an order no swap or move improves, or after this many passes over them.
constexpr int MaxPasses = 40;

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

struct Restart {
    RankDirection direction;
    unsigned seed;
    OrderRanking best;
    OrderRanking worst;
    quint64 evaluated = 0;
    bool cancelled = false;
};

// Each batter's runs in a half-inning in which he bats every time.
std::array<double, MaxBatters> ownStrength(const RankedTeam &team)
{
    std::array<double, MaxBatters> strength{};
    for (int rank = 0; rank < team.size(); ++rank) {
        const BatterStep *alone = team.step(rank);
        strength[rank] = halfInning(&alone, 1).runs;
    }
    return strength;
}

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

void improve(const RankedTeam &team, int innings, Restart &restart, LineupSearchControl *control)
{
    const std::vector<Move> moves = neighbourhood(team.size());
    const OrderRanking &goal =
        restart.direction == RankDirection::HighestFirst ? restart.best : restart.worst;
    ProgressCounter progress(control);
    RankOrder order = startingOrder(team, restart);
    double runs = team.runsPerGame(order.data(), innings);
    restart.best.offer(runs, order.data());
    restart.worst.offer(runs, order.data());
    progress.add(1);
    for (int pass = 0; pass < MaxPasses && !restart.cancelled; ++pass) {
        bool improved = false;
        for (const Move &move : moves) {
            const RankOrder candidate = moved(order, move);
            const double candidateRuns = team.runsPerGame(candidate.data(), innings);
            restart.best.offer(candidateRuns, candidate.data());
            restart.worst.offer(candidateRuns, candidate.data());
            if (goal.ranksBefore(candidateRuns, candidate.data(), runs, order.data())) {
                order = candidate;
                runs = candidateRuns;
                improved = true;
            }
            if (!progress.add(1)) {
                restart.cancelled = true;
                break;
            }
        }
        if (!improved)
            break;
    }
    restart.evaluated = progress.counted();
    // What this restart did not need comes off the total; a cancelled one keeps it there.
    const quint64 budget = 1 + quint64(MaxPasses) * moves.size();
    if (control && !restart.cancelled)
        control->lowerTotal(budget - restart.evaluated);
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
    for (unsigned seed = 0; seed < unsigned(BestRestarts + WorstRestarts); ++seed) {
        const bool forBest = seed < unsigned(BestRestarts);
        restarts.push_back({forBest ? RankDirection::HighestFirst : RankDirection::LowestFirst,
                            forBest ? seed : seed - BestRestarts,
                            OrderRanking(batters, BestOrdersKept),
                            OrderRanking(batters, 1, RankDirection::LowestFirst)});
    }
    if (control)
        control->setTotal(restarts.size()
                          * (1 + quint64(MaxPasses) * neighbourhood(batters).size()));
    workInParallel(restarts, threads,
                   [&](Restart &restart) { improve(team, innings, restart, control); });

    return mergedResult(team, restarts, false);
}

} // namespace lineup
