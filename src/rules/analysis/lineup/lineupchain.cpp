#include "lineupchain.h"

#include "basesystem.h"

#include <algorithm>

namespace lineup {

namespace {

// The moves of a plate appearance other than an out, grouped: a batter's chance of `outcome`
// carries every base state of one set to the base state `to`. Many moves share a set (a single
// and a double both go by whether first base is taken; a triple and a home run take every
// state to one), so each set's sum is worked out once a step.
struct BaseSet {
    int count = 0;
    int members[BaseStates] = {};
};

struct Move {
    int outcome = 0;
    int to = 0;
    int set = 0;
};

struct GroupedMoves {
    BaseSet sets[BaseStates * OutcomeCount] = {};
    int setCount = 0;
    int everyState = -1; // the set of all eight, whose sum is the chance still in play
    Move moves[BaseStates * OutcomeCount] = {};
    int moveCount = 0;
};

constexpr GroupedMoves Grouped = [] {
    GroupedMoves grouped;
    for (int outcome = 0; outcome < OutcomeCount; ++outcome) {
        if (Outcome(outcome) == Outcome::Out)
            continue;
        for (int to = 0; to < BaseStates; ++to) {
            BaseSet set;
            for (int from = 0; from < BaseStates; ++from)
                if (Advances[from][outcome].bases == to)
                    set.members[set.count++] = from;
            if (set.count == 0)
                continue;
            const auto same = [&set](const BaseSet &other) {
                if (other.count != set.count)
                    return false;
                for (int member = 0; member < set.count; ++member)
                    if (other.members[member] != set.members[member])
                        return false;
                return true;
            };
            int index = 0;
            while (index < grouped.setCount && !same(grouped.sets[index]))
                ++index;
            if (index == grouped.setCount)
                grouped.sets[grouped.setCount++] = set;
            grouped.moves[grouped.moveCount++] = {outcome, to, index};
            if (set.count == BaseStates)
                grouped.everyState = index;
        }
    }
    return grouped;
}();
static_assert(Grouped.everyState >= 0, "a home run clears the bases from every state");

} // namespace

BatterStep BatterStep::of(const BatterProbabilities &probabilities)
{
    BatterStep step;
    step.chance = probabilities.byOutcome;
    step.chance[int(Outcome::Out)] = 0; // outs move no runner; the chain takes them apart
    for (int bases = 0; bases < BaseStates; ++bases)
        for (int outcome = 0; outcome < OutcomeCount; ++outcome)
            step.runs[bases] += step.chance[outcome] * Advances[bases][outcome].runs;
    step.out = probabilities.of(Outcome::Out);
    return step;
}

namespace {

// The chances of the base states after the batter's plate appearance, from the chances before
// it, for the outcomes other than an out. The hot loop of every search: plain arrays, and
// loops over the fixed tables that the compiler unrolls into straight-line code.
inline void carry(const BatterStep &batter, const Bases &before, Bases &after)
{
    double sums[BaseStates * OutcomeCount];
#pragma GCC unroll 16
    for (int set = 0; set < Grouped.setCount; ++set) {
        const BaseSet &members = Grouped.sets[set];
        double sum = before[members.members[0]];
#pragma GCC unroll 8
        for (int member = 1; member < members.count; ++member)
            sum += before[members.members[member]];
        sums[set] = sum;
    }
    after = {};
#pragma GCC unroll 16
    for (int move = 0; move < Grouped.moveCount; ++move) {
        const Move &m = Grouped.moves[move];
        after[m.to] += batter.chance[m.outcome] * sums[m.set];
    }
}

inline double dot(const Bases &a, const Bases &b)
{
    double sum = 0;
#pragma GCC unroll 8
    for (int bases = 0; bases < BaseStates; ++bases)
        sum += a[bases] * b[bases];
    return sum;
}

// The plate appearances between two outs, over the whole order: from the batter at position p
// with given bases, either an out or the next batter up with the bases the outcome leaves.
// visits = arrivals + visits carried one batter on, a linear system over the batters times
// the base states. Carried once round the order from position 0 it comes back to position 0
// through one 8 by 8 matrix, so the system is the carry forward plus that matrix's system,
// solved by elimination (BaseSystem), factored once for every solve.
class BetweenOuts
{
public:
    BetweenOuts(const BatterStep *const *order, int batters)
        : order_(order)
        , batters_(batters)
    {
        // (I - R)^T, R[b][c] the chance that bases b before the first batter come round as c
        // before him again without an out.
        for (int bases = 0; bases < BaseStates; ++bases) {
            Bases round{};
            round[bases] = 1;
            for (int place = 0; place < batters; ++place) {
                Bases next;
                carry(*order[place], round, next);
                round = next;
            }
            for (int to = 0; to < BaseStates; ++to)
                system_.coefficients[to][bases] = (to == bases ? 1.0 : 0.0) - round[to];
        }
        system_.factor();
    }

