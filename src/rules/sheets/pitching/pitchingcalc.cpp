/*
 * Rewrites one pitching row in place: the two counts are normalised first, then the average is
 * computed from them.
 */
#include "pitchingcalc.h"

#include "cellvalue.h"
#include "grid.h"

using namespace pitching;

void RecalcEra(Grid &grid, int row, int inningsPerGame)
{
    const double innings = cellvalue::roundedValue(grid.text(row, Innings));
    grid.setText(row, Innings, cellvalue::countMask(innings));
    const double earnedRuns = cellvalue::roundedValue(grid.text(row, EarnedRuns));
    grid.setText(row, EarnedRuns, cellvalue::countMask(earnedRuns));
    // With 3 earned runs in 6 innings and 9 innings per game the ratio is 27 to 6, or 4.50; below
    // one inning the cell is emptied.
    if (innings >= 1)
        grid.setText(row, Era, cellvalue::countRatioMask(earnedRuns * inningsPerGame, innings, 2));
    else
        grid.setText(row, Era, QString());
}
