#pragma once

// The rotation's rules, score and tie-break written again from their definitions, apart from
// the program's search and checker, and the plain search they allow: every plan generated,
// inning by inning, each tested against the rules. The tests hold the program to these; the
// benchmark measures the plain search beside the program's.

#include "rotationplan.h"
#include "rotationproblem.h"

#include <QString>

#include <tuple>
#include <vector>

namespace rotationmodel {

using rotation::Position;
using rotation::RotationPlan;
using rotation::RotationProblem;

// cells[inning][player]: the position's index, or -1 on the bench.
using Cells = std::vector<std::vector<int>>;

inline Cells cellsOf(const RotationPlan &plan)
{
    Cells cells(plan.innings(), std::vector<int>(plan.players(), -1));
    for (int inning = 0; inning < plan.innings(); ++inning)
        for (int player = 0; player < plan.players(); ++player)
            if (const auto position = plan.position(inning, player))
                cells[inning][player] = int(*position);
    return cells;
}

// The first rule broken in the first `done` innings, in words; empty when none. With `done`
// short of the game, "at least N innings" asks only that N can still be reached.
inline QString brokenRule(const RotationProblem &problem, const Cells &cells, int done)
{
    const int players = int(problem.players.size());
    const auto &rules = problem.rules;
    for (int inning = 0; inning < done; ++inning) {
        std::vector<int> there(rotation::PositionCount, 0);
        for (int player = 0; player < players; ++player) {
            const int position = cells[inning][player];
            if (position < 0)
                continue;
            if (position >= problem.fielders)
                return QString("inning %1: a position the team does not play").arg(inning);
            ++there[position];
            const auto &who = problem.players.at(player);
            if (!who.mayPlay.contains(Position(position)))
                return QString("inning %1: %2 at a position he may not play")
                    .arg(inning)
                    .arg(player);
            if (position == int(Position::Pitcher) && !who.mayPitchToday)
                return QString("inning %1: %2 pitches but must rest").arg(inning).arg(player);
        }
        for (int position = 0; position < problem.fielders; ++position)
            if (there[position] != 1)
                return QString("inning %1: position %2 played by %3")
                    .arg(inning)
                    .arg(position)
                    .arg(there[position]);
    }
    for (const auto &lock : problem.locks)
        for (int inning = lock.firstInning; inning <= lock.lastInning && inning < done; ++inning)
            if (cells[inning][lock.player] != int(lock.position))
                return QString("lock of %1 broken in inning %2").arg(lock.player).arg(inning);
    for (int player = 0; player < players; ++player) {
        int field = 0;
        int pitched = 0;
        int caught = 0;
        int lastPitched = -1;
        std::vector<int> atPosition(rotation::PositionCount, 0);
        for (int inning = 0; inning < done; ++inning) {
            const int position = cells[inning][player];
            if (position < 0) {
                if (rules.noSittingTwiceInARow && inning > 0 && cells[inning - 1][player] < 0)
                    return QString("%1 sits innings %2 and %3")
                        .arg(player)
                        .arg(inning - 1)
                        .arg(inning);
                continue;
            }
            ++field;
            if (rules.maxInningsAtOnePosition > 0
                && ++atPosition[position] > rules.maxInningsAtOnePosition)
                return QString("%1 too long at %2").arg(player).arg(position);
            if (position == int(Position::Catcher)) {
                if (rules.noCatchingAfterInningsPitched > 0
                    && pitched >= rules.noCatchingAfterInningsPitched)
                    return QString("%1 catches after pitching").arg(player);
                ++caught;
            }
            if (position == int(Position::Pitcher)) {
                if (rules.pitcherLeavesForGood && lastPitched >= 0 && lastPitched != inning - 1)
                    return QString("%1 back on the mound").arg(player);
                lastPitched = inning;
                ++pitched;
            }
        }
        if (rules.noPitchingAfterInningsCaught > 0 && pitched > 0
            && caught >= rules.noPitchingAfterInningsCaught)
            return QString("%1 caught %2 and pitched").arg(player).arg(caught);
        if (field + (problem.innings - done) < rules.minInningsInField)
            return QString("%1 plays %2 innings").arg(player).arg(field);
    }
    if (rules.benchGoesRound) {
        std::vector<int> sat(players, 0);
        for (int inning = 0; inning < done; ++inning) {
            bool again = false;
            for (int player = 0; player < players; ++player)
                if (cells[inning][player] < 0)
                    again |= ++sat[player] > 1;
            bool everyone = true;
            for (int player = 0; player < players; ++player)
                everyone &= sat[player] > 0;
            if (again && !everyone)
                return QString("inning %1: a second turn on the bench too soon").arg(inning);
        }
    }
    return {};
}

inline QString brokenRule(const RotationProblem &problem, const RotationPlan &plan)
{
    if (plan.innings() != problem.innings || plan.players() != problem.players.size())
        return "a plan of another size";
    return brokenRule(problem, cellsOf(plan), problem.innings);
}

// (spread, -innings at preferred positions, position changes): lower is fairer.
using Score = std::tuple<int, int, int>;

inline Score scoreOf(const RotationProblem &problem, const Cells &cells)
{
    int most = 0;
    int fewest = problem.innings;
    int preferred = 0;
    int changes = 0;
    for (int player = 0; player < int(problem.players.size()); ++player) {
        int field = 0;
        int last = -1;
        for (int inning = 0; inning < problem.innings; ++inning) {
            const int position = cells[inning][player];
            if (position < 0)
                continue;
            ++field;
            preferred += problem.players.at(player).prefers.contains(Position(position)) ? 1 : 0;
            changes += last >= 0 && last != position ? 1 : 0;
            last = position;
        }
        most = std::max(most, field);
        fewest = std::min(fewest, field);
    }
    return {most - fewest, -preferred, changes};
}

// The tie-break: inning by inning, position by position, the earlier player wins.
inline bool winsTie(const RotationProblem &problem, const Cells &a, const Cells &b)
{
    const int players = int(problem.players.size());
    for (int inning = 0; inning < problem.innings; ++inning)
        for (int position = 0; position < problem.fielders; ++position) {
            int first = -1;
            int second = -1;
            for (int player = 0; player < players; ++player) {
                if (a[inning][player] == position)
                    first = player;
                if (b[inning][player] == position)
                    second = player;
            }
            if (first != second)
                return first < second;
        }
    return false;
}

struct Best {
    bool found = false;
    Cells cells;
    Score score;
    unsigned long long plans = 0; // complete plans that keep every rule
};

// Every plan, inning by inning: each inning's positions filled by every choice of distinct
// players who may take the cell, a plan given up as soon as its innings so far break a rule,
// the rest scored.
class PlainSearch
{
public:
    explicit PlainSearch(const RotationProblem &problem)
        : problem_(problem)
        , players_(int(problem.players.size()))
        , cells_(problem.innings, std::vector<int>(players_, -1))
    {}

