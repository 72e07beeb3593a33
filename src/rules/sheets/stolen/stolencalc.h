#pragma once

class Grid;

namespace stolen {
enum Column { Name = 1, Stolen, Caught, Average };
}

// Normalises a row's stolen and caught counts and, when it has an attempt,
// rewrites its stolen-base average.
void RecalcStolenBases(Grid &grid, int row);
