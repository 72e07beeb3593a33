#pragma once

#include "lineupchain.h"

#include <array>
#include <cstdint>
#include <vector>

// Which of two orders ranks first, and the few best (or worst) orders seen so far.
namespace lineup {

// Values closer than this are a tie, broken by the order's rows: lower rows earlier first.
inline constexpr double TieEpsilon = 1e-12;

// An order as the searches hold it: each place a batter's rank, the batters ranked by their
// rows, so that comparing ranks compares rows.
using RankOrder = std::array<std::int8_t, MaxBatters>;

struct RankedCandidate {
    double runs = 0;
    RankOrder order{};
};

enum class RankDirection { HighestFirst, LowestFirst };

class OrderRanking
{
public:
    OrderRanking(int batters, int keep, RankDirection direction = RankDirection::HighestFirst);

    // Whether a clearly higher value (lower for LowestFirst) or, in a tie, the order earlier
    // by rows comes first.
    bool ranksBefore(double runs, const std::int8_t *order, double otherRuns,
                     const std::int8_t *otherOrder) const;
    // A cheap look at the value alone: false when the order could not be kept.
    bool couldKeep(double runs) const;
    // The same against one other order: false when it could not rank before it.
    bool couldLead(double runs, double otherRuns) const
    {
        return key(runs) >= key(otherRuns) - TieEpsilon;
    }
    // Keeps the order if it ranks among the best `keep` seen; an order already kept is not
    // taken twice.
    void offer(double runs, const std::int8_t *order);
    void merge(const OrderRanking &other);

    const std::vector<RankedCandidate> &kept() const { return kept_; }
    int batters() const { return batters_; }

private:
    double key(double runs) const
    {
        return direction_ == RankDirection::HighestFirst ? runs : -runs;
    }

    int batters_;
    int keep_;
    RankDirection direction_;
    std::vector<RankedCandidate> kept_; // best first
};

} // namespace lineup
