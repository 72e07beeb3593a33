#include "stolencalc.h"

#include "cellvalue.h"
#include "grid.h"

using namespace stolen;

void RecalcStolenBases(Grid &grid, int row)
{
    const double stolenBases = cellvalue::roundedValue(grid.text(row, Stolen));
    grid.setText(row, Stolen, cellvalue::countMask(stolenBases));
    const double caught = cellvalue::roundedValue(grid.text(row, Caught));
    grid.setText(row, Caught, cellvalue::countMask(caught));
    const double attempts = stolenBases + caught;
    // Negative pasted counts can leave no attempts: the average then keeps what it had.
    if ((stolenBases >= 1 || caught >= 1) && attempts > 0)
        grid.setText(row, Average, cellvalue::countRatioMask(stolenBases, attempts));
}
