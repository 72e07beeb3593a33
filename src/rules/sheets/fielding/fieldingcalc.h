#pragma once

class Grid;

namespace fielding {
enum Column { Name = 1, PutOuts, Assists, Errors, Chances, Percentage };
}

// Normalises a row's put outs, assists and errors and, when it has put outs,
// rewrites its chances and fielding percentage.
void RecalcFielding(Grid &grid, int row);
