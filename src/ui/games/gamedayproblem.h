#pragma once

#include "gamedayplan.h"
#include "pitcherrest.h"
#include "rotationplan.h"
#include "rotationproblem.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Workbook;

// What Game Day asks the rotation, from the workbook: the players present in batting order
// with their positions (Team Details), who may pitch on the game's date (the pitchers' rest
// rules), the team's playing-time rules and fielders, and the coach's locks; and the plan as
// the team keeps it. QtCore only.
namespace gameday {

// A pitcher's innings, for the rest rule on catching after so many pitches: a youth inning
// takes some fifteen pitches, so a pitcher who would reach that many in the innings planned
// catches no later inning.
inline constexpr int PlannedPitchesPerInning = 15;

// The batting sheet's players in batting order: those with a number in its bo column by that
// number, then those without one in row order; each name once, as typed, blanks at the ends
// dropped.
QStringList battingOrder(const Workbook &workbook);

// What the team's pitchers' rest rules allow the player on the date, by the logged games.
PitcherRest restOn(const Workbook &workbook, const QString &name, const QDate &date);

// The problem for the plan's date, players (their order is the batting order) and locks; the
// innings are the plan's. A lock of a player not present is left out.
rotation::RotationProblem problemOf(const Workbook &workbook, const GameDayPlan &plan);

// The plan's cells as the rotation reads them, and back. A plan without cells (none made yet)
// is an empty rotation plan.
rotation::RotationPlan rotationPlanOf(const GameDayPlan &plan);
GameDayPlan withCells(GameDayPlan plan, const rotation::RotationPlan &cells);

} // namespace gameday
