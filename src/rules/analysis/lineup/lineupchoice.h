#pragma once

#include "lineuprules.h"
#include "lineupsearch.h"

// The best lineup: which of the candidates bat and in which order, keeping the rules.
namespace lineup {

// What keeps the rules from being kept, checked before any search: None when they can be
// tried (no lineup may keep them all the same: NoLineupKeepsTheRules comes from the search).
LineupProblem rulesProblem(const LineupModel &candidates, const LineupRules &rules);

// The best lineup of `rules.batters` of the candidates (the model's batters; all of them at 0)
// that keeps the places locked, the players who must bat and the coed rules. Up to
// MaxExhaustiveBatters batters every lineup is valued or ruled out by a bound (lineupbound.h)
// and the best is proven, unless the control stops the search first: then the result holds the
// best found and `bound`, the most any lineup could score. Beyond, a local search gives the best
// it finds. With all the candidates batting and nothing else to keep, it is searchLineup.
LineupSearchResult findLineup(const LineupModel &candidates, int innings, const LineupRules &rules,
                              LineupSearchControl *control = nullptr, int threads = 0);

// Beyond MaxExhaustiveBatters, or on its own: swaps, moves and changes of batters from a
// lineup that keeps the rules, with fixed seeds; the best found, not proven.
LineupSearchResult localLineupSearch(const LineupModel &candidates, int innings,
                                     const LineupRules &rules,
                                     LineupSearchControl *control = nullptr, int threads = 0);

} // namespace lineup
