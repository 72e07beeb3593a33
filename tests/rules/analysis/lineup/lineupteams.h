#pragma once

#include "batterprobabilities.h"

#include <QList>

#include <random>

// Teams for the lineup tests and the benchmark: seeded, so every run sees the same ones.
namespace lineupteams {

// A season's counts: at bats from 0 to 120, hits from 15 % to 40 % of them, a share of
// extra-base hits and walks, rows 1, 2, 3 ...
inline QList<lineup::BatterCounts> randomTeam(int batters, unsigned seed)
{
    std::mt19937 random(seed);
    const auto below = [&random](unsigned limit) { return int(random() % limit); };
    QList<lineup::BatterCounts> team;
    for (int batter = 0; batter < batters; ++batter) {
        lineup::BatterCounts counts;
        counts.row = batter + 1;
        counts.atBats = below(121);
        const int hits = counts.atBats * (15 + below(26)) / 100;
        counts.homeRuns = hits * below(25) / 100;
        counts.triples = hits * below(10) / 100;
        counts.doubles = hits * below(35) / 100;
        counts.singles = hits - counts.homeRuns - counts.triples - counts.doubles;
        counts.walks = counts.atBats * below(20) / 100;
        team.append(counts);
    }
    return team;
}

} // namespace lineupteams