    Best run()
    {
        if (players_ >= problem_.fielders)
            fill(0, 0, 0);
        return best_;
    }

private:
    void fill(int inning, int position, unsigned used)
    {
        if (position == problem_.fielders) {
            if (!brokenRule(problem_, cells_, inning + 1).isEmpty())
                return;
            if (inning + 1 < problem_.innings)
                fill(inning + 1, 0, 0);
            else
                offer();
            return;
        }
        for (int player = 0; player < players_; ++player) {
            if ((used >> player & 1u) || !mayTake(inning, position, player))
                continue;
            cells_[inning][player] = position;
            fill(inning, position + 1, used | 1u << player);
            cells_[inning][player] = -1;
        }
    }

    // The rules of a single cell, tested as it is filled: the positions he may play, who
    // may pitch, the locks.
    bool mayTake(int inning, int position, int player) const
    {
        const auto &who = problem_.players.at(player);
        if (!who.mayPlay.contains(Position(position))
            || (position == int(Position::Pitcher) && !who.mayPitchToday))
            return false;
        for (const auto &lock : problem_.locks)
            if (inning >= lock.firstInning && inning <= lock.lastInning
                && ((lock.player == player) != (int(lock.position) == position)))
                return false;
        return true;
    }

    void offer()
    {
        ++best_.plans;
        const Score score = scoreOf(problem_, cells_);
        if (best_.found
            && (score > best_.score
                || (score == best_.score && !winsTie(problem_, cells_, best_.cells))))
            return;
        best_.found = true;
        best_.score = score;
        best_.cells = cells_;
    }

    const RotationProblem &problem_;
    const int players_;
    Cells cells_;
    Best best_;
};

inline Best plainSearch(const RotationProblem &problem)
{
    return PlainSearch(problem).run();
}

} // namespace rotationmodel
