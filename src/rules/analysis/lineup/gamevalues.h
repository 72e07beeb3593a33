#pragma once

#include "lineupchain.h"

#include <array>
#include <vector>

// The runs still to come from every state of a game, for one batting order: the inning, the
// outs, the bases and the batter up. Worked backwards from the last out of the game, one
// number of outs of one inning after the other, each as the linear system it is.
namespace lineup {

class GameValues
{
public:
    // order[0] to order[batters - 1] round and round, 1 <= batters <= MaxBatters.
    void evaluate(const BatterStep *const *order, int batters, int innings);

    // The expected runs of the game when the batter at `place` leads off its first inning.
    double fromStart(int place) const { return innings_ > 0 ? at(0, 0, place)[0] : 0.0; }
    // The expected runs still to come when `place` is up in `inning` with `outs` and `bases`.
    double value(int inning, int outs, int place, int bases) const
    {
        return at(inning, outs, place)[bases];
    }

    // Whether, at every state in which a batter of one of the marked places is up, a walk
    // leaves the game worth at least as much as an out would: the condition under which a
    // batter at least as good as another, outcome for outcome, is worth at least as much
    // there (see lineupbound.h). marked[place] for each place of the order.
    bool walkNeverWorseThanOut(const bool *marked) const;

private:
    using Bases = std::array<double, BaseStates>;

    const Bases &at(int inning, int outs, int place) const
    {
        return values_[std::size_t((inning * OutsPerHalfInning + outs) * batters_ + place)];
    }
    Bases &at(int inning, int outs, int place)
    {
        return values_[std::size_t((inning * OutsPerHalfInning + outs) * batters_ + place)];
    }
    // The runs to come after the out of the batter at `place` with `outs` before it.
    double afterOut(int inning, int outs, int place, int bases) const;

    const BatterStep *const *order_ = nullptr;
    int batters_ = 0;
    int innings_ = 0;
    std::vector<Bases> values_;
};

} // namespace lineup
