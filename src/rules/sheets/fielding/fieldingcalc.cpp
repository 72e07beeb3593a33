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
    // A row without chances has nothing to show: a stale figure would outlive the counts it
    // came from. Only negative pasted counts can bring chances below 0.
    if (chances < 1) {
        grid.setText(row, Chances, QString());
        grid.setText(row, Percentage, QString());
        return;
    }
    grid.setText(row, Chances, cellvalue::plainNumber(chances));
    grid.setText(row, Percentage,
                 cellvalue::countRatioMask(putOuts + assists,
                                           cellvalue::cellValue(grid.text(row, Chances))));
}
