#pragma once

#include "notice.h"
#include "sheetkind.h"

#include <QList>
#include <QString>

#include <optional>

class Grid;

// Cells a command writes into one player row of a sheet, as Add To Field writes them: a name
// for a row that was empty, then the counts, then the row's recalculation.
struct RowWrite {
    struct Cell {
        int column;
        QString text;
    };
    SheetKind sheet;
    int row;
    QString newName; // written into a row that was empty; empty for a row the player had
    QList<Cell> cells;
};

// Writes the row and runs its sheet's recalculation, as after an edit of its first count
// written, for games of the given innings; what the recalculation wants told.
std::optional<Notice> writeRow(Grid &grid, const RowWrite &write, int inningsPerGame);
