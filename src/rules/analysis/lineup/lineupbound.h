#pragma once

#include "batterprobabilities.h"

#include <QList>

// What bounds the searches that choose the batters: a batter at least as good as each of a
// group, and why an order with him in the group's places is worth at least as much as any
// order with its members there.
//
// Rank the outcomes out < walk < single < double < triple < home run. Batter D is at least as
// good as batter B when, for every outcome, D's chance of it or a better one is at least B's.
// Put D in the places where some orders have members of a group, and take the value of every
// state of that one game (GameValues). Whatever comes after a better outcome other than an out
// is worth at least as much: the bases it leaves hold as many runners at least as far on, and
// the same plate appearances after it score at least as many runs, the innings ending at the
// same outs (LineupChoiceTest checks this of the runner rules). If also a walk is never worth less
// than an out wherever D bats (GameValues::walkNeverWorseThanOut), D's plate appearance is worth
// at least B's in every state, and so the whole game with B is worth at most the game with D.
// The condition is checked, not assumed: with batters who always hit or always make an out, a
// short game can be worth more when an inning ends sooner, since a better batter then leads off
// the next.
namespace lineup {

// The least batter at least as good as each of `group` (not empty): for every outcome, his
// chance of it or a better one is the largest of theirs. His chance of an out is thus the
// smallest of theirs.
BatterProbabilities dominatingBatter(const QList<BatterProbabilities> &group);

// Outcomes from the worst to the best.
inline constexpr Outcome OutcomesByWorth[OutcomeCount] = {Outcome::Out,    Outcome::Walk,
                                                          Outcome::Single, Outcome::Double,
                                                          Outcome::Triple, Outcome::HomeRun};

} // namespace lineup
