/*
 * Turns batting counts into chances for each outcome of a plate appearance. Counts are first
 * cleaned into six non-negative outcome totals; the players' totals are summed into team shares,
 * which are then blended into each batter's own totals. Results keep the order of the batters
 * given.
 */
#include "batterprobabilities.h"

#include <algorithm>
#include <numeric>

namespace lineup {

namespace {

using Counts = std::array<double, OutcomeCount>;

double total(const Counts &counts)
{
    return std::accumulate(counts.begin(), counts.end(), 0.0);
}

} // namespace

Counts outcomeCounts(const BatterCounts &batter)
{
    const auto count = [](int value) { return double(std::max(value, 0)); };
    Counts counts{};
    counts[int(Outcome::Single)] = count(batter.singles);
    counts[int(Outcome::Double)] = count(batter.doubles);
    counts[int(Outcome::Triple)] = count(batter.triples);
    counts[int(Outcome::HomeRun)] = count(batter.homeRuns);
    counts[int(Outcome::Walk)] = count(batter.walks);
    // Indexes 0 to 3 are the hits, so this relies on Outcome listing them first.
    const double hits = counts[0] + counts[1] + counts[2] + counts[3];
    // With 3 at bats and 4 hits the outs stop at 0, and the total is then 4, not 3.
    counts[int(Outcome::Out)] = std::max(count(batter.atBats) - hits, 0.0);
    return counts;
}

QList<BatterProbabilities> shrunkProbabilities(const QList<BatterCounts> &batters)
{
    return shrunkProbabilities(batters, batters);
}

QList<BatterProbabilities> shrunkProbabilities(const QList<BatterCounts> &batters,
                                               const QList<BatterCounts> &players)
{
    Counts team{};
    for (const BatterCounts &player : players) {
        const Counts counts = outcomeCounts(player);
        for (int outcome = 0; outcome < OutcomeCount; ++outcome)
            team[outcome] += counts[outcome];
    }
    QList<Counts> own;
    for (const BatterCounts &batter : batters)
        own.append(outcomeCounts(batter));
    Counts teamShare{};
    const double teamTotal = total(team);
    // Without this test an empty team would divide 0 by 0 and spread NaN into every chance.
    if (teamTotal > 0)
        for (int outcome = 0; outcome < OutcomeCount; ++outcome)
            teamShare[outcome] = team[outcome] / teamTotal;
    else
        teamShare[int(Outcome::Out)] = 1;

    QList<BatterProbabilities> shrunk;
    for (const Counts &counts : own) {
        BatterProbabilities batter;
        // Summed from the cleaned counts, not from at bats, so the six chances add up to 1. With 2
        // singles in 4 plate appearances and a team share of 0.2, the single's chance is (2 + 20 *
        // 0.2) / 24 = 0.25.
        const double plateAppearances = total(counts) + ShrinkPlateAppearances;
        for (int outcome = 0; outcome < OutcomeCount; ++outcome)
            batter.byOutcome[outcome] =
                (counts[outcome] + ShrinkPlateAppearances * teamShare[outcome]) / plateAppearances;
        shrunk.append(batter);
    }
    return shrunk;
}

} // namespace lineup
