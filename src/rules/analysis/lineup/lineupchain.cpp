#include "lineupchain.h"

#include <algorithm>

namespace lineup {

namespace {

// advances[bases][outcome], worked out once.
constexpr auto Advances = [] {
    std::array<std::array<BaseAdvance, OutcomeCount>, BaseStates> table{};
    for (int bases = 0; bases < BaseStates; ++bases)
        for (int outcome = 0; outcome < OutcomeCount; ++outcome)
            table[bases][outcome] = advance(bases, Outcome(outcome));
    return table;
}();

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

// The hot loop of every search: plain arrays, and loops over the fixed tables that the
// compiler unrolls into straight-line code.
HalfInning halfInning(const BatterStep *const *sequence, int batters)
{
    HalfInning inning;
    double buffers[2][OutsPerHalfInning][BaseStates] = {};
    buffers[0][0][0] = 1;
    double(*state)[BaseStates] = buffers[0];
    double(*next)[BaseStates] = buffers[1];
    int place = 0; // of the batter up, counted from the leadoff
    for (int plateAppearances = 0;; ++plateAppearances) {
        const double *chance = sequence[place]->chance.data();
        const double *runsFrom = sequence[place]->runs.data();
        const double out = sequence[place]->out;
        double open = 0;
        double ended = 0;
        for (int outs = 0; outs < OutsPerHalfInning; ++outs) {
            const double *level = state[outs];
            double *to = next[outs];
            // An out carries the bases as they are to the next number of outs.
#pragma GCC unroll 8
            for (int bases = 0; bases < BaseStates; ++bases)
                to[bases] = outs > 0 ? out * state[outs - 1][bases] : 0.0;
            double sums[BaseStates * OutcomeCount];
#pragma GCC unroll 16
            for (int set = 0; set < Grouped.setCount; ++set) {
                const BaseSet &members = Grouped.sets[set];
                double sum = level[members.members[0]];
#pragma GCC unroll 8
                for (int member = 1; member < members.count; ++member)
                    sum += level[members.members[member]];
                sums[set] = sum;
            }
#pragma GCC unroll 16
            for (int move = 0; move < Grouped.moveCount; ++move) {
                const Move &m = Grouped.moves[move];
                to[m.to] += chance[m.outcome] * sums[m.set];
            }
            double runs = 0;
#pragma GCC unroll 8
            for (int bases = 0; bases < BaseStates; ++bases)
                runs += level[bases] * runsFrom[bases];
            const double mass = sums[Grouped.everyState];
            inning.runs += runs;
            open += mass;
            if (outs == OutsPerHalfInning - 1)
                ended = out * mass;
        }
        place = place + 1 == batters ? 0 : place + 1;
        inning.nextLeadoff[place] += ended;
        open -= ended;
        std::swap(state, next);
        if (open < OpenProbability)
            break;
        if (plateAppearances + 1 == MaxPlateAppearances) {
            inning.nextLeadoff[place] += open;
            break;
        }
    }
    return inning;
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
    // The order twice over, so that every leadoff's sequence reads straight on.
    std::array<const BatterStep *, 2 * MaxBatters> twice{};
    std::copy(order, order + batters, twice.begin());
    std::copy(order, order + batters, twice.begin() + batters);
    std::array<HalfInning, MaxBatters> halves;
    for (int leadoff = 0; leadoff < batters; ++leadoff)
        halves[leadoff] = halfInning(&twice[leadoff], batters);
    return gameRunsFromFirst(halves.data(), batters, innings);
}

} // namespace lineup
