#pragma once

// Seeded teams for the rotation's tests and benchmark.

#include "rotationproblem.h"

#include <QStringList>

#include <algorithm>
#include <random>

namespace rotationteams {

using rotation::Position;
using rotation::PositionSet;
using rotation::RotationLock;
using rotation::RotationPlayer;
using rotation::RotationProblem;

inline const QStringList &names()
{
    static const QStringList list{"Ann", "Ben", "Cal", "Dee", "Eli", "Fay", "Gus", "Hal",  "Ivy",
                                  "Jo",  "Kit", "Lou", "Max", "Ned", "Oli", "Pam", "Quin", "Rex",
                                  "Sue", "Tom", "Uma", "Vic", "Wes", "Xan", "Yul"};
    return list;
}

// `count` distinct positions of the first `fielders`, drawn at random.
inline PositionSet randomPositions(std::mt19937 &random, int fielders, int count)
{
    std::vector<int> order(fielders);
    for (int position = 0; position < fielders; ++position)
        order[position] = position;
    std::shuffle(order.begin(), order.end(), random);
    PositionSet set;
    for (int index = 0; index < std::min(count, fielders); ++index)
        set.insert(Position(order[index]));
    return set;
}

inline PositionSet randomSubset(std::mt19937 &random, PositionSet of, int percent)
{
    PositionSet subset;
    for (int position = 0; position < rotation::PositionCount; ++position)
        if (of.contains(Position(position)) && int(random() % 100) < percent)
            subset.insert(Position(position));
    return subset;
}

// A small team with random positions, preferences, rules and locks: often a plan keeps every
// rule, sometimes none does. Small enough for the tests' exhaustive search.
inline RotationProblem randomProblem(unsigned seed, int players, int innings, int fielders)
{
    std::mt19937 random(seed);
    RotationProblem problem;
    problem.fielders = fielders;
    problem.innings = innings;
    for (int player = 0; player < players; ++player) {
        RotationPlayer who;
        who.name = names().at(player);
        who.mayPlay = randomPositions(random, fielders, 1 + int(random() % 3));
        who.prefers = randomSubset(random, who.mayPlay, 40);
        who.mayPitchToday = random() % 4 != 0;
        problem.players.append(who);
    }
    // Every position someone's, mostly, so that most problems have plans.
    for (int position = 0; position < fielders; ++position)
        if (random() % 8 != 0)
            problem.players[int(random() % players)].mayPlay.insert(Position(position));
    const auto chance = [&random](int percent) { return int(random() % 100) < percent; };
    rotation::RotationRules &rules = problem.rules;
    if (chance(50))
        rules.minInningsInField = 1 + int(random() % std::max(1, fielders * innings / players));
    rules.noSittingTwiceInARow = chance(50);
    rules.benchGoesRound = chance(50);
    if (chance(50))
        rules.maxInningsAtOnePosition = (innings + 1) / 2 + int(random() % innings);
    rules.pitcherLeavesForGood = chance(50);
    if (chance(40))
        rules.noCatchingAfterInningsPitched = 1 + int(random() % 2);
    if (chance(40))
        rules.noPitchingAfterInningsCaught = 1 + int(random() % 3);
    const int locks = int(random() % 4 / 2);
    for (int lock = 0; lock < locks; ++lock) {
        const int first = int(random() % innings);
        const int last = first + int(random() % (innings - first));
        problem.locks.append({int(random() % players), Position(random() % fielders), first, last});
    }
    return problem;
}

// A youth team as a coach has it: every child may play three to six positions and prefers one
// or two of them, four may pitch, three may catch; every rule on: at least `minInnings` in the
// field, never two innings on the bench in a row, the bench goes round, at most 3 innings at
// one position, a pitcher leaves for good, no catching after 2 innings pitched, no pitching
// after 4 caught; the first child in the order pitches the first two innings and the second
// catches the first `catcherLocked` innings.
inline RotationProblem youthTeam(int players, int innings, int fielders, int minInnings,
                                 unsigned seed, int catcherLocked = 3)
{
    std::mt19937 random(seed);
    RotationProblem problem;
    problem.fielders = fielders;
    problem.innings = innings;
    for (int player = 0; player < players; ++player) {
        RotationPlayer who;
        who.name = names().at(player);
        PositionSet may = randomPositions(random, fielders, 3 + int(random() % 4));
        may.remove(Position::Pitcher);
        may.remove(Position::Catcher);
        if (player % 4 == 0 || player == 1 + players / 2)
            may.insert(Position::Pitcher);
        if (player % 5 == 1)
            may.insert(Position::Catcher);
        who.mayPlay = may;
        PositionSet prefers = randomSubset(random, may, 35);
        if (prefers.isEmpty())
            prefers = randomPositions(random, fielders, 1);
        who.prefers = prefers;
        problem.players.append(who);
    }
    rotation::RotationRules &rules = problem.rules;
    rules.minInningsInField = minInnings;
    rules.noSittingTwiceInARow = true;
    rules.benchGoesRound = true;
    rules.maxInningsAtOnePosition = 3;
    rules.pitcherLeavesForGood = true;
    rules.noCatchingAfterInningsPitched = 2;
    rules.noPitchingAfterInningsCaught = 4;
    problem.locks.append({0, Position::Pitcher, 0, 1});
    problem.locks.append({1, Position::Catcher, 0, catcherLocked - 1});
    return problem;
}

} // namespace rotationteams
