/*
 * Applies a prepared row write to a grid; the cells go in before the recalculation, which works
 * from the grid.
 */
#include "rowwrite.h"

#include "grid.h"
#include "sheetprofile.h"

std::optional<Notice> writeRow(Grid &grid, const RowWrite &write, int inningsPerGame)
{
    if (!write.newName.isEmpty())
        grid.setText(write.row, Grid::NameColumn, write.newName);
    for (const RowWrite::Cell &cell : write.cells)
        grid.setText(write.row, cell.column, cell.text);
    // Without cells, the first column after the name stands in as the edited one.
    const int edited = write.cells.isEmpty() ? Grid::NameColumn + 1 : write.cells.first().column;
    return sheetProfile(write.sheet).recalc(grid, write.row, edited, inningsPerGame);
}
