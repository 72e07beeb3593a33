/*
 * Keeps a short list of the best or worst orders, sorted as they arrive. An offer passes a cheap
 * test on its value, then a search for the same order, and only then is placed by value and rows.
 */
#include "lineupranking.h"

#include <algorithm>

namespace lineup {

OrderRanking::OrderRanking(int batters, int keep, RankDirection direction)
    : batters_(batters)
    , keep_(keep)
    , direction_(direction)
{
    // One place more than is kept, because offer inserts the newcomer before it drops the last.
    kept_.reserve(keep_ + 1);
}

bool OrderRanking::ranksBefore(double runs, const std::int8_t *order, double otherRuns,
                               const std::int8_t *otherOrder) const
{
    const double difference = key(runs) - key(otherRuns);
    if (difference > TieEpsilon)
        return true;
    if (difference < -TieEpsilon)
        return false;
    return std::lexicographical_compare(order, order + batters_, otherOrder, otherOrder + batters_);
}

bool OrderRanking::couldKeep(double runs) const
{
    // A value that ties with the last one kept still passes, since its rows may put it ahead.
    return int(kept_.size()) < keep_ || key(runs) >= key(kept_.back().runs) - TieEpsilon;
}

void OrderRanking::offer(double runs, const std::int8_t *order)
{
    if (!couldKeep(runs))
        return;
    for (const RankedCandidate &kept : kept_)
        if (std::equal(order, order + batters_, kept.order.begin()))
            return;
    auto place = kept_.begin();
    while (place != kept_.end() && !ranksBefore(runs, order, place->runs, place->order.data()))
        ++place;
    // A tie lost on rows to a full list ends here.
    if (place - kept_.begin() >= keep_)
        return;
    RankedCandidate candidate;
    candidate.runs = runs;
    std::copy(order, order + batters_, candidate.order.begin());
    kept_.insert(place, candidate);
    if (int(kept_.size()) > keep_)
        kept_.pop_back();
}

void OrderRanking::merge(const OrderRanking &other)
{
    for (const RankedCandidate &candidate : other.kept_)
        offer(candidate.runs, candidate.order.data());
}

} // namespace lineup