    // visits[p]: the expected times the batter at position p comes up with each base state,
    // from arrivals[p] of them (after an out, or the first of an inning); both batters long,
    // arrivals empty before position `first`.
    void solve(const Bases *arrivals, Bases *visits, int first = 0) const
    {
        // Forward without what comes round again, then what comes round, then forward again.
        std::fill(visits, visits + first, Bases{});
        Bases flow = arrivals[first];
        for (int place = first;; ++place) {
            visits[place] = flow;
            Bases next;
            carry(*order_[place], flow, next);
            if (place + 1 == batters_) {
                flow = next;
                break;
            }
#pragma GCC unroll 8
            for (int bases = 0; bases < BaseStates; ++bases)
                flow[bases] = next[bases] + arrivals[place + 1][bases];
        }
        // The state that, carried round and added to flow, gives itself.
        Bases round = system_.solve(flow);
        for (int place = 0;; ++place) {
#pragma GCC unroll 8
            for (int bases = 0; bases < BaseStates; ++bases)
                visits[place][bases] += round[bases];
            if (place + 1 == batters_)
                break;
            Bases next;
            carry(*order_[place], round, next);
            round = next;
        }
    }

private:
    const BatterStep *const *order_;
    int batters_;
    BaseSystem system_; // (I - R)^T x = b
};

} // namespace

void halfInnings(const BatterStep *const *order, int batters, HalfInning *halves)
{
    const BetweenOuts betweenOuts(order, batters);
    std::array<Bases, MaxBatters> arrivals;
    std::array<Bases, MaxBatters> visits;
    for (int leadoff = 0; leadoff < batters; ++leadoff) {
        HalfInning &inning = halves[leadoff];
        inning = {};
        std::fill(arrivals.begin() + leadoff, arrivals.begin() + batters, Bases{});
        arrivals[leadoff][0] = 1;
        for (int outs = 0; outs < OutsPerHalfInning; ++outs) {
            betweenOuts.solve(arrivals.data(), visits.data(), outs == 0 ? leadoff : 0);
            const bool last = outs + 1 == OutsPerHalfInning;
            for (int place = 0; place < batters; ++place) {
                const BatterStep &batter = *order[place];
                inning.runs += dot(visits[place], batter.runs);
                const int next = place + 1 == batters ? 0 : place + 1;
                if (last) {
                    double up = 0;
                    for (double chance : visits[place])
                        up += chance;
                    const int gap = next >= leadoff ? next - leadoff : next + batters - leadoff;
                    inning.nextLeadoff[gap] += batter.out * up;
                } else {
                    for (int bases = 0; bases < BaseStates; ++bases)
                        arrivals[next][bases] = batter.out * visits[place][bases];
                }
            }
        }
    }
}

void gameRunsForEveryStart(const HalfInning *halfInnings, int batters, int innings, double *values)
{
    // Backwards from the last inning: values[p] is the runs of the innings still to come when
    // position p leads off the first of them.
    std::array<double, MaxBatters> later{};
    for (int inning = 0; inning < innings; ++inning) {
        for (int leadoff = 0; leadoff < batters; ++leadoff) {
            const HalfInning &half = halfInnings[leadoff];
            double runs = half.runs;
            if (inning > 0)
                for (int gap = 0, next = leadoff; gap < batters; ++gap) {
                    runs += half.nextLeadoff[gap] * later[next];
                    next = next + 1 == batters ? 0 : next + 1;
                }
            values[leadoff] = runs;
        }
        std::copy(values, values + batters, later.begin());
    }
    if (innings <= 0)
        std::fill(values, values + batters, 0.0);
}

double gameRunsFromFirst(const HalfInning *halfInnings, int batters, int innings)
{
    // Forwards: who leads off each inning, and the runs expected from that.
    std::array<double, MaxBatters> leadoff{};
    leadoff[0] = 1;
    double runs = 0;
    for (int inning = 0; inning < innings; ++inning) {
        std::array<double, MaxBatters> next{};
        for (int place = 0; place < batters; ++place) {
            const HalfInning &half = halfInnings[place];
            runs += leadoff[place] * half.runs;
            for (int gap = 0; gap < batters; ++gap)
                next[(place + gap) % batters] += leadoff[place] * half.nextLeadoff[gap];
        }
        leadoff = next;
    }
    return runs;
}

double orderRunsPerGame(const BatterStep *const *order, int batters, int innings)
{
    std::array<HalfInning, MaxBatters> halves;
    halfInnings(order, batters, halves.data());
    return gameRunsFromFirst(halves.data(), batters, innings);
}

} // namespace lineup
