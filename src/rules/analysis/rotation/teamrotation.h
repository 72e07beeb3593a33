#pragma once

#include "rotationproblem.h"
#include "teamdetails.h"

// What the team's details tell the rotation: each player's positions and the playing-time
// rules. The pitcher and catcher limits come from the pitchers' rest rules, which the caller
// reads when PlayingTime::pitcherCatcherRules is on.
namespace rotation {

// The same positions; none given is every one.
PositionSet positionSetOf(FieldPositions positions);
// The player as the details keep him, free to pitch today.
RotationPlayer rotationPlayer(const PlayerDetails &player);
// The rules switched on, without the pitcher and catcher limits.
RotationRules rotationRules(const PlayingTime &playingTime);

} // namespace rotation
