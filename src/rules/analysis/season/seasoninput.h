#pragma once

#include "game.h"
#include "sheetkind.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace season {

// One sheet's player rows as cell texts: rows[i] is player row i + 1, its cells from column 1
// (the name) to the sheet's last column. Missing rows and cells read as empty.
struct SheetRows {
    QList<QStringList> rows;

    // The text of player row `row` (1 to 25), sheet column `column` (1 is the name).
    QString cell(int row, int column) const;
};

// What the season report is made from: the four sheets, the game length and the logged games.
struct SeasonInput {
    QString teamName;
    SheetRows batting;
    SheetRows fielding;
    SheetRows pitching;
    SheetRows stolen;
    int inningsPerGame = 9; // 6, 7 or 9
    QList<Game> games;      // as the workbook holds them, in the order they were entered

    const SheetRows &rows(SheetKind kind) const;
};

// Player rows 1 to this number.
inline constexpr int PlayerRows = 25;

} // namespace season
