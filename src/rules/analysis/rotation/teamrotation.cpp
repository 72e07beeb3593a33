/*
 * Copies the team's details field by field into the rotation's own types, passing position sets
 * over as raw bits.
 */
#include "teamrotation.h"

namespace rotation {

// The details list the positions in the rotation's order, so a set is the same bits.
static_assert(FieldPositionKeys.size() == PositionCount);

PositionSet positionSetOf(FieldPositions positions)
{
    // Zero means that no choice was made, so it must not become a player who may play nowhere.
    return positions == 0 ? PositionSet::all() : PositionSet::fromBits(positions);
}

RotationPlayer rotationPlayer(const PlayerDetails &player)
{
    RotationPlayer rotationPlayer;
    rotationPlayer.name = player.name;
    rotationPlayer.mayPlay = positionSetOf(player.positions);
    // Not widened by positionSetOf(): a player without preferences must not appear to prefer every
    // position.
    rotationPlayer.prefers = PositionSet::fromBits(player.prefers);
    return rotationPlayer;
}

RotationRules rotationRules(const PlayingTime &playingTime)
{
    RotationRules rules;
    rules.minInningsInField = playingTime.minInnings;
    rules.noSittingTwiceInARow = playingTime.noSittingTwice;
    rules.benchGoesRound = playingTime.benchGoesRound;
    rules.maxInningsAtOnePosition = playingTime.maxAtOnePosition;
    rules.pitcherLeavesForGood = playingTime.pitcherLeavesForGood;
    return rules;
}

} // namespace rotation
