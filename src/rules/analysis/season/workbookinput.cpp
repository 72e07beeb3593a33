/*
 * Gathers a season's input from the workbook, one helper turning each sheet's grid into rows of
 * text.
 */
#include "workbookinput.h"

#include "grid.h"
#include "workbook.h"

namespace season {

namespace {

SheetRows rowsOf(const Grid *grid)
{
    SheetRows rows;
    if (!grid)
        return rows;
    // Appended from first to last without a gap, so an entry's place tells its player row;
    // skipping one would shift the rest.
    for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
        rows.rows.append(grid->rowTexts(row));
    return rows;
}

} // namespace

SeasonInput seasonInput(const Workbook &workbook)
{
    SeasonInput input;
    input.teamName = workbook.teamName();
    input.batting = rowsOf(workbook.existingGrid(SheetKind::Batting));
    input.fielding = rowsOf(workbook.existingGrid(SheetKind::Fielding));
    input.pitching = rowsOf(workbook.existingGrid(SheetKind::Pitching));
    input.stolen = rowsOf(workbook.existingGrid(SheetKind::Stolen));
    input.inningsPerGame = workbook.inningsPerGame();
    input.games = workbook.games();
    return input;
}

} // namespace season
