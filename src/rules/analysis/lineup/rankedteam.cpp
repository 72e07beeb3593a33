/*
 * Ranks a lineup model's batters so that searches can work on small arrays of ranks, and turns the
 * orders they kept back into the model's batters. The constructor fixes the ranking once. The
 * valuing methods look up the step of each place through it, and result() goes back from rank to
 * batter and row at the very end, so the orders inside the rankings hold ranks throughout. The
 * model is held by reference and its steps by pointer, so it must outlive the team.
 */
#include "rankedteam.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace lineup {

RankedTeam::RankedTeam(const LineupModel &model)
    : model_(model)
    , size_(std::min(model.size(), MaxBatters))
{
    std::iota(batterOfRank_.begin(), batterOfRank_.begin() + size_, 0);
    // Stable, so batters with equal rows keep the model's order: rows 7, 3, 3 give the ranks 0, 1,
    // 2 to batters 1, 2, 0.
    std::stable_sort(batterOfRank_.begin(), batterOfRank_.begin() + size_,
                     [&model](int a, int b) { return model.row(a) < model.row(b); });
    for (int rank = 0; rank < size_; ++rank)
        steps_[rank] = &model.step(batterOfRank_[rank]);
}

double RankedTeam::runsPerGame(const std::int8_t *order, int innings) const
{
    std::array<const BatterStep *, MaxBatters> steps{};
    for (int place = 0; place < size_; ++place)
        steps[place] = steps_[order[place]];
    return orderRunsPerGame(steps.data(), size_, innings);
}

void RankedTeam::runsForEveryStart(const RankOrder &cycle, int innings, double *values) const
{
    std::array<const BatterStep *, MaxBatters> steps{};
    for (int place = 0; place < size_; ++place)
        steps[place] = steps_[cycle[place]];
    std::array<HalfInning, MaxBatters> halves;
    halfInnings(steps.data(), size_, halves.data());
    gameRunsForEveryStart(halves.data(), size_, innings, values);
}

std::array<double, MaxBatters> ownStrength(const RankedTeam &team)
{
    std::array<double, MaxBatters> strength{};
    for (int rank = 0; rank < team.size(); ++rank) {
        const BatterStep *alone = team.step(rank);
        HalfInning inning;
        // The half-inning of a batter who never makes an out would never end, so it is not worked
        // out and he gets infinity.
        if (alone->out > 0)
            halfInnings(&alone, 1, &inning);
        strength[rank] = alone->out > 0 ? inning.runs : std::numeric_limits<double>::infinity();
    }
    return strength;
}

RankOrder rotated(const RankOrder &cycle, int first, int batters)
{
    RankOrder order{};
    // The cycle 0 1 2 3 with first 2 becomes 2 3 0 1; the places from `batters` on stay 0.
    std::rotate_copy(cycle.begin(), cycle.begin() + first, cycle.begin() + batters, order.begin());
    return order;
}

int offerEveryStart(const RankOrder &cycle, const double *values, int batters, OrderRanking &best,
                    OrderRanking &worst, const OrderRanking &goal)
{
    // Start 0 leads from the outset, with the cycle itself as its order, so only later starts have
    // to challenge.
    int leading = 0;
    RankOrder leadingOrder = cycle;
    for (int first = 0; first < batters; ++first) {
        // The values are tested first, so a start that can neither be kept nor lead costs no
        // rotated copy.
        const bool kept = best.couldKeep(values[first]) || worst.couldKeep(values[first]);
        const bool leads = first > 0 && goal.couldLead(values[first], values[leading]);
        if (!kept && !leads)
            continue;
        const RankOrder order = rotated(cycle, first, batters);
        best.offer(values[first], order.data());
        worst.offer(values[first], order.data());
        if (leads
            && goal.ranksBefore(values[first], order.data(), values[leading],
                                leadingOrder.data())) {
            leading = first;
            leadingOrder = order;
        }
    }
    return leading;
}

RankedOrder RankedTeam::rankedOrder(const RankedCandidate &candidate, int batters) const
{
    RankedOrder ranked;
    ranked.runsPerGame = candidate.runs;
    for (int place = 0; place < batters; ++place) {
        const int batter = batterOfRank_[candidate.order[place]];
        ranked.batters.append(batter);
        ranked.rows.append(model_.row(batter));
    }
    return ranked;
}

LineupSearchResult RankedTeam::result(const OrderRanking &best, const OrderRanking &worst,
                                      bool proven, bool stopped, quint64 evaluated,
                                      const LineupSearchControl *control) const
{
    LineupSearchResult result;
    result.proven = proven && !stopped;
    // A stop counts as cancelled when the control says so or when there is no control, else as
    // timed out, so the two are never both set.
    result.cancelled = stopped && (!control || control->isCancelled());
    result.timedOut = stopped && !result.cancelled;
    result.ordersEvaluated = evaluated;
    for (const RankedCandidate &candidate : best.kept())
        result.bestFive.append(rankedOrder(candidate, best.batters()));
    // With nothing kept, best and worst stay as constructed.
    if (!result.bestFive.isEmpty())
        result.best = result.bestFive.first();
    if (!worst.kept().empty())
        result.worst = rankedOrder(worst.kept().front(), worst.batters());
    return result;
}

} // namespace lineup
