/*
 * Sorts a range of grid rows by one column, with a bubble sort on the grid itself. SortGrid reads
 * the column once into float keys, then exchanges neighbouring rows through SwapRows and their
 * keys along with them, so key i stays the key of row first + i. Equal keys are left alone, which
 * keeps tied players in their earlier order.
 */
#include "sortgrid.h"

#include "cellvalue.h"
#include "grid.h"

#include <QVector>

namespace {

float sortKey(const Grid &grid, int row, int column, SortDirection direction)
{
    const float key = float(cellvalue::cellValue(grid.text(row, column)));
    return direction == SortDirection::Ascending && key == 0.0f ? NoValueKey : key;
}

bool outOfOrder(float upper, float lower, SortDirection direction)
{
    return direction == SortDirection::Descending ? upper < lower : upper > lower;
}

} // namespace

void SwapRows(Grid &grid, int row1, int row2)
{
    for (int column = Grid::NameColumn; column <= grid.lastColumn(); ++column) {
        const QString first = grid.text(row1, column);
        grid.setText(row1, column, grid.text(row2, column));
        grid.setText(row2, column, first);
    }
}

int SortGrid(Grid &grid, int column, SortDirection direction, int first, int last)
{
    CurrentCellGuard keepCursor(grid);
    QVector<float> keys;
    for (int row = first; row <= last; ++row)
        keys << sortKey(grid, row, column, direction);

    int passes = 0;
    for (bool exchanged = true; exchanged && passes < last - first; ++passes) {
        exchanged = false;
        for (int row = first; row < last; ++row) {
            const int upper = row - first;
            if (!outOfOrder(keys.at(upper), keys.at(upper + 1), direction))
                continue;
            SwapRows(grid, row, row + 1);
            keys.swapItemsAt(upper, upper + 1);
            exchanged = true;
        }
    }
    // The count takes in a last pass that exchanges nothing: two or more rows already in order
    // give 1.
    return passes;
}
