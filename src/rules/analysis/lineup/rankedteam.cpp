#include "rankedteam.h"

#include <algorithm>
#include <numeric>

namespace lineup {

RankedTeam::RankedTeam(const LineupModel &model)
    : model_(model)
    , size_(std::min(model.size(), MaxBatters))
{
    std::iota(batterOfRank_.begin(), batterOfRank_.begin() + size_, 0);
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

RankedOrder RankedTeam::rankedOrder(const RankedCandidate &candidate) const
{
    RankedOrder ranked;
    ranked.runsPerGame = candidate.runs;
    for (int place = 0; place < size_; ++place) {
        const int batter = batterOfRank_[candidate.order[place]];
        ranked.batters.append(batter);
        ranked.rows.append(model_.row(batter));
    }
    return ranked;
}

LineupSearchResult RankedTeam::result(const OrderRanking &best, const OrderRanking &worst,
                                      bool proven, bool cancelled, quint64 evaluated) const
{
    LineupSearchResult result;
    result.proven = proven && !cancelled;
    result.cancelled = cancelled;
    result.ordersEvaluated = evaluated;
    for (const RankedCandidate &candidate : best.kept())
        result.bestFive.append(rankedOrder(candidate));
    if (!result.bestFive.isEmpty())
        result.best = result.bestFive.first();
    if (!worst.kept().empty())
        result.worst = rankedOrder(worst.kept().front());
    return result;
}

} // namespace lineup
