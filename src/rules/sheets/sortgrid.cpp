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
    const QStringList first = grid.rowTexts(row1);
    grid.setRowTexts(row1, grid.rowTexts(row2));
    grid.setRowTexts(row2, first);
}

// The exchange passes run over the rows' keys and places only; afterwards each row that moved
// is written once, in its final place. A view repaints every cell written, and one repaint per
// cell per exchange made a full sheet's worst case take a visible moment.
int SortGrid(Grid &grid, int column, SortDirection direction, int first, int last)
{
    first = qMax(first, Grid::FirstPlayerRow);
    last = qMin(last, Grid::LastPlayerRow);

    struct Place {
        float key;
        int row; // the row whose texts end up here
    };
    QVector<Place> places;
    QVector<QStringList> texts; // the rows of the range as they were
    for (int row = first; row <= last; ++row) {
        places << Place{sortKey(grid, row, column, direction), row};
        texts << grid.rowTexts(row);
    }

    int passes = 0;
    for (bool exchanged = true; exchanged && passes < last - first; ++passes) {
        exchanged = false;
        for (int upper = 0; upper + 1 < places.size(); ++upper) {
            if (!outOfOrder(places.at(upper).key, places.at(upper + 1).key, direction))
                continue;
            places.swapItemsAt(upper, upper + 1);
            exchanged = true;
        }
    }

    for (int index = 0; index < places.size(); ++index)
        if (places.at(index).row != first + index)
            grid.setRowTexts(first + index, texts.at(places.at(index).row - first));
    return passes;
}
