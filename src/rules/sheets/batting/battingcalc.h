#pragma once

#include "notice.h"

#include <optional>

class Grid;

// The batting columns the calculations read and write.
namespace batting {
enum Column {
    Name = 1,
    AtBats,
    Hits,
    Singles,
    Doubles,
    Triples,
    HomeRuns,
    Walks,
    Strikeouts,
    RunsBattedIn,
    Runs,
    Average,
    OnBase,
    Slugging,
    BattingOrder
};
Notice countsDoNotAddUpNotice();
} // namespace batting

// Checks that the row's counts add up and rewrites obp% and slg% (not after an edit of the
// name column), then runs CalcAverage. A row whose counts do not add up is reported every time.
std::optional<Notice> CalcRates(Grid &grid, int row, int editedColumn);

// Normalises the row's at bats and hits and rewrites its batting average.
void CalcAverage(Grid &grid, int row);

// The batting sheet's recalculation of a row after an edit of one of its columns.
std::optional<Notice> RecalcBatting(Grid &grid, int row, int editedColumn);
