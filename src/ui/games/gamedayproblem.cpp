/*
 * Builds the rotation's problem from the workbook and a day's plan, and carries the plan's cells
 * between the form the team keeps and the form the rotation works on. The functions hold no state
 * and read the workbook afresh at each call. Players are joined by index: problemOf() numbers them
 * in the order of the plan's names, and the two cell functions use the same index into the plan's
 * players, so that order must not change between the steps.
 */
#include "gamedayproblem.h"

#include "battingcalc.h"
#include "cellvalue.h"
#include "grid.h"
#include "pitchinglog.h"
#include "teamdetails.h"
#include "teamrestrules.h"
#include "teamrotation.h"
#include "workbook.h"

#include <QMap>

namespace gameday {

QStringList battingOrder(const Workbook &workbook)
{
    const Grid *batting = workbook.existingGrid(SheetKind::Batting);
    if (!batting)
        return {};
    QMap<double, QString> numbered;
    QStringList unnumbered;
    QStringList seen;
    for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row) {
        const QString name = playerKey(batting->text(row, Grid::NameColumn));
        if (name.isEmpty() || seen.contains(name))
            continue;
        seen << name;
        const double number = cellvalue::roundedValue(batting->text(row, batting::BattingOrder));
        // The first row with a number gets it; inserting a second would overwrite the first player
        // in the map. With A 2, B 1 and C 2 the order is B, A, C, for C joins the unnumbered.
        if (number > 0 && !numbered.contains(number))
            numbered.insert(number, name);
        else
            unnumbered << name;
    }
    return QStringList(numbered.values()) + unnumbered;
}

PitcherRest restOn(const Workbook &workbook, const QString &name, const QDate &date)
{
    const RestRules rules = teamRestRules(TeamDetails::fromJson(workbook.teamDetails()));
    return pitcherRest(name, PitchingLog::of(workbook.games()).days(name), rules, date);
}

rotation::RotationProblem problemOf(const Workbook &workbook, const GameDayPlan &plan)
{
    const TeamDetails details = TeamDetails::fromJson(workbook.teamDetails());
    rotation::RotationProblem problem;
    problem.fielders = details.fielders;
    problem.innings = plan.innings;
    problem.rules = rotation::rotationRules(details.playingTime);
    if (details.playingTime.pitcherCatcherRules)
        if (const AgeLimits *limits = teamRestRules(details).limits()) {
            // Rounded up to whole innings: a limit of 40 pitches gives (40 + 14) / 15 = 3 innings,
            // and so does 45, while 46 gives 4.
            if (limits->noCatchingAfterPitches)
                problem.rules.noCatchingAfterInningsPitched =
                    (*limits->noCatchingAfterPitches + PlannedPitchesPerInning - 1)
                    / PlannedPitchesPerInning;
            problem.rules.noPitchingAfterInningsCaught =
                limits->noPitchingAfterInningsCaught.value_or(0);
        }
    const QStringList names = plan.names();
    for (const QString &name : names) {
        rotation::RotationPlayer player = rotation::rotationPlayer(details.detailsOf(name));
        player.name = name;
        // Today means the plan's date, not the day the program runs.
        player.mayPitchToday = restOn(workbook, name, plan.date).mayPitch();
        problem.players << player;
    }
    for (const PlannedLock &lock : plan.locks)
        if (const qsizetype player = names.indexOf(lock.name); player >= 0)
            problem.locks << rotation::RotationLock{int(player), rotation::Position(lock.position),
                                                    lock.firstInning, lock.lastInning};
    return problem;
}

rotation::RotationPlan rotationPlanOf(const GameDayPlan &plan)
{
    // The first player stands for the rest, because withCells() fills the positions of all players
    // or of none.
    if (plan.players.isEmpty() || plan.players.first().positions.isEmpty())
        return {};
    rotation::RotationPlan cells(plan.innings, int(plan.players.size()));
    for (int player = 0; player < plan.players.size(); ++player)
        for (int inning = 0; inning < plan.innings; ++inning) {
            // A list shorter than the innings reads as bench for the innings it lacks.
            const int position = plan.players.at(player).positions.value(inning, BenchPosition);
            if (position != BenchPosition)
                cells.setPosition(inning, player, rotation::Position(position));
        }
    return cells;
}

GameDayPlan withCells(GameDayPlan plan, const rotation::RotationPlan &cells)
{
    for (int player = 0; player < plan.players.size(); ++player) {
        QList<int> &positions = plan.players[player].positions;
        positions.clear();
        // The lists stay empty without cells, which rotationPlanOf() reads back as no plan.
        if (cells.isEmpty())
            continue;
        for (int inning = 0; inning < cells.innings(); ++inning) {
            const std::optional<rotation::Position> at = cells.position(inning, player);
            positions << (at ? int(*at) : BenchPosition);
        }
    }
    return plan;
}

} // namespace gameday
