#include "battingcalc.h"

#include "cellvalue.h"
#include "grid.h"

#include <QCoreApplication>

using namespace batting;
using cellvalue::countMask;
using cellvalue::countRatioMask;

Notice batting::countsDoNotAddUpNotice()
{
    return {QCoreApplication::translate("BattingCalc", "You numbers do not add up corectly"),
            longCaption()};
}

namespace {

double count(const Grid &grid, int row, int column)
{
    return cellvalue::roundedValue(grid.text(row, column));
}

// The check and the two percentages; false when there are no at bats, where the rates end
// without the average.
bool checkAndRewriteRates(Grid &grid, int row, int editedColumn, std::optional<Notice> &notice)
{
    const double atBats = count(grid, row, AtBats);
    const double hits = count(grid, row, Hits);
    const double singles = count(grid, row, Singles);
    const double doubles = count(grid, row, Doubles);
    const double triples = count(grid, row, Triples);
    const double homeRuns = count(grid, row, HomeRuns);
    const double walks = count(grid, row, Walks);
    const double strikeouts = count(grid, row, Strikeouts);

    const double hitSum = singles + doubles + triples + homeRuns;
    const double totalBases = singles + 2 * doubles + 3 * triples + 4 * homeRuns;
    const double timesOnBase = hitSum + walks;

    if (hitSum > hits || strikeouts + hits > atBats)
        notice = countsDoNotAddUpNotice();

    if (editedColumn != Name) {
        // Every rate is its counts' exact ratio, so one ratio shows alike in all three columns.
        if (atBats + walks <= 0)
            grid.setText(row, OnBase, QString());
        else
            grid.setText(row, OnBase, countRatioMask(timesOnBase, atBats + walks));
        if (atBats <= 0) {
            grid.setText(row, Slugging, QString());
            return false;
        }
        grid.setText(row, Slugging, countRatioMask(totalBases, atBats));
    }
    return true;
}

} // namespace

std::optional<Notice> CalcRates(Grid &grid, int row, int editedColumn)
{
    std::optional<Notice> notice;
    if (checkAndRewriteRates(grid, row, editedColumn, notice))
        CalcAverage(grid, row);
    return notice;
}

void CalcAverage(Grid &grid, int row)
{
    const double atBats = count(grid, row, AtBats);
    const double hits = count(grid, row, Hits);
    grid.setText(row, AtBats, countMask(atBats));
    grid.setText(row, Hits, countMask(hits));
    if (hits > atBats && atBats > 0)
        return; // more hits than at bats keeps the average it had
    grid.setText(row, Average, atBats >= 1 ? countRatioMask(hits, atBats) : QString());
}

// CalcRates then CalcAverage. Where CalcRates ran CalcAverage already, the second run finds
// every cell as it would write it and changes nothing.
std::optional<Notice> RecalcBatting(Grid &grid, int row, int editedColumn)
{
    std::optional<Notice> notice = CalcRates(grid, row, editedColumn);
    CalcAverage(grid, row);
    return notice;
}
