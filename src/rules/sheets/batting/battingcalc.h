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

// Checks that the current row's counts add up and rewrites obp% and slg% (not from the name
// column), then runs CalcAverage. A row whose counts do not add up is reported every time.
std::optional<Notice> CalcRates(Grid &grid);

// Normalises the current row's at bats and hits and rewrites its batting average.
void CalcAverage(Grid &grid);

// The batting sheet's recalculation after an edit.
std::optional<Notice> RecalcBatting(Grid &grid);
