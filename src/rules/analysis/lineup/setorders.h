#pragma once

#include "lineupranking.h"
#include "lineuprules.h"
#include "lineupsearch.h"

#include <atomic>
#include <limits>
#include <vector>

// Every order of one set of batters that keeps the rules, valued: the candidates' orders
// ranked, or, with stand-ins in the set, the most any order could be worth.
namespace lineup {

// A stand-in's key: after every candidate's rank, one for each group he stands in for.
inline constexpr int StandInKeys = MaxBatters;
inline constexpr int StandInGroups = 6;
inline constexpr int KeyCount = MaxBatters + StandInGroups;

// One member of a set: a candidate (his key is his rank) or a stand-in, the batter at least as
// good as each of a group (lineupbound.h), who may fill several places.
struct SetMember {
    const BatterStep *step = nullptr;
    int key = 0;
    Gender gender = Gender::Unknown;
    int lockedPlace = -1;
    bool standIn = false;
};

struct SetValues {
    explicit SetValues(int batters)
        : best(batters, BestOrdersKept)
        , worst(batters, 1, RankDirection::LowestFirst)
    {}

    OrderRanking best;  // the candidates' orders, by their keys
    OrderRanking worst; // the worst of them
    // With stand-ins: the most an order is worth, and whether that bounds the orders they
    // stand in for (a walk never worth less than an out where they bat).
    double most = -std::numeric_limits<double>::infinity();
    bool bounded = true;
    bool enough = false; // stopped once an order was worth more than enough
    quint64 orders = 0;  // the orders keeping the rules, valued
    bool stopped = false;
};

class SetOrders
{
public:
    // mostInARow: the coed run rule, 0 for none. A member locked to a place bats there; with
    // none locked, each order is valued with every batter leading off at once.
    SetOrders(const std::vector<SetMember> &members, int innings, int mostInARow);
    SetOrders(const SetOrders &) = delete; // it points into its own members
    SetOrders &operator=(const SetOrders &) = delete;

    int batters() const { return int(members_.size()); }
    // How many arrangements are tried, those breaking the run rule included.
    quint64 arrangements() const;
    // counted: the candidates' orders are done with (the progress); else only valued, for a
    // set that a family's count takes in again.
    SetValues value(LineupSearchControl *control, int threads, bool counted = true) const;
    // With stand-ins, stop as soon as an order is worth more than this.
    void stopAbove(double enough) { enough_ = enough; }

private:
    struct Unit;
    std::vector<Unit> units() const;
    void valueUnit(Unit &unit, LineupSearchControl *control, bool counted) const;

    std::vector<SetMember> members_;
    int innings_;
    int mostInARow_;
    bool cyclic_ = true; // no member locked
    bool standIns_ = false;
    double enough_ = std::numeric_limits<double>::infinity();
    mutable std::atomic<bool> reached_{false};
    std::array<const SetMember *, KeyCount> byKey_{};
    RankOrder fixed_{};           // the key of each locked place (the anchor's, when cyclic), or -1
    std::vector<int> freePlaces_; // the places the other members take in turn
    std::vector<std::int8_t> freeKeys_; // their keys, sorted
};

} // namespace lineup
