#pragma once

#include "baserunning.h"

#include <QList>

#include <array>

namespace lineup {

// Each batter's own counts are joined by this many plate appearances of the team's average,
// so that a player with few plate appearances is not judged on them alone.
inline constexpr double ShrinkPlateAppearances = 20;

// A player's counts as the batting sheet holds them; row is the sheet's row, 1 to 25.
struct BatterCounts {
    int row = 0;
    int atBats = 0;
    int singles = 0;
    int doubles = 0;
    int triples = 0;
    int homeRuns = 0;
    int walks = 0;
};

// The counts of each outcome, indexed by Outcome. Negative counts read as 0, and at bats that
// are not hits are outs (none when the hits exceed the at bats), so the six add up to the
// plate appearances: at bats + walks whenever the hits fit in the at bats.
std::array<double, OutcomeCount> outcomeCounts(const BatterCounts &batter);

// The chance of each outcome of one plate appearance; the six add up to 1.
struct BatterProbabilities {
    std::array<double, OutcomeCount> byOutcome{};

    double of(Outcome outcome) const { return byOutcome[int(outcome)]; }
};

// Each batter's chances: his outcome counts plus ShrinkPlateAppearances plate appearances split
// in the proportions of the team's counts, summed over every player of `team` (the whole
// batting sheet, whoever of it bats). A batter without plate appearances thus gets the team's
// proportions; a team without any makes every plate appearance an out.
QList<BatterProbabilities> shrunkProbabilities(const QList<BatterCounts> &batters,
                                               const QList<BatterCounts> &team);
// The same with the batters given as the whole team.
QList<BatterProbabilities> shrunkProbabilities(const QList<BatterCounts> &batters);

} // namespace lineup
