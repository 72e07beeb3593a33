#include "fieldingcalc.h"

#include "cellvalue.h"
#include "grid.h"

using namespace fielding;

void RecalcFielding(Grid &grid, int row)
{
    double counts[3];
    for (int column = PutOuts; column <= Errors; ++column) {
        counts[column - PutOuts] = cellvalue::roundedValue(grid.text(row, column));
        grid.setText(row, column, cellvalue::countMask(counts[column - PutOuts]));
    }
    const auto [putOuts, assists, errors] = counts;
    const double chances = putOuts + assists + errors;
    // Negative pasted counts can leave no chances at all: nothing to divide by, so the
    // computed cells keep what they had.
    if (putOuts < 1 || chances <= 0)
        return;
    grid.setText(row, Chances, cellvalue::plainNumber(chances));
    grid.setText(row, Percentage,
                 cellvalue::countRatioMask(putOuts + assists,
                                           cellvalue::cellValue(grid.text(row, Chances))));
}
