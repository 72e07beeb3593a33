#pragma once

class Grid;

enum class SortDirection { Descending, Ascending }; // "D" and "A"

// In ascending order a key of 0 (an empty cell, a 0, a name-only row) counts as this, so
// rows without a value go after every row that has one.
inline constexpr float NoValueKey = 9999.0f;

// Orders rows first to last by the cell value of a column, held in single precision, with
// a stable exchange sort: passes over neighbouring rows that stop after the first pass
// without an exchange, and at most last - first of them. The row numbers stay; the cursor
// ends on the row and column it was on. Returns the number of passes made.
int SortGrid(Grid &grid, int column, SortDirection direction, int first, int last);

// Exchanges the texts of two player rows in columns 1 to the last column.
void SwapRows(Grid &grid, int row1, int row2);
