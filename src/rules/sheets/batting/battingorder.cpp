/*
 * Orders the rows of a batting grid, by the numbers typed in or by the rates, and lists the names
 * for printing. SortByBattingOrder checks all player rows before it sorts, so the first failing
 * row decides the notice. ComputerBattingOrder reads the rates from their cells, so these must be
 * up to date before the call.
 */
#include "battingorder.h"

#include "battingcalc.h"
#include "cellvalue.h"
#include "grid.h"
#include "sortgrid.h"

#include <QCoreApplication>

#include <array>

using namespace batting;

namespace battingorder {

// The text spells out the limit, so it has to change together with HighestNumber.
Notice tooHighNotice()
{
    return {QCoreApplication::translate("BattingOrder", "Error! Numbers cannot be higher than 25."),
            longCaption(), NoticeIcon::Stop};
}

Notice duplicateNotice()
{
    return {QCoreApplication::translate("BattingOrder", "Error! A duplicate number has been used."),
            longCaption(), NoticeIcon::Stop};
}

Notice negativeNotice()
{
    return {QCoreApplication::translate("BattingOrder", "Error! Numbers cannot be negative."),
            longCaption(), NoticeIcon::Stop};
}

} // namespace battingorder

std::optional<Notice> SortByBattingOrder(Grid &grid)
{
    std::array<bool, battingorder::HighestNumber + 1> seen{};
    for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row) {
        const double number = cellvalue::roundedValue(grid.text(row, BattingOrder));
        // The range checks come first because the number indexes seen below. Halves round to even:
        // 25.5 becomes 26 and is too high, while 2.5 becomes 2 and clashes with a 2.
        if (number > battingorder::HighestNumber)
            return battingorder::tooHighNotice();
        if (number < 0)
            return battingorder::negativeNotice();
        // A blank cell reads as 0, which may repeat.
        if (number == 0)
            continue;
        if (seen[std::size_t(number)]) {
            // The cursor shows the second use of the number.
            grid.setCurrentCell(row, BattingOrder);
            return battingorder::duplicateNotice();
        }
        seen[std::size_t(number)] = true;
    }
    SortGrid(grid, BattingOrder, SortDirection::Ascending, Grid::FirstPlayerRow,
             Grid::LastPlayerRow);
    return std::nullopt;
}

void ComputerBattingOrder(Grid &grid)
{
    // Each sort starts below the rows already settled: 1 and 2 stay from the first, 3 to 5 from
    // the second. Swapping the calls would undo that.
    SortGrid(grid, OnBase, SortDirection::Descending, 1, Grid::LastPlayerRow);
    SortGrid(grid, Slugging, SortDirection::Descending, 3, Grid::LastPlayerRow);
    SortGrid(grid, Average, SortDirection::Descending, 6, Grid::LastPlayerRow);
}

QStringList battingOrderLines(const Grid &grid, const QString &lineupName, int copies)
{
    QStringList lines{lineupName + QCoreApplication::translate("BattingOrder", " Batting Order"),
                      QString()};
    for (int copy = 0; copy < copies; ++copy)
        for (int row = Grid::FirstPlayerRow; row <= Grid::LastPlayerRow; ++row)
            lines << grid.text(row, Name);
    return lines;
}
