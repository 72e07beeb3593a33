#pragma once

#include "baserunning.h"
#include "batterprobabilities.h"

#include <array>

// The Markov chain of a half-inning over the 24 base-out states, and the innings of a game
// chained by who leads each one off.
namespace lineup {

inline constexpr int MaxBatters = 25;
// Up to this many batters every order is valued and the best is proven; beyond it a local
// search gives the best it finds.
inline constexpr int MaxExhaustiveBatters = 10;
// The most batters chosen from more players (softball's extra hitters: 10 to 12 bat).
inline constexpr int MaxChosenBatters = 12;

// One batter's plate appearance as the chain uses it: the chance of each outcome, of an out,
// and the runs he is expected to drive in from each base state.
struct BatterStep {
    std::array<double, OutcomeCount> chance{};
    std::array<double, BaseStates> runs{};
    double out = 0;

    static BatterStep of(const BatterProbabilities &probabilities);
};

// One half-inning from the bases empty and no outs.
struct HalfInning {
    double runs = 0;
    // nextLeadoff[d]: the chance that the batter d places after this inning's leadoff (counted
    // round the order) leads off the next inning.
    std::array<double, MaxBatters> nextLeadoff{};
};

// Every half-inning of a cyclic order, each worked out exactly: halves[p] is the one led off by
// position p, the batters following in the order order[0] to order[batters - 1] and round
// again; 1 <= batters <= MaxBatters. The chain is solved as the linear system it is, one
// number of outs after the other (outs only increase), with nothing cut off. Its answer is
// finite when some batter can make an out; LineupModel refuses a lineup whose innings would
// run too long for it to mean much.
void halfInnings(const BatterStep *const *order, int batters, HalfInning *halves);

// values[s]: the expected runs of a game of `innings` innings whose first batter is the one at
// position s of a cyclic order, halfInnings[p] being the half-inning led off by position p.
void gameRunsForEveryStart(const HalfInning *halfInnings, int batters, int innings, double *values);

// The expected runs of a game whose first batter is at position 0, chained forward.
double gameRunsFromFirst(const HalfInning *halfInnings, int batters, int innings);

// The expected runs per game of the order order[0] (leadoff) to order[batters - 1], each of its
// half-innings worked out on its own and the innings chained forward.
double orderRunsPerGame(const BatterStep *const *order, int batters, int innings);

} // namespace lineup
