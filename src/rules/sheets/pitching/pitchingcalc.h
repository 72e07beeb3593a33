#pragma once

class Grid;

namespace pitching {
enum Column { Name = 1, Innings, Hits, Walks, Strikeouts, EarnedRuns, Won, Lost, Saves, Era };
}

// Normalises a row's innings pitched and earned runs and rewrites its earned run
// average for games of the given number of innings.
void RecalcEra(Grid &grid, int row, int inningsPerGame);
