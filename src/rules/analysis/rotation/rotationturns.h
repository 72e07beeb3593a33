#pragma once

#include "rotationplan.h"
#include "rotationproblem.h"

// A plan made the way a coach fills the card by hand: inning by inning, the players with the
// fewest innings in the field so far go in (those who sat the inning before first among
// equals, then batting order), each kept at his last position where he can be; the locks and
// the positions each may play are kept. It is fair at once where the rules leave room and
// gives the exact search a plan to beat; nothing when it breaks a rule.
namespace rotation {

RotationPlan planInTurns(const RotationProblem &problem);

} // namespace rotation
